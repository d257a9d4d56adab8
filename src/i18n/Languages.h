#pragma once
// The languages the station speaks: English, the language its texts are written in, and the
// seven it ships translations for, each named in its own language. Pure: no Qt.

#include <string>
#include <string_view>
#include <vector>

namespace i18n {

struct Language
{
    const char* code;       // the translation file's suffix and the stored choice: "fr", "zh_CN"
    const char* tag;        // the same as an HTML lang / HTTP Content-Language tag: "zh-CN"
    const char* nativeName; // as its speakers write it: "Français"
};

// The language the texts are written in; with it, nothing is translated.
inline constexpr const char* kSourceLanguage = "en";
// Every text accented, bracketed and longer, for finding cut-off texts; never offered to the
// operator (AQUAVOX_LANGUAGE=en_XA chooses it).
inline constexpr const char* kPseudoLanguage = "en_XA";

// The languages offered, English first, in the order the language dialog lists them.
const std::vector<Language>& shippedLanguages();
// The language of `code`, the pseudo-language included; nullptr for any other code.
const Language* findLanguage(std::string_view code);
// The codes of shippedLanguages(), in order.
std::vector<std::string> shippedCodes();

// The shipped language that serves a BCP 47 language range or locale name ("fr-CH", "de_AT",
// "zh-Hans-CN", "ja"), or empty when none does. Letter case and "-" or "_" do not matter.
// Chinese in traditional characters (zh-TW, zh-HK, zh-Hant) is not served by Simplified Chinese.
std::string languageForRange(std::string_view range, const std::vector<std::string>& available);

// The language of the first start: the first of the desktop's languages (QLocale's uiLanguages,
// most wanted first) that a translation exists for, else English.
std::string languageForLocales(const std::vector<std::string>& uiLanguages);

} // namespace i18n
