#pragma once
// The console settings exchange: what the station does with a console's settings report
// (message 28), and the report's data as a console writes it.

#include "data/Records.h"
#include "link/ConsoleFrameDispatch.h"

#include <string>

namespace consolelink {

// The six values the console reports, taken from the station's copy.
ConsoleSettings consoleSettingsOf(const TimerSettings& settings);
// All six equal; the other TIMER columns play no part.
bool settingsMatch(const TimerSettings& station, const ConsoleSettings& console);
// Copies the six reported values; BRIGHTNESS, TOD_MODE, SHOW_LEAD, NAME_DISPLAY, TEAM_DISPLAY
// and SCORE_DISPLAY stay as they were.
void takeConsoleSettings(TimerSettings& station, const ConsoleSettings& console);

enum class SettingsReply
{
    Nothing,     // equal, or the answer to settings the station sent and they took
    ReportError, // the station sent its settings and the console still differs
    Choose,      // unasked difference: the operator picks the console's or the station's
};

// With `settingsSent` the report answers settings the station sent: the flag is cleared either
// way. Without it, a difference is the operator's to settle.
SettingsReply settingsReply(bool& settingsSent, const TimerSettings& station,
                            const ConsoleSettings& console);

// Data of a settings report as the console sends it: 16 characters, the six values at their
// positions ("%02d" lines at 2-3; one digit each at 6, 7, 8, 9 and 12), "0" elsewhere.
std::string settingsReportData(const ConsoleSettings& settings);

} // namespace consolelink
