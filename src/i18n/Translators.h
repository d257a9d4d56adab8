#pragma once
// The translations the station's windows are shown in: the station's own texts and Qt's (the
// buttons of standard dialogs), loaded from the files built into the program. Installing a
// language sends every widget a QEvent::LanguageChange, on which it shows its texts again.

#include "i18n/Words.h"

#include <QString>
#include <memory>
#include <string>

class QTranslator;

namespace i18n {

// The translation of the station's texts into `code`, from the program's resources (":/i18n/");
// nullptr for English, which needs none, and for a language with no file.
std::unique_ptr<QTranslator> loadStationTranslation(const std::string& code);

// A lookup of the station's texts in `code` for code without Qt (reports, pages): English, which
// gives every text back as written, when `code` is English or has no translation.
Words wordsFor(const std::string& code);

// The station's texts in the language the windows are shown in now (what is installed), for
// plain C++ that builds a text a window shows.
Words shownWords();

class Translators
{
public:
    Translators();
    ~Translators();
    Translators(const Translators&) = delete;
    Translators& operator=(const Translators&) = delete;

    // Shows the windows in `code` (a code of Languages.h); English removes every translation.
    // False, changing nothing, for a code the station does not know.
    bool install(const std::string& code);
    const std::string& current() const { return m_current; }

private:
    void removeAll();

    std::string m_current = "en";
    std::unique_ptr<QTranslator> m_station;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace i18n
