/*
 * Chooses the start language from an environment override, the stored setting or the desktop
 * locales, and writes the operator's choice back to settings.
 */
#include "i18n/LanguageChoice.h"

#include "i18n/Languages.h"

#include <QLocale>
#include <QSettings>

namespace i18n {

std::string chosenLanguage(const QSettings& settings, const QStringList& uiLanguages)
{
    const std::string stored = settings.value(QLatin1String(kLanguageKey)).toString().toStdString();
    // A stored code that is not in the shipped table, the pseudo-language included, falls through
    // to the desktop languages.
    for (const Language& l : shippedLanguages())
        if (stored == l.code)
            return stored;
    std::vector<std::string> locales;
    for (const QString& name : uiLanguages)
        locales.push_back(name.toStdString());
    return languageForLocales(locales);
}

void rememberLanguage(QSettings& settings, const std::string& code)
{
    settings.setValue(QLatin1String(kLanguageKey), QString::fromStdString(code));
}

std::string startLanguage()
{
    const QByteArray forced = qgetenv("AQUAVOX_LANGUAGE");
    // findLanguage also knows the pseudo-language, which the stored setting never selects.
    if (!forced.isEmpty() && findLanguage(forced.toStdString()))
        return forced.toStdString();
    // A default-constructed QSettings uses the application's organization and name.
    const QSettings settings;
    return chosenLanguage(settings, QLocale::system().uiLanguages());
}

} // namespace i18n
