/*
 * Builds the station's shortcut table once and looks keys up in it: an id finds the first row that
 * names it, as its target or as a clock's Stop.
 */
#include "app/Shortcuts.h"

#include "app/ControlIds.h"

namespace shortcuts {

const std::vector<Row>& table()
{
    // A function-local static, built on the first call; every later call returns the same vector.
    static const std::vector<Row> rows = {
        {"F5", Kind::Button, ctl::kTech, 0},
        {"F6", Kind::Button, ctl::kFree, 0},
        {"F7", Kind::Button, ctl::kMakeCurrentButton, 0},
        {"F8", Kind::Button, ctl::kNext, 0},
        {"F9", Kind::Button, ctl::kAccept, 0},
        {"Shift+F8", Kind::Command, cmd::kBackToNext, 0},
        {"F10", Kind::Clock, ctl::kRoutineStart, ctl::kRoutineStop},
        {"F11", Kind::Clock, ctl::kDeckStart, ctl::kDeckStop},
        {"F12", Kind::Clock, ctl::kTeamStart, ctl::kTeamStop},
        {"Ctrl+R", Kind::Button, ctl::kReset, 0},
        {"Ctrl+1", Kind::Button, ctl::kShowTechnical, 0},
        {"Ctrl+2", Kind::Button, ctl::kShowArtistic, 0},
        {"Ctrl+3", Kind::Button, ctl::kShowTotal, 0},
        {"Ctrl+4", Kind::Button, ctl::kShowBlank, 0},
        {"Ctrl+N", Kind::Command, cmd::kNewEvent, 0},
        {"Ctrl+O", Kind::Command, cmd::kOpenEvent, 0},
        {"Ctrl+P", Kind::Command, cmd::kViewReports, 0},
    };
    return rows;
}

const char* keysFor(int id)
{
    // Rows are searched in table order and the first match wins. A clock row answers for its Start
    // and its Stop alike, so F10 is the key of both routine clock buttons.
    for (const Row& r : table())
        if (r.target == id || (r.second != 0 && r.second == id))
            return r.keys;
    // Make Current of the entry menu is the button's key.
    if (id == cmd::kMakeCurrent)
        return keysFor(ctl::kMakeCurrentButton);
    return nullptr;
}

} // namespace shortcuts
