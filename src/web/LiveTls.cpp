/*
 * Checks an operator's certificate and key files step by step before they reach the server. Each
 * file is read with a size cap, and the first certificate must parse and be inside its validity
 * window now. The key must parse as an unencrypted RSA or EC private key, and GnuTLS must accept
 * the two as a pair. The first failing step sets the error sentence and returns false, leaving out
 * untouched.
 */
#include "web/LiveTls.h"

#include <QDateTime>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <gnutls/gnutls.h>
#include <gnutls/x509.h>
#include <memory>

namespace web {

namespace {
constexpr qint64 kMaxPemBytes = 256 * 1024;

bool readSmallFile(const QString& path, QByteArray& out)
{
    QFile f(path);
    // A missing or unreadable file, or one larger than 256 KiB, fails before any of it is read.
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxPemBytes)
        return false;
    out = f.readAll();
    return true;
}

// The server's TLS library takes the pair: the key belongs to the first certificate.
bool pairFits(const QByteArray& certPem, const QByteArray& keyPem)
{
    gnutls_certificate_credentials_t raw = nullptr;
    if (gnutls_certificate_allocate_credentials(&raw) != GNUTLS_E_SUCCESS)
        return false;
    // The credentials are freed on every return through the unique_ptr.
    const std::unique_ptr<gnutls_certificate_credentials_st,
                          decltype(&gnutls_certificate_free_credentials)>
        creds(raw, &gnutls_certificate_free_credentials);
    gnutls_datum_t cert{reinterpret_cast<unsigned char*>(const_cast<char*>(certPem.constData())),
                        static_cast<unsigned>(certPem.size())};
    gnutls_datum_t key{reinterpret_cast<unsigned char*>(const_cast<char*>(keyPem.constData())),
                       static_cast<unsigned>(keyPem.size())};
    // GnuTLS reports a failed load, including a key that does not match the certificate, as a
    // negative code.
    return gnutls_certificate_set_x509_key_mem(creds.get(), &cert, &key, GNUTLS_X509_FMT_PEM) >= 0;
}
} // namespace

bool loadTlsPair(const QString& certFile, const QString& keyFile, TlsPem& out, QString& error)
{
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
    // Compared in UTC against the first certificate only; the rest of the chain is not checked
    // here.
    if (chain.first().effectiveDate() > now || chain.first().expiryDate() < now) {
        error = QStringLiteral("The certificate in \"%1\" is not valid today.").arg(certFile);
        return false;
    }
    bool isKey = false;
    for (QSsl::KeyAlgorithm a : {QSsl::Rsa, QSsl::Ec})
        isKey = isKey || !QSslKey(keyPem, a, QSsl::Pem, QSsl::PrivateKey).isNull();
    if (!isKey) {
        error =
            QStringLiteral("\"%1\" holds no unencrypted PEM private key (RSA or EC).").arg(keyFile);
        return false;
    }
    if (!pairFits(certPem, keyPem)) {
        error = QStringLiteral("The key in \"%1\" does not belong to the certificate in \"%2\".")
                    .arg(keyFile, certFile);
        return false;
    }
    out.certificate = certPem.toStdString();
    out.key = keyPem.toStdString();
    return true;
}

} // namespace web
