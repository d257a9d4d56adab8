/*
 * Wraps one language's lookup function and falls back to the source text whenever the lookup finds
 * nothing.
 */
#include "i18n/Words.h"

#include "i18n/Languages.h"

namespace i18n {

Words::Words(std::string code, Lookup lookup) : m_code(std::move(code)), m_lookup(std::move(lookup))
{
    // English drops any lookup it is given, so isSource() is true and every text comes back
    // unchanged.
    if (m_code == kSourceLanguage)
        m_lookup = nullptr;
}

std::string Words::translate(const char* context, const char* source) const
{
    if (!m_lookup)
        return source;
    std::string text = m_lookup(context, source);
    // An empty lookup result counts as no translation.
    return text.empty() ? std::string(source) : text;
}

std::string Words::tag() const
{
    const Language* language = findLanguage(m_code);
    // Codes unknown to findLanguage are returned as their own tag.
    return language ? language->tag : m_code;
}

} // namespace i18n
