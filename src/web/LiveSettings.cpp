/*
 * Keeps the live-results settings in the application's QSettings store under keys beginning
 * "live/". load reads each key and falls back to the struct's defaults, and save writes each field
 * back; each opens the store afresh through store().
 */
#include "web/LiveSettings.h"

#include <QSettings>

namespace web {

namespace {
QSettings store()
{
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Aquavox"));
}
} // namespace

LiveSettings LiveSettings::load()
{
    const QSettings s = store();
    LiveSettings out;
    out.enabled = s.value(QStringLiteral("live/enabled"), false).toBool();
    out.address = s.value(QStringLiteral("live/address")).toString();
    bool ok = false;
    const int port = s.value(QStringLiteral("live/port"), 8080).toInt(&ok);
    // A stored port that is not a number or lies outside 1 to 65535, such as 0 or 70000, gives
    // 8080.
    out.port = ok && port > 0 && port <= 65535 ? port : 8080;
    out.folder = s.value(QStringLiteral("live/folder")).toString();
    const int hold = s.value(QStringLiteral("live/overlayHold"), 10).toInt(&ok);
    // In the same way, an overlay hold of 0 or 301 seconds becomes 10.
    out.overlayHold = ok && hold >= 1 && hold <= 300 ? hold : 10;
    out.tlsCert = s.value(QStringLiteral("live/tlsCert")).toString();
    out.tlsKey = s.value(QStringLiteral("live/tlsKey")).toString();
    return out;
}

void LiveSettings::save() const
{
    QSettings s = store();
    s.setValue(QStringLiteral("live/enabled"), enabled);
    s.setValue(QStringLiteral("live/address"), address);
    s.setValue(QStringLiteral("live/port"), port);
    s.setValue(QStringLiteral("live/folder"), folder);
    s.setValue(QStringLiteral("live/overlayHold"), overlayHold);
    s.setValue(QStringLiteral("live/tlsCert"), tlsCert);
    s.setValue(QStringLiteral("live/tlsKey"), tlsKey);
}

} // namespace web
