/*
 * worded translates a source text in the interchange context, then filled copies it byte by byte
 * and swaps in the value for each "%1".."%9" that has one.
 */
#include "interchange/Wording.h"

#include <vector>

namespace interchange {

std::string filled(const std::string& text, std::initializer_list<std::string> values)
{
    const std::vector<std::string> at(values);
    std::string out;
    out.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // E.g. "%2 of %1" with {"a", "b"} gives "b of a"; "%3" with two values, "%0" or a final
        // "%" stay as written.
        if (text[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < at.size()) {
            out += at[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string worded(const i18n::Words& words, const char* source,
                   std::initializer_list<std::string> values)
{
    return filled(words.translate(kWordingContext, source), values);
}

} // namespace interchange
