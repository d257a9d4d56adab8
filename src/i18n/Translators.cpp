/*
 * Loads the station's and Qt's translations and installs them into QCoreApplication. It also
 * builds Words lookups, either over one translation file or over whatever is installed now.
 * Translators owns the two installed translators and removes them before installing others, and
 * again when it is destroyed.
 */
#include "i18n/Translators.h"

#include "i18n/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace i18n {

std::unique_ptr<QTranslator> loadStationTranslation(const std::string& code)
{
    // English and codes unknown to findLanguage load nothing. For example, "zh_CN" loads
    // ":/i18n/aquavox_zh_CN.qm".
    if (code == kSourceLanguage || !findLanguage(code))
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/aquavox_%1.qm").arg(QString::fromStdString(code))))
        return nullptr;
    return translator;
}

Words wordsFor(const std::string& code)
{
    // Held by shared_ptr so that every copy of the returned Words keeps the same translator alive.
    std::shared_ptr<QTranslator> translator = loadStationTranslation(code);
    if (!translator)
        return Words();
    return Words(code, [translator](const char* context, const char* source) {
        return translator->translate(context, source).toStdString();
    });
}

Words shownWords()
{
    // Asks whatever is installed at each call, so the result follows later install() calls.
    return Words("shown", [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
}

Translators::Translators() = default;

Translators::~Translators()
{
    removeAll();
}

void Translators::removeAll()
{
    if (m_station)
        QCoreApplication::removeTranslator(m_station.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    m_station.reset();
    m_qt.reset();
}

bool Translators::install(const std::string& code)
{
    if (!findLanguage(code))
        return false;
    std::unique_ptr<QTranslator> station = loadStationTranslation(code);
    // Nothing is removed until the new file has loaded, so a failed load keeps the current
    // language.
    if (code != kSourceLanguage && !station)
        return false;
    removeAll();
    m_current = code;
    // English stops here with no translator installed.
    if (!station)
        return true;
    // Qt's own texts ("Cancel", "&Yes") in the same language, where Qt has them; the
    // pseudo-language has none.
    auto qt = std::make_unique<QTranslator>();
    // A missing qtbase file is not a failure; only the station's own texts are then translated.
    if (qt->load(QStringLiteral("qtbase_%1").arg(QString::fromStdString(code)),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_qt = std::move(qt);
    }
    // Installed after Qt's: QCoreApplication searches the most recently installed translator
    // first, so the station's texts win where both have one.
    QCoreApplication::installTranslator(station.get());
    m_station = std::move(station);
    return true;
}

} // namespace i18n
