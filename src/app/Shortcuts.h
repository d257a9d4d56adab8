#pragma once
// The station's keys: one table for every shortcut of the operator's loop, so the score area,
// the menus and the tests read the same list. A key either presses a button of the score area
// (as a click would: only while the button is shown and enabled), toggles a clock (its Start or
// its Stop, whichever is shown), or runs a menu command (its action carries the key).

#include <vector>

namespace shortcuts {

enum class Kind
{
    Button,  // `target` is a ctl:: id of a score-area button
    Clock,   // `target` is the clock's Start (ctl::), `second` its Stop
    Command, // `target` is a cmd:: id of the main menu or the entry menu
};

struct Row
{
    const char* keys; // portable key text, as QKeySequence reads it ("Ctrl+N", "Shift+F8")
    Kind kind;
    int target;
    int second; // the Stop of a clock; 0 otherwise
};

// Every shortcut, in the order of the loop: routine, entry, scoring, clocks, scoreboard, event.
const std::vector<Row>& table();
// The key text of a command or control id, or null when it has none.
const char* keysFor(int id);

} // namespace shortcuts
