#pragma once
// The eighteen judge console indicators of the main window: slots 0 to 8 the first panel's
// judges 1 to 9, slots 9 to 17 the second panel's.

#include <array>
#include <string_view>

namespace consolelink {

struct tagJUDGESTATUSREC
{
    int x = 0;       // left edge of the status bar, client pixels
    int y = 0;       // top edge
    int entered = 0; // the judge's console reports a mark entered
    int inUse = 0;   // the judge takes part in the routine being run
    // A judge's own device paired with this seat (kDeviceNone, kDevicePresent, kDeviceLost) and
    // whether its mark for the entry being scored has landed. Kept across layouts: a device stays
    // paired when the routine changes.
    int device = 0;
    int deviceMarked = 0;
};

inline constexpr int kDeviceNone = 0;
inline constexpr int kDevicePresent = 1; // heard from within the last five seconds
inline constexpr int kDeviceLost = 2;    // paired, but silent for five seconds or more

inline constexpr int kJudgeStatusSlots = 18;
using JudgeStatusRecords = std::array<tagJUDGESTATUSREC, kJudgeStatusSlots>;

// Positions of both rows, nothing entered, the first `judgesPerPanel` of each row in use.
void layoutJudgeStatus(JudgeStatusRecords& records, int judgesPerPanel);

// Message 26: character i sets slot i entered unless it is "0". With one panel, characters 0 to
// 8 also set slots 9 to 17. Characters past the eighteenth have no slot and are ignored.
void applyJudgeStatus(JudgeStatusRecords& records, std::string_view status, int panels);

} // namespace consolelink
