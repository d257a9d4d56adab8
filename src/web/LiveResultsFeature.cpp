/*
 * Connects LiveResults to the station window. The constructor loads the remembered LiveSettings,
 * passes the folder and overlay hold time to LiveResults, adds the menu command, and starts
 * serving when the settings say so; a failure then is only a notice. showDialog() and useTls()
 * both end in apply(), which saves the settings, passes them on, and either stops the server or
 * restarts it through startServer(). startServer() turns the settings into ServerOptions, checking
 * the address and loading the TLS pair first. Failures caused by a user's choice are shown in a
 * message box.
 */
#include "web/LiveResultsFeature.h"

#include "controls/MenuLookup.h"
#include "i18n/TranslatedText.h"
#include "platform/prompts/Prompts.h"
#include "web/LiveResultsDialog.h"
#include "web/LiveTls.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QNetworkInterface>
#include <QWidget>

namespace web {

namespace {

// Used both by saying() and setTranslatedText(); it must equal the context in each
// QT_TRANSLATE_NOOP here, or the lookups find no translation.
constexpr const char* kContext = "web::LiveResultsFeature";

// "Live results are not served: <why>" and its kin, in the language the windows are shown in.
QString saying(const char* text, const QString& why)
{
    return QCoreApplication::translate(kContext, text).arg(why);
}

} // namespace

LiveResultsFeature::LiveResultsFeature(CVelADOConnection& c, QWidget* window, NoticeSink notice)
    : m_results(c), m_settings(LiveSettings::load()), m_window(window), m_notice(std::move(notice))
{
    // The lambda captures this; m_results is a member, so it cannot call back after this object is
    // gone.
    m_results.setNoticeListener([this](const QString& text) { this->notice(text); });
    addMenuCommand();
    m_results.setPublishFolder(m_settings.folder);
    m_results.setResultHold(m_settings.overlayHold);
    if (m_settings.enabled) {
        QString error;
        if (!startServer(error))
            notice(saying(
                QT_TRANSLATE_NOOP("web::LiveResultsFeature", "Live results are not served: %1"),
                error));
    }
}

void LiveResultsFeature::notice(const QString& text) const
{
    // Without a sink the text still goes to the warning log rather than being lost.
    if (m_notice)
        m_notice(text);
    else
        qWarning("%s", qPrintable(text));
}

void LiveResultsFeature::addMenuCommand()
{
    // With no "Options" menu the feature adds no command but still follows the meet and serves.
    QMenu* options = controls::findMenu(m_window, QStringLiteral("Options"));
    if (!options)
        return;
    auto* action = new QAction(options);
    i18n::setTranslatedText(action, kContext,
                            QT_TRANSLATE_NOOP("web::LiveResultsFeature", "&Live Results..."));
    action->setObjectName(QStringLiteral("liveResults"));
    options->addAction(action);
    connect(action, &QAction::triggered, this, &LiveResultsFeature::showDialog);
}

namespace {
// The names a judge's browser may give as the station's own: the address served on, or every
// address of this machine when serving on all of them.
std::vector<std::string> ownHosts(const QHostAddress& served)
{
    // "localhost" is always accepted, whatever address is served on.
    std::vector<std::string> hosts = {"localhost"};
    const QList<QHostAddress> all =
        served.isNull() ? QNetworkInterface::allAddresses() : QList<QHostAddress>{served};
    for (QHostAddress a : all) {
        bool isV4 = false;
        const quint32 v4 = a.toIPv4Address(&isV4);
        if (isV4)
            a = QHostAddress(v4);
        a.setScopeId(QString());
        hosts.push_back(a.toString().toLower().toStdString());
    }
    // A loopback address also accepts both loopback spellings, IPv4 and IPv6.
    if (!served.isNull() && served.isLoopback())
        hosts.insert(hosts.end(), {"127.0.0.1", "::1"});
    return hosts;
}
} // namespace

bool LiveResultsFeature::startServer(QString& error)
{
    ServerOptions o;
    const QHostAddress address(m_settings.address);
    // An address that is set but cannot be parsed is refused before anything is started.
    if (!m_settings.address.isEmpty() && address.isNull()) {
        error = QStringLiteral("\"%1\" is not a network address.").arg(m_settings.address);
        return false;
    }
    // Normalized through QHostAddress, so the server gets the same text that ownHosts() produces.
    o.address = m_settings.address.isEmpty() ? std::string() : address.toString().toStdString();
    o.ownHosts = ownHosts(m_settings.address.isEmpty() ? QHostAddress() : address);
    o.port = static_cast<std::uint16_t>(m_settings.port);
    if (!m_settings.tlsCert.isEmpty() || !m_settings.tlsKey.isEmpty()) {
        TlsPem tls;
        QString why;
        if (!loadTlsPair(m_settings.tlsCert, m_settings.tlsKey, tls, why)) {
            // Never quietly back to plain HTTP: the judges were told the marks are encrypted.
            error = saying(QT_TRANSLATE_NOOP("web::LiveResultsFeature", "HTTPS cannot be used: %1"),
                           why);
            return false;
        }
        o.tls = tls;
    }
    if (!m_results.start(o, error)) {
        // Wraps the server's own reason with the port number it failed on.
        error = QStringLiteral("unable to listen on port %1: %2").arg(m_settings.port).arg(error);
        return false;
    }
    return true;
}

QString LiveResultsFeature::pageAddress() const
{
    // Empty while not serving, so callers can take an empty result to mean off.
    if (!m_results.serving())
        return {};
    const QString plain = web::pageAddress(m_settings.address, m_settings.port);
    return secure() ? QStringLiteral("https") + plain.mid(4) : plain;
}

bool LiveResultsFeature::useTls(const QString& certFile, const QString& keyFile)
{
    // Both empty means plain HTTP, so there is nothing to load or check.
    if (!certFile.isEmpty() || !keyFile.isEmpty()) {
        // Checked before anything changes: a bad pair leaves the server as it was.
        TlsPem tls;
        QString why;
        if (!loadTlsPair(certFile, keyFile, tls, why)) {
            Prompts::message(
                m_window,
                saying(QT_TRANSLATE_NOOP("web::LiveResultsFeature", "HTTPS cannot be used: %1"),
                       why),
                Prompts::Critical);
            return false;
        }
    }
    // Changes a copy; m_settings only changes inside apply().
    LiveSettings s = m_settings;
    s.tlsCert = certFile;
    s.tlsKey = keyFile;
    return apply(s);
}

bool LiveResultsFeature::apply(const LiveSettings& settings)
{
    // Saved before the server is tried, so a choice that fails to start is still remembered for
    // the next launch.
    m_settings = settings;
    m_settings.save();
    m_results.setPublishFolder(m_settings.folder);
    m_results.setResultHold(m_settings.overlayHold);
    if (!m_settings.enabled) {
        // Turning serving off cannot fail; the folder and hold time set above still apply.
        m_results.stop();
        return true;
    }
    QString error;
    // LiveResults::start() restarts a running server, so changed options take effect at once.
    if (startServer(error))
        return true;
    Prompts::message(
        m_window,
        saying(QT_TRANSLATE_NOOP("web::LiveResultsFeature", "Live results are not served: %1"),
               error),
        Prompts::Critical);
    return false;
}

void LiveResultsFeature::showDialog()
{
    LiveResultsDialog dialog(m_settings, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The certificate is chosen with the judges' devices; this dialog keeps it.
    LiveSettings s = dialog.settings();
    // The dialog has no certificate fields, so the stored pair is copied over its result.
    s.tlsCert = m_settings.tlsCert;
    s.tlsKey = m_settings.tlsKey;
    // The result is not used; apply() has already shown any failure.
    apply(s);
}

} // namespace web
