#pragma once
// The pseudo-language's texts: every letter accented, the whole bracketed and about 40% longer,
// so a text that is cut or was never translated stands out in a window. Pure.

#include <string>
#include <string_view>

namespace i18n {

// `source` (UTF-8) in the pseudo-language. Place markers ("%1", "%n", "%L2"), markup ("<b>",
// "&amp;") and the "&" of a shortcut key are kept as they are, so the text still works where it
// is used; an empty text stays empty.
std::string pseudoText(std::string_view source);

} // namespace i18n
