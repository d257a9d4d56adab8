#pragma once
// The window's plain-words lines: how to start when there is nothing to score, and what the
// console link is doing. Pure text rules, so each state's words are tested without a window;
// `words` gives them in the language shown (English by default).

#include "i18n/Words.h"

#include <string>
#include <vector>

namespace status {

// The line under the score area: how to go on with no event open, or with an event whose
// draw order is empty; empty when there is something to score.
std::string emptyStateHint(bool eventOpen, bool hasEntries,
                           const i18n::Words& words = i18n::Words());

// One line per row of the draw list that could not be read: "Row N of <event> could not be
// read", N its place in the list's order (from 1); empty when every row was read.
std::string unreadableRowsText(const std::string& eventTitle, const std::vector<int>& places,
                               const i18n::Words& words = i18n::Words());

struct LinkFacts
{
    bool portSetUp = false; // a port configuration with a path
    std::string portPath;
    bool portOpen = false;
    int light = 2; // consolelink::kLight...
    int missedHeartbeats = 0;
    bool heard = false; // a frame has come from the console since the start
};

// The link light's tooltip and the status bar's words for the link.
std::string linkStatusText(const LinkFacts& facts, const i18n::Words& words = i18n::Words());

} // namespace status
