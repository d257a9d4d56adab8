/*
 * String constants that spell the meet database's table and column names in one place for the data
 * layer's SQL and recordset reads. Each array is ordered to match the fields it maps, so code that
 * loops over ages, routine settings, judge awards or timer settings finds a column by its
 * position. Reordering an array entry therefore changes which column every indexed read or write
 * touches, even though every name stays valid.
 */
#pragma once
// Table and column names of the meet database.

namespace data {

inline constexpr const char* kEvents = "EVENTS";
inline constexpr const char* kDrawOrders = "DRAW_ORDERS";
inline constexpr const char* kRosters = "ROSTERS";
inline constexpr const char* kAffiliations = "AFFILIATIONS";
inline constexpr const char* kTimer = "TIMER";

// EVENTS
inline constexpr const char* kEventId = "EVENT_ID";
inline constexpr const char* kEventTitle = "EVENT_TITLE";
inline constexpr const char* kEventDate = "EVENT_DATE";
inline constexpr const char* kEventTime = "EVENT_TIME";
inline constexpr const char* kEventType = "EVENT_TYPE"; // also DRAW_ORDERS' routine and ROSTERS'
// Index 0 is AGE1, so an age slot counted from 1 is read at that number minus one.
inline constexpr const char* kAgeColumns[9] = {"AGE1", "AGE2", "AGE3", "AGE4", "AGE5",
                                               "AGE6", "AGE7", "AGE8", "AGE9"};
inline constexpr const char* kFiguresPct = "FIGURESPct";
inline constexpr const char* kTechPct = "TECHPct";
inline constexpr const char* kFreePct = "FREEPct";
inline constexpr const char* kEventState = "EVENT_STATE";
inline constexpr const char* kEventActive = "EVENT_ACTIVE";
// The nine per-routine columns, in tagRoutineSetup order, for the technical and free routine.
inline constexpr const char* kTechRoutineColumns[9] = {
    "TECH_DECK_TIME", "TECH_DECK_PEN", "TECH_ROUT_TIME", "TECH_ROUT_PEN", "TECH_ALLOW",
    "TECH_TEAM_TIME", "TECH_TEAM_PEN", "TECH_JUDGES",    "TECH_PANELS"};
inline constexpr const char* kFreeRoutineColumns[9] = {
    "FREE_DECK_TIME", "FREE_DECK_PEN", "FREE_ROUT_TIME", "FREE_ROUT_PEN", "FREE_ALLOW",
    "FREE_TEAM_TIME", "FREE_TEAM_PEN", "FREE_JUDGES",    "FREE_PANELS"};

// DRAW_ORDERS
inline constexpr const char* kDrawOrder = "DRAW_ORDER";
inline constexpr const char* kDrawNumber = "DRAW_NUMBER";
inline constexpr const char* kFName = "FNAME";
inline constexpr const char* kLName = "LNAME";
inline constexpr const char* kAffilId = "AFFIL_ID";
inline constexpr const char* kAgeGroup = "AGE_GROUP";
inline constexpr const char* kStatus = "STATUS";
inline constexpr const char* kTeamBonus = "TEAM_BONUS";
inline constexpr const char* kFigures = "FIGURES";
inline constexpr const char* kTechnical = "TECHNICAL";
inline constexpr const char* kArtistic = "ARTISTIC";
inline constexpr const char* kTechPenalties = "TECH_PENALTIES";
inline constexpr const char* kTimePenalties = "TIME_PENALTIES";
inline constexpr const char* kTeamPenalties = "TEAM_PENALTIES";
// Judge awards, indexed panel * 9 + (judge - 1).
inline constexpr const char* kJudgeColumns[18] = {
    "JUDGE1_PANEL1", "JUDGE2_PANEL1", "JUDGE3_PANEL1", "JUDGE4_PANEL1", "JUDGE5_PANEL1",
    "JUDGE6_PANEL1", "JUDGE7_PANEL1", "JUDGE8_PANEL1", "JUDGE9_PANEL1", "JUDGE1_PANEL2",
    "JUDGE2_PANEL2", "JUDGE3_PANEL2", "JUDGE4_PANEL2", "JUDGE5_PANEL2", "JUDGE6_PANEL2",
    "JUDGE7_PANEL2", "JUDGE8_PANEL2", "JUDGE9_PANEL2"};

// ROSTERS
inline constexpr const char* kSwimmerId = "SWIMMER_ID";
// ROSTERS spells the name columns with an underscore, unlike DRAW_ORDERS' FNAME and LNAME. A query
// on one table must use its own pair, because the other table's names do not exist there.
inline constexpr const char* kLName2 = "L_NAME";
inline constexpr const char* kFName2 = "F_NAME";

// AFFILIATIONS
inline constexpr const char* kAffilLoc = "AFFIL_LOC";
inline constexpr const char* kAffilAbbr = "AFFIL_ABBR";
inline constexpr const char* kUnattached = "UNATTACHED";
inline constexpr int kUnattachedId = 1;

// TIMER, in TimerSettings order.
inline constexpr const char* kTimerColumns[12] = {
    "NUM_LINES", "BRIGHTNESS", "TOD_MODE", "MULTI_DISPLAY", "SHOW_LEAD",    "LOGGING",
    "MEET_PORT", "SCORE_PORT", "RTD_PORT", "NAME_DISPLAY",  "TEAM_DISPLAY", "SCORE_DISPLAY"};

} // namespace data
