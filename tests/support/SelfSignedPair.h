#pragma once
// A throwaway TLS certificate and key for tests, made by the openssl program:
// <dir>/<name>-cert.pem (for 127.0.0.1, valid two days) and <dir>/<name>-key.pem (EC P-256).
// False when there is no openssl program or it fails: the caller skips.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

inline bool makeSelfSignedPair(const QString& dir, const QString& name)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        return false;
    QProcess p;
    p.start(openssl,
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
             QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
             QStringLiteral("-keyout"), dir + "/" + name + "-key.pem", QStringLiteral("-out"),
             dir + "/" + name + "-cert.pem", QStringLiteral("-days"), QStringLiteral("2"),
             QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=IP:127.0.0.1")});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
