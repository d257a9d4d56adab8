// HTTPS on the live server with a throwaway certificate made here by the openssl program: the
// certificate and key files the operator may give (good, missing, not PEM, not a key, another
// certificate's key), pages and the WebSocket over TLS, and clients that never speak TLS.
#include "web/LiveServer.h"
#include "web/LiveTls.h"

#include "support/SelfSignedPair.h"
#include "support/TempDatabase.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTcpSocket>
#include <QWebSocket>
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
    void listen(int idleMs, int perAddress = 20)
    {
        QSslConfiguration tls;
        QString error;
        ASSERT_TRUE(web::loadTlsPair(file("a-cert.pem"), file("a-key.pem"), tls, error))
            << error.toStdString();
        web::ServerOptions o;
        o.address = QHostAddress::LocalHost;
        o.port = 0;
        o.idleMs = idleMs;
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

    QByteArray getOverTls()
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
        s.write("GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        QByteArray got;
        waitFor([&] {
            got += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState || got.contains("</p>");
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
    QSslConfiguration out;
    QString error;
    EXPECT_EQ(web::loadTlsPair(file(c.cert), file(c.key), out, error), c.usable);
    EXPECT_EQ(error.isEmpty(), c.usable) << error.toStdString();
    EXPECT_EQ(out.localCertificate().isNull(), !c.usable); // untouched when refused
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

TEST_F(LiveTls, ServesPagesAndTheWebSocketOverTls)
{
    listen(2000);
    const QByteArray page = getOverTls();
    EXPECT_TRUE(page.startsWith("HTTP/1.1 200")) << page.toStdString();
    EXPECT_TRUE(page.endsWith("<p>index</p>")) << page.toStdString();

    QWebSocket ws;
    ws.setSslConfiguration(trustingA());
    QStringList heard;
    QObject::connect(&ws, &QWebSocket::textMessageReceived, [&](const QString& m) { heard << m; });
    ws.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/ws").arg(server.port())));
    ASSERT_TRUE(waitFor([&] { return server.webSocketClients() == 1; }));
    server.notifyChanged({"/"});
    ASSERT_TRUE(waitFor([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard.first(), QStringLiteral("{\"changed\":[\"/\"]}"));
}

// Plain HTTP on the TLS port gets no page; a client that never starts its handshake is closed
// after the handshake time; neither stops the next client.
TEST_F(LiveTls, ClientsThatDoNotSpeakTlsAreClosed)
{
    listen(200);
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
    listen(60000, 3);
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
