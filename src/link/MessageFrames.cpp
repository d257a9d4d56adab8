/*
 * Turns plain values into complete outgoing frames. Each builder picks the message identifier,
 * formats the parameter and hands any data to buildFrame. Settings come back as identifier and
 * value pairs, to be sent one at a time.
 */
#include "link/MessageFrames.h"

#include "link/FixedFormat.h"
#include "link/Frame.h"
#include "link/MessageIds.h"
#include "scoring/Numbers.h"

namespace consolelink {

std::string generalFrame(std::string_view id, std::string_view param)
{
    return buildFrame(id, param, {});
}

std::string heartbeatFrame()
{
    return generalFrame(kIdHeartbeat, kParamHeartbeat);
}

std::string resetConsoleFrame()
{
    return generalFrame(kIdResetConsole, kParamNone);
}

std::string timerPacketFrame(std::string_view id, int value)
{
    return generalFrame(id, twoDigits(value));
}

std::array<SettingsPacket, kSettingsPackets> consoleSettingsPackets(const TimerSettings& settings)
{
    // The order of these entries is the order in which the console receives the settings, so
    // reordering them changes what is sent first.
    return {{{kIdNumLines, settings.numLines},
             {kIdScorePort, settings.scorePort},
             {kIdRtdPort, settings.rtdPort},
             {kIdMeetPort, settings.meetPort},
             {kIdLogging, settings.logging},
             {kIdMultiDisplay, settings.multiDisplay}}};
}

std::string setJudgesFrame(int judges)
{
    return generalFrame(kIdSetJudges, twoDigits(judges));
}

std::string setPanelsFrame(int panels)
{
    return generalFrame(kIdSetPanels, twoDigits(panels));
}

std::string judgesScoreFrame(int judge, int panelCode, double mark)
{
    // The panel code takes one column and the mark four, written with one decimal; panel 1 with
    // mark 7.5 gives "1" followed by the four-column mark.
    std::string data;
    appendRight(data, formatInt(panelCode, 1), 1);
    appendRight(data, scoring::formatFixed(mark, 4, 1), 4);
    return buildFrame(kIdJudgeScore, twoDigits(judge), data);
}

std::string eventToScoreFrame(int pageCode, const EventToScoreInput& in)
{
    // The page code is the parameter, and the payload builder supplies the data.
    return buildFrame(kIdEventToScore, twoDigits(pageCode), buildEventToScoreData(in));
}

std::string scoreboardFrame(int pageCode, const ScoreboardInput& in)
{
    return buildFrame(kIdScoreboard, twoDigits(pageCode), buildScoreboardData(in));
}

} // namespace consolelink
