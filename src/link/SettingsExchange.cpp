/*
 * Compares and copies the six link-related TIMER values between the station's settings and a
 * console's report, decides the reply to a report, and rebuilds report data in the console's
 * layout.
 */
#include "link/SettingsExchange.h"

#include "link/FixedFormat.h"

namespace consolelink {

namespace {
char digit(int v)
{
    // Clamps the value to one digit, so 12 is written as '9' and -3 as '0'.
    return static_cast<char>('0' + (v < 0 ? 0 : v > 9 ? 9 : v));
}
} // namespace

ConsoleSettings consoleSettingsOf(const TimerSettings& s)
{
    ConsoleSettings c;
    c.numLines = s.numLines;
    c.multiDisplay = s.multiDisplay;
    c.scorePort = s.scorePort;
    c.rtdPort = s.rtdPort;
    c.meetPort = s.meetPort;
    c.logging = s.logging;
    return c;
}

bool settingsMatch(const TimerSettings& s, const ConsoleSettings& c)
{
    return s.numLines == c.numLines && s.multiDisplay == c.multiDisplay &&
           s.scorePort == c.scorePort && s.rtdPort == c.rtdPort && s.meetPort == c.meetPort &&
           s.logging == c.logging;
}

void takeConsoleSettings(TimerSettings& s, const ConsoleSettings& c)
{
    s.numLines = c.numLines;
    s.multiDisplay = c.multiDisplay;
    s.scorePort = c.scorePort;
    s.rtdPort = c.rtdPort;
    s.meetPort = c.meetPort;
    s.logging = c.logging;
}

SettingsReply settingsReply(bool& settingsSent, const TimerSettings& station,
                            const ConsoleSettings& console)
{
    const bool match = settingsMatch(station, console);
    if (settingsSent) {
        // The flag is cleared before either answer, so only the first report after sending is
        // judged against what was sent; later reports are treated as unasked.
        settingsSent = false;
        return match ? SettingsReply::Nothing : SettingsReply::ReportError;
    }
    return match ? SettingsReply::Nothing : SettingsReply::Choose;
}

std::string settingsReportData(const ConsoleSettings& c)
{
    std::string d(16, '0');
    // A negative line count is written as 0 and is not passed on.
    const std::string lines = twoDigits(c.numLines < 0 ? 0 : c.numLines);
    d[2] = lines[0];
    d[3] = lines[1];
    d[6] = digit(c.multiDisplay);
    d[7] = digit(c.scorePort);
    d[8] = digit(c.rtdPort);
    d[9] = digit(c.meetPort);
    d[12] = digit(c.logging);
    return d;
}

} // namespace consolelink
