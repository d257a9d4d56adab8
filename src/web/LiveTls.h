#pragma once
// HTTPS for the live server: the operator's certificate and key files read and checked before
// the server is given them, so a pair that cannot be used is said and changes nothing.

#include "web/LiveServer.h"

#include <QString>

namespace web {

// A PEM certificate (its chain may follow) and the PEM private key (RSA or EC, unencrypted)
// that belongs to it. False, with a sentence for the operator in `error`, when a file cannot be
// read, holds no certificate or key, the certificate is not valid today, or the key is not the
// certificate's (asked of the TLS library the server uses).
bool loadTlsPair(const QString& certFile, const QString& keyFile, TlsPem& out, QString& error);

} // namespace web
