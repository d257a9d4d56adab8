#pragma once
// HTTPS for the live server: the operator's certificate and key read into a server
// configuration, and a listener that finishes each TLS handshake before handing the connection
// on, so the server reads plain requests (and WebSocket handshakes) as over HTTP.

#include "web/HttpRules.h"

#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>

namespace web {

// A PEM certificate (its chain may follow) and the PEM private key (RSA or EC, unencrypted)
// that belongs to it. False, with a sentence for the operator in `error`, when a file cannot be
// read, holds no certificate or key, the certificate is not valid today, or the key is not the
// certificate's (tried with a handshake over the loopback interface).
bool loadTlsPair(const QString& certFile, const QString& keyFile, QSslConfiguration& out,
                 QString& error);

// Accepts TCP connections, runs the server side of the TLS handshake and offers only encrypted
// sockets as pending connections. A handshake must finish within `handshakeMs`; an address may
// have at most `perAddress` handshakes unfinished at once (more are closed at once).
class TlsListener : public QTcpServer
{
public:
    TlsListener(QSslConfiguration config, int handshakeMs, int perAddress,
                QObject* parent = nullptr);
    // Handshakes begun and not yet finished or failed.
    int handshaking() const { return m_handshaking; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QSslConfiguration m_config;
    int m_handshakeMs;
    ConnectionCounter m_unfinished;
    int m_handshaking = 0;
};

} // namespace web
