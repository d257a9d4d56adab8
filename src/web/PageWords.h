#pragma once
// The words the station itself writes into the pages' model (routine names, panel captions, the
// standings' status), put into a page's language; a text of the meet's own stays as it is. Shared
// by the live pages and the stage pages, so both say them alike. Pure.

#include "i18n/Words.h"

#include <string>
#include <vector>

namespace web {

// `text` with %1, %2, ... replaced by `values` in order.
std::string fillText(std::string text, const std::vector<std::string>& values);
// "Technical routine" or "Free routine", as the models name them.
std::string routineText(const i18n::Words& words, const std::string& name);
// A panel's caption, the scoring's own word.
std::string panelCaptionText(const i18n::Words& words, const std::string& caption);
// "Unofficial", or "Official — confirmed by" followed by who and when.
std::string statusText(const i18n::Words& words, const std::string& status);

} // namespace web
