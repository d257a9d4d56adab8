#pragma once
// The language the windows are shown in, as the operator chose it: kept in the station's
// settings, and on the first start taken from the desktop's languages where the station speaks
// one of them, else English.

#include <QString>
#include <QStringList>
#include <string>

class QSettings;

namespace i18n {

// The settings key of the operator's choice.
inline constexpr const char* kLanguageKey = "language";

// The stored choice when it names a language the station speaks; otherwise the first of
// `uiLanguages` (the desktop's, most wanted first) that it speaks, else English.
std::string chosenLanguage(const QSettings& settings, const QStringList& uiLanguages);
// Remembers `code` for the next start.
void rememberLanguage(QSettings& settings, const std::string& code);

// The language the station starts in: AQUAVOX_LANGUAGE when set to a language the station knows
// (the pseudo-language is chosen this way, never from the menu), else chosenLanguage() over the
// station's settings and the desktop's languages.
std::string startLanguage();

} // namespace i18n
