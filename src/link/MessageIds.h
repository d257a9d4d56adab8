#pragma once
// Message identifiers and parameters of the console link. Only these go on the wire.

#include <string_view>

namespace consolelink {

inline constexpr std::string_view kIdNak = "0000";             // refusal, both directions
inline constexpr std::string_view kIdAck = "0001";             // acknowledgement from the console
inline constexpr std::string_view kIdLinkRestored = "0002";    // data again after a lost link
inline constexpr std::string_view kIdHeartbeat = "0003";       // once a second
inline constexpr std::string_view kIdResetConsole = "0005";    // on quit
inline constexpr std::string_view kIdRequestSettings = "0054"; // console answers with 28
inline constexpr std::string_view kIdSetJudges = "0060";
inline constexpr std::string_view kIdSetPanels = "0064";
inline constexpr std::string_view kIdEventToScore = "0065";
inline constexpr std::string_view kIdJudgeScore = "0066";
inline constexpr std::string_view kIdScoreboard = "0067";

// The six console settings, each carrying one TIMER column, sent in this order by
// WriteTimerPacket (see consoleSettingsPackets).
inline constexpr std::string_view kIdNumLines = "0030";     // NUM_LINES
inline constexpr std::string_view kIdScorePort = "0038";    // SCORE_PORT
inline constexpr std::string_view kIdRtdPort = "0039";      // RTD_PORT
inline constexpr std::string_view kIdMeetPort = "0040";     // MEET_PORT
inline constexpr std::string_view kIdLogging = "0041";      // LOGGING
inline constexpr std::string_view kIdMultiDisplay = "0059"; // MULTI_DISPLAY

inline constexpr std::string_view kParamNone = "00";
inline constexpr std::string_view kParamHeartbeat = "04";

// Numeric identifiers of the frames the station accepts (after validation).
inline constexpr int kMsgRedLight = 0;
inline constexpr int kMsgJudgeStatus = 26;
inline constexpr int kMsgJudgeMark = 27;
inline constexpr int kMsgConsoleSettings = 28;

} // namespace consolelink
