#pragma once
// Ids of the main window's elements and commands. Other parts of the station name elements by
// these ids (see CSorvDlg::control and CSorvDlg::command).

#include "events/EntryCommandIds.h" // the entry menu's commands, kept by the Event Order page

namespace ctl {

// Judge mark boxes, judges 1 to 9.
inline constexpr int kPanel1Marks[9] = {1090, 1091, 1092, 1093, 1100, 1101, 1102, 1103, 1104};
inline constexpr int kPanel2Marks[9] = {1060, 1105, 1062, 1063, 1106, 1107, 1108, 1066, 1109};
inline constexpr int kPanel1Score = 1110;
inline constexpr int kPanel2Score = 1111;
inline constexpr int kRoutineTotal = 1078;
inline constexpr int kRoutineClock = 1072;
inline constexpr int kDeckClock = 1074;
inline constexpr int kTeamClock = 1076;
inline constexpr int kRoutineStart = 1012;
inline constexpr int kDeckStart = 1013;
inline constexpr int kTeamStart = 1014;
inline constexpr int kRoutineStop = 1032;
inline constexpr int kDeckStop = 1034;
inline constexpr int kTeamStop = 1036;
inline constexpr int kReset = 1006;
inline constexpr int kTeamPenalty = 1039;
inline constexpr int kTimePenalty = 1042;
inline constexpr int kTechPenalty = 1045;
inline constexpr int kAccept = 1005;
inline constexpr int kNext = 1046;
// "Make Current" of the selected draw row, beside "Next" (the entry menu has it too).
inline constexpr int kMakeCurrentButton = 1047;
inline constexpr int kShowTechnical = 1112;
inline constexpr int kShowArtistic = 1113;
inline constexpr int kShowTotal = 1114;
inline constexpr int kShowBlank = 1116;
inline constexpr int kTech = 1152;
inline constexpr int kFree = 1153;
inline constexpr int kEntryName = 1015;
inline constexpr int kEntryAffiliation = 1016;
inline constexpr int kEventTitle = 1021;
inline constexpr int kStandingFigures = 1020;
inline constexpr int kStandingTechnical = 1025;
inline constexpr int kStandingFree = 1027;
inline constexpr int kStandingTotal = 1030;
inline constexpr int kEntriesRemaining = 1018;
inline constexpr int kTabWindow = 1220;

} // namespace ctl

namespace cmd {

// Main menu.
inline constexpr int kEditFigures = 32813;
inline constexpr int kExit = 32796;
inline constexpr int kOpenEvent = 32772;
inline constexpr int kNewEvent = 32771;
inline constexpr int kEditEvent = 32795;
inline constexpr int kCopyEvent = 32809;
inline constexpr int kDeleteEvent = 32800;
inline constexpr int kPortSetup = 32804;
inline constexpr int kPortMonitor = 32805;
inline constexpr int kTimerConfiguration = 32802;
inline constexpr int kDisplayOptions = 32806;
inline constexpr int kViewReports = 32793;
inline constexpr int kAbout = 32799;
inline constexpr int kAboutSorv = 16;
// Help menu: the Operator's Guide.
inline constexpr int kOperatorsGuide = 33010;

} // namespace cmd
