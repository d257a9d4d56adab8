/*
 * Holds the table of shipped languages and maps locale names and language ranges onto their codes.
 * languageForRange splits a range into lower-case subtags, treats Chinese by script and region and
 * the pseudo-locale specially, and otherwise matches the primary subtag. languageForLocales
 * applies it to each desktop locale in turn.
 */
#include "i18n/Languages.h"

#include <algorithm>

namespace i18n {

namespace {

// Kept outside the shipped table, so neither the dialog nor the desktop match offers it;
// findLanguage still accepts its code.
const Language kPseudo = {kPseudoLanguage, "en-XA", "[Ƥşéûđö Ļåñĝûåĝé]"};

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "zh_Hans-CN" -> {"zh", "hans", "cn"}; empty subtags dropped.
std::vector<std::string> subtags(std::string_view range)
{
    // Starts with one empty part, and a separator opens a new part only after a non-empty one, so
    // "en--US" and "-en" give {"en", "us"} and {"en"}.
    std::vector<std::string> parts(1);
    for (char c : range) {
        if (c == '-' || c == '_') {
            if (!parts.back().empty())
                parts.emplace_back();
            continue;
        }
        parts.back() += lower(c);
    }
    if (parts.back().empty())
        parts.pop_back();
    return parts;
}

bool has(const std::vector<std::string>& codes, const std::string& code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

const std::vector<Language>& shippedLanguages()
{
    // Built once on first call; findLanguage hands out pointers into it that stay valid for the
    // program's life.
    static const std::vector<Language> languages = {
        {"en", "en", "English"},  {"fr", "fr", "Français"},       {"es", "es", "Español"},
        {"it", "it", "Italiano"}, {"de", "de", "Deutsch"},        {"ru", "ru", "Русский"},
        {"ja", "ja", "日本語"},   {"zh_CN", "zh-CN", "简体中文"},
    };
    return languages;
}

const Language* findLanguage(std::string_view code)
{
    for (const Language& l : shippedLanguages())
        if (code == l.code)
            return &l;
    // The pseudo-language is checked only after the shipped table.
    return code == kPseudo.code ? &kPseudo : nullptr;
}

std::vector<std::string> shippedCodes()
{
    std::vector<std::string> codes;
    for (const Language& l : shippedLanguages())
        codes.emplace_back(l.code);
    return codes;
}

std::string languageForRange(std::string_view range, const std::vector<std::string>& available)
{
    const std::vector<std::string> tags = subtags(range);
    if (tags.empty())
        return {};
    const std::string& primary = tags.front();
    // Example: "zh-TW" and "zh-Hant-CN" give nothing, while "zh-Hans-TW" and plain "zh" give zh_CN
    // when it is available.
    if (primary == "zh") {
        // Simplified unless the range names the traditional script or a region that writes it.
        bool traditional = false;
        for (std::size_t i = 1; i < tags.size(); ++i)
            traditional = traditional || tags[i] == "hant" || tags[i] == "tw" || tags[i] == "hk" ||
                          tags[i] == "mo";
        bool simplified = false;
        for (std::size_t i = 1; i < tags.size(); ++i)
            simplified = simplified || tags[i] == "hans";
        if (traditional && !simplified)
            return {};
        return has(available, "zh_CN") ? "zh_CN" : std::string();
    }
    // Only a range whose second subtag is "xa" picks the pseudo-language, and only when the caller
    // lists it; "en-US" falls through to "en".
    if (primary == "en" && has(available, kPseudoLanguage) && tags.size() > 1 && tags[1] == "xa")
        return kPseudoLanguage;
    // Other primaries must equal a code exactly, so "pt" finds nothing unless it is listed.
    return has(available, primary) ? primary : std::string();
}

std::string languageForLocales(const std::vector<std::string>& uiLanguages)
{
    const std::vector<std::string> codes = shippedCodes();
    for (const std::string& locale : uiLanguages) {
        const std::string code = languageForRange(locale, codes);
        if (!code.empty())
            return code;
    }
    // The source language when no desktop locale matches.
    return kSourceLanguage;
}

} // namespace i18n
