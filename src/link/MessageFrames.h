#pragma once
// Complete frames of every message the station sends, built from plain values.

#include "link/Payloads.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace consolelink {

// Identifier and parameter with no data (length "000").
std::string generalFrame(std::string_view id, std::string_view param);
std::string heartbeatFrame();    // "0003" "04"
std::string resetConsoleFrame(); // "0005" "00"
// One console setting: `value` written "%02d" as the parameter.
std::string timerPacketFrame(std::string_view id, int value);

// A console setting to send with WriteTimerPacket.
struct SettingsPacket
{
    std::string_view id;
    int value;
};
inline constexpr std::size_t kSettingsPackets = 6;
// The six settings in the order they go to the console: "0030" NUM_LINES, "0038" SCORE_PORT,
// "0039" RTD_PORT, "0040" MEET_PORT, "0041" LOGGING, "0059" MULTI_DISPLAY.
std::array<SettingsPacket, kSettingsPackets> consoleSettingsPackets(const TimerSettings& settings);
// "0060" with "0" and the judges per panel; "0064" with "0" and the panel count.
std::string setJudgesFrame(int judges);
std::string setPanelsFrame(int panels);
// "0066": parameter the judge "%2.2d", data the panel code "%d" and the mark "%4.1f".
std::string judgesScoreFrame(int judge, int panelCode, double mark);
// "0065" and "0067" with their two-digit page codes.
std::string eventToScoreFrame(int pageCode, const EventToScoreInput& in);
std::string scoreboardFrame(int pageCode, const ScoreboardInput& in);

} // namespace consolelink
