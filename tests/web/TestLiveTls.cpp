// HTTPS on the live server with a throwaway certificate made here by the openssl program: the
// certificate and key files the operator may give (good, missing, not PEM, not a key, another
// certificate's key), pages and the push channel over TLS, and clients that never speak TLS.
#include "web/LiveServer.h"
#include "web/LiveTls.h"

#include "support/SelfSignedPair.h"
#include "support/TempDatabase.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>

namespace {

class LiveTls : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<TempFolder>();
        const QString dir = QString::fromStdString(s_folder->path());
        if (!QSslSocket::supportsSsl())
            return;
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("b")})
            if (!makeSelfSignedPair(dir, name))
                return;
        QFile junk(dir + "/junk.pem");
        if (!junk.open(QIODevice::WriteOnly) || junk.write("not a certificate\n") < 0)
            return;
        s_ready = true;
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    void SetUp() override
    {
        if (!s_ready)
            GTEST_SKIP() << "no openssl program or no TLS library";
    }

    static QString file(const char* name)
    {
        return QString::fromStdString(s_folder->path()) + "/" + QString::fromLatin1(name);
    }

    // Listens on 127.0.0.1 with certificate "a".
    void listen(int idleSeconds, int perAddress = 20)
    {
        web::TlsPem tls;
        QString error;
        ASSERT_TRUE(web::loadTlsPair(file("a-cert.pem"), file("a-key.pem"), tls, error))
            << error.toStdString();
        web::ServerOptions o;
        o.address = "127.0.0.1";
        o.port = 0;
        o.idleSeconds = idleSeconds;
        o.connectionsPerAddress = perAddress;
        o.tls = tls;
        ASSERT_TRUE(server.listen(o, error)) << error.toStdString();
        ASSERT_TRUE(server.secure());
        server.setPage("/", "text/html; charset=utf-8", "<p>index</p>");
    }

    // A client that trusts certificate "a" only.
    static QSslConfiguration trustingA()
    {
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setCaCertificates(QSslCertificate::fromPath(file("a-cert.pem")));
        return c;
    }

    QByteArray
    getOverTls(const QByteArray& request = "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
               const QByteArray& until = "</p>")
    {
        QSslSocket s;
        s.setSslConfiguration(trustingA());
        s.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port());
        // Refused connections end at once: the caller may try again.
        if (!waitFor([&] {
                return s.isEncrypted() || s.state() == QAbstractSocket::UnconnectedState;
            }) ||
            !s.isEncrypted())
            return {};
        s.write(request);
        QByteArray got;
        waitFor([&] {
            got += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState || got.contains(until);
        });
        return got + s.readAll();
    }

    static inline std::unique_ptr<TempFolder> s_folder;
    static inline bool s_ready = false;
    web::LiveServer server;
};

struct PairCase
{
    const char* name;
    const char* cert;
    const char* key;
    bool usable;
};
class TlsPair : public LiveTls, public testing::WithParamInterface<PairCase>
{
};
TEST_P(TlsPair, IsUsableOnlyWhenTheKeyIsTheCertificates)
{
    const PairCase& c = GetParam();
    web::TlsPem out;
    QString error;
    EXPECT_EQ(web::loadTlsPair(file(c.cert), file(c.key), out, error), c.usable);
    EXPECT_EQ(error.isEmpty(), c.usable) << error.toStdString();
    EXPECT_EQ(out.certificate.empty(), !c.usable); // untouched when refused
}
INSTANTIATE_TEST_SUITE_P(
    Files, TlsPair,
    testing::Values(PairCase{"Good", "a-cert.pem", "a-key.pem", true},
                    PairCase{"MissingCertificate", "none.pem", "a-key.pem", false},
                    PairCase{"MissingKey", "a-cert.pem", "none.pem", false},
                    PairCase{"CertificateNotPem", "junk.pem", "a-key.pem", false},
                    PairCase{"KeyFileHoldsACertificate", "a-cert.pem", "a-cert.pem", false},
                    PairCase{"KeyOfAnotherCertificate", "a-cert.pem", "b-key.pem", false}),
    [](const testing::TestParamInfo<PairCase>& i) { return std::string(i.param.name); });

TEST_F(LiveTls, ServesPagesAndThePushChannelOverTls)
{
    listen(2);
    const QByteArray page = getOverTls();
    EXPECT_TRUE(page.startsWith("HTTP/1.1 200")) << page.toStdString();
    EXPECT_TRUE(page.endsWith("<p>index</p>")) << page.toStdString();

    server.notifyChanged({"/"});
    const QByteArray events =
        getOverTls("GET /api/stream HTTP/1.1\r\nHost: x\r\nLast-Event-ID: 0\r\n\r\n", "[\"/\"]}");
    EXPECT_TRUE(events.contains("event: changed\ndata: {\"changed\":[\"/\"]}"))
        << events.toStdString();
}

// Plain HTTP on the TLS port gets no page; a client that never starts its handshake is closed
// after the handshake time; neither stops the next client.
TEST_F(LiveTls, ClientsThatDoNotSpeakTlsAreClosed)
{
    listen(1);
    QTcpSocket plain;
    plain.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(plain.waitForConnected(2000));
    plain.write("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray got;
    EXPECT_TRUE(waitFor([&] {
        got += plain.readAll();
        return plain.state() == QAbstractSocket::UnconnectedState;
    }));
    EXPECT_FALSE(got.contains("index"));

    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(silent.waitForConnected(2000));
    EXPECT_TRUE(waitFor([&] { return silent.state() == QAbstractSocket::UnconnectedState; }));

    EXPECT_TRUE(getOverTls().startsWith("HTTP/1.1 200"));
}

// One address may leave only so many handshakes unfinished: the next connection is closed at
// once, and the address is served again once they end.
TEST_F(LiveTls, UnfinishedHandshakesPerAddressAreCapped)
{
    listen(60, 3);
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int i = 0; i < 3; ++i) {
        silent.push_back(std::make_unique<QTcpSocket>());
        silent.back()->connectToHost(QHostAddress::LocalHost, server.port());
        ASSERT_TRUE(silent.back()->waitForConnected(2000));
    }
    QTcpSocket extra;
    extra.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(extra.waitForConnected(2000));
    EXPECT_TRUE(waitFor([&] { return extra.state() == QAbstractSocket::UnconnectedState; }));
    for (const auto& s : silent)
        EXPECT_EQ(s->state(), QAbstractSocket::ConnectedState);

    for (const auto& s : silent)
        s->abort();
    EXPECT_TRUE(waitFor([&] { return getOverTls().startsWith("HTTP/1.1 200"); }));
}

} // namespace
