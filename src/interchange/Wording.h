#pragma once
// Texts of the entries import that a window shows in the operator's language, built in plain
// C++: the words come from an i18n::Words (English by default, so the command line and every
// English window keep their bytes) and the values are put into the translated text's places.

#include "i18n/Words.h"

#include <initializer_list>
#include <string>

namespace interchange {

// The translation context of these texts.
inline constexpr const char* kWordingContext = "interchange";

// `text` with each "%1".."%9" replaced by the value of that place, in one pass, so a value that
// holds "%2" (a name from the file) stays as it is; a translation may put the places in any order.
std::string filled(const std::string& text, std::initializer_list<std::string> values);

// `source` (marked AQ_TRANSLATE_NOOP("interchange", ...)) in the words' language, its places
// filled.
std::string worded(const i18n::Words& words, const char* source,
                   std::initializer_list<std::string> values = {});

} // namespace interchange
