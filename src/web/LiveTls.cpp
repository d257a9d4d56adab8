#include "web/LiveTls.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <memory>

namespace web {

namespace {
constexpr qint64 kMaxPemBytes = 256 * 1024;

bool readSmallFile(const QString& path, QByteArray& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxPemBytes)
        return false;
    out = f.readAll();
    return true;
}

// The key and certificate belong together when a client can finish a handshake with them.
bool handshakeWorks(const QSslConfiguration& config)
{
    TlsListener listener(config, 5000, 4);
    if (!listener.listen(QHostAddress::LocalHost, 0))
        return false;
    QSslSocket client;
    client.setPeerVerifyMode(QSslSocket::VerifyNone);
    QEventLoop loop;
    bool encrypted = false;
    QObject::connect(&client, &QSslSocket::encrypted, &loop, [&] {
        encrypted = true;
        loop.quit();
    });
    QObject::connect(&client, &QAbstractSocket::errorOccurred, &loop, [&] { loop.quit(); });
    QObject::connect(&client, &QAbstractSocket::disconnected, &loop, [&] { loop.quit(); });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), listener.serverPort());
    loop.exec();
    client.abort();
    return encrypted;
}
} // namespace

bool loadTlsPair(const QString& certFile, const QString& keyFile, QSslConfiguration& out,
                 QString& error)
{
    if (!QSslSocket::supportsSsl()) {
        error = QStringLiteral("This computer has no TLS library for HTTPS.");
        return false;
    }
    QByteArray certPem, keyPem;
    if (!readSmallFile(certFile, certPem)) {
        error = QStringLiteral("The certificate file \"%1\" cannot be read.").arg(certFile);
        return false;
    }
    if (!readSmallFile(keyFile, keyPem)) {
        error = QStringLiteral("The key file \"%1\" cannot be read.").arg(keyFile);
        return false;
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certPem, QSsl::Pem);
    if (chain.isEmpty() || chain.first().isNull()) {
        error = QStringLiteral("\"%1\" holds no PEM certificate.").arg(certFile);
        return false;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (chain.first().effectiveDate() > now || chain.first().expiryDate() < now) {
        error = QStringLiteral("The certificate in \"%1\" is not valid today.").arg(certFile);
        return false;
    }
    QSslKey key;
    for (QSsl::KeyAlgorithm a : {QSsl::Rsa, QSsl::Ec}) {
        key = QSslKey(keyPem, a, QSsl::Pem, QSsl::PrivateKey);
        if (!key.isNull())
            break;
    }
    if (key.isNull()) {
        error =
            QStringLiteral("\"%1\" holds no unencrypted PEM private key (RSA or EC).").arg(keyFile);
        return false;
    }
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificateChain(chain);
    config.setPrivateKey(key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone); // judges' devices bring no certificate
    if (!handshakeWorks(config)) {
        error = QStringLiteral("The key in \"%1\" does not belong to the certificate in \"%2\".")
                    .arg(keyFile, certFile);
        return false;
    }
    out = config;
    return true;
}

TlsListener::TlsListener(QSslConfiguration config, int handshakeMs, int perAddress, QObject* parent)
    : QTcpServer(parent), m_config(std::move(config)), m_handshakeMs(handshakeMs),
      m_unfinished(perAddress)
{
}

void TlsListener::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    const std::string address = socket->peerAddress().toString().toStdString();
    if (!m_unfinished.admit(address)) {
        // Too many handshakes left hanging from one address: no more of its connections.
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++m_handshaking;
    // Ends the handshake's count once, however it ends.
    auto open = std::make_shared<bool>(true);
    const auto finished = [this, open, address] {
        if (!*open)
            return false;
        *open = false;
        --m_handshaking;
        m_unfinished.release(address);
        return true;
    };
    auto* limit = new QTimer(socket);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, socket, [socket, finished] {
        finished();
        socket->abort();
        socket->deleteLater();
    });
    connect(socket, &QSslSocket::encrypted, this, [this, socket, limit, finished] {
        if (!finished())
            return;
        limit->stop();
        addPendingConnection(socket);
    });
    const auto failed = [socket, finished] {
        if (finished())
            socket->deleteLater();
    };
    connect(socket, &QAbstractSocket::errorOccurred, this, failed);
    connect(socket, &QAbstractSocket::disconnected, this, failed);
    socket->setSslConfiguration(m_config);
    limit->start(m_handshakeMs);
    socket->startServerEncryption();
}

} // namespace web
