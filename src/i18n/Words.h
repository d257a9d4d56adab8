#pragma once
// Translation for code without Qt (report builders, live pages): a lookup of a text in one
// language, passed to whatever builds text. A default Words is English, the language the texts
// are written in, and gives every text back as written, so English output keeps its bytes.
//
// Texts are found by the translation tools where they are written:
//   words.translate("reports::CSorvPOStartList", "Draw")     a call with two string literals
//   AQ_TRANSLATE_NOOP("reports::ReportCatalogue", "Start List")   a text kept in a table,
//                                                                  translated where it is used

#include <functional>
#include <memory>
#include <string>

// Marks a text for the translation tools and leaves it as it is (lupdate reads it as
// QT_TRANSLATE_NOOP, without Qt being included here).
#define AQ_TRANSLATE_NOOP(context, text) text

namespace i18n {

class Words
{
public:
    // The translation of `source` in `context`, UTF-8; empty when there is none.
    using Lookup = std::function<std::string(const char* context, const char* source)>;

    // English.
    Words() = default;
    // `code` as in Languages.h.
    Words(std::string code, Lookup lookup);

    // `source` in this language: its translation, or `source` itself when it has none.
    std::string translate(const char* context, const char* source) const;
    // "en" for English.
    const std::string& code() const { return m_code; }
    // The HTML lang / Content-Language tag: "zh-CN".
    std::string tag() const;
    // English: every text as written.
    bool isSource() const { return !m_lookup; }

private:
    std::string m_code = "en";
    Lookup m_lookup;
};

} // namespace i18n
