#pragma once
// Text rules of the event wizard's fields: percents, time limits, penalties, the date and time
// texts, and the two validation orders. Pure functions, no Qt, C-locale digits only.

#include "data/Records.h"
#include "i18n/Words.h"
#include "scoring/Weights.h"

#include <string>

namespace events {

// Page 1 messages, in the order the page checks them.
inline constexpr const char* kMsgPercentTotal =
    AQ_TRANSLATE_NOOP("events", "ERROR: Percentages do not match 100%!");
inline constexpr const char* kMsgFiguresOnly =
    AQ_TRANSLATE_NOOP("events", "ERROR: Cannot have a figures only competition!");
inline constexpr const char* kMsgNoName =
    AQ_TRANSLATE_NOOP("events", "ERROR: Must have an event name!");
inline constexpr const char* kMsgNoType =
    AQ_TRANSLATE_NOOP("events", "ERROR: Must have an event type!");
inline constexpr const char* kMsgNameTaken =
    AQ_TRANSLATE_NOOP("events", "ERROR: There is already an event with this name!");

// Pages 2 and 3 messages.
inline constexpr const char* kMsgDeckTime = AQ_TRANSLATE_NOOP("events", "Invalid Deck Time!");
inline constexpr const char* kMsgDeckPenalty = AQ_TRANSLATE_NOOP("events", "Invalid Deck Penalty!");
inline constexpr const char* kMsgAllowance =
    AQ_TRANSLATE_NOOP("events", "Invalid Routine Allowance!");
inline constexpr const char* kMsgRoutinePenalty =
    AQ_TRANSLATE_NOOP("events", "Invalid Routine Penalty!");
inline constexpr const char* kMsgRoutineTime = AQ_TRANSLATE_NOOP("events", "Invalid Routine Time!");
inline constexpr const char* kMsgTeamTime = AQ_TRANSLATE_NOOP("events", "Invalid Team Time!");
inline constexpr const char* kMsgTeamPenalty = AQ_TRANSLATE_NOOP("events", "Invalid Team Penalty!");

inline constexpr int kPercentSteps = 21; // "None", "5%" ... "100%"

// The leading integer of a text, as the C library reads it: blanks, a sign, then digits;
// anything else ends it. No digits gives 0. Saturates instead of overflowing.
int leadingInt(const std::string& text);

// The percent list's entry `index` ("None", "5%", ...) and the value a typed text stands for:
// the number with every "%" removed.
std::string percentItemText(int index);
int percentFromText(const std::string& text);
// The page's total: the sum followed by "%", then " ERROR" unless it is 100.
std::string percentTotalText(long long sum);

// A time text's code: every ":" deleted, then the leading integer ("2:30" gives 230).
int timeTextToCode(const std::string& text);
// A penalty as the page shows it: the whole number followed by ".0".
std::string penaltyText(int points);
// A penalty text's value: its leading integer, so a typed fraction is dropped ("1.5" gives 1).
int penaltyTextToPoints(const std::string& text);

// The stored date text, month/day/year. False when the text is not three numbers so separated.
bool parseEventDate(const std::string& text, int& year, int& month, int& day);
// The stored time text, h:mm:ss followed by "AM" or "PM": 12 AM is hour 0 and a PM hour other
// than 12 gets 12 added. False when the text cannot be read that way.
bool parseEventTime(const std::string& text, int& hour, int& minute, int& second);

// What page 1 holds when it is left; `nameTaken` is only consulted when creating.
struct EventPageValues
{
    int figuresPct = 0;
    int techPct = 0;
    int freePct = 0;
    std::string name;
    bool typeSelected = false;
};

// The first failing check of page 1 in its order, or nullptr when the page may be left.
template <typename NameTaken>
const char* checkEventPage(const EventPageValues& v, bool creating, NameTaken nameTaken)
{
    if (scoring::percentTotal(v.figuresPct, v.techPct, v.freePct) != 100)
        return kMsgPercentTotal;
    if (v.figuresPct == 100)
        return kMsgFiguresOnly;
    if (v.name.empty())
        return kMsgNoName;
    if (!v.typeSelected)
        return kMsgNoType;
    if (creating && nameTaken(v.name))
        return kMsgNameTaken;
    return nullptr;
}

// The first negative limit of a routine page in the page's order, or nullptr.
const char* checkRoutineLimits(const tagRoutineSetup& r);

// What a new event's routine pages start with.
inline constexpr const char* kDefaultDeckTime = "00:10";
inline constexpr const char* kDefaultPenalty = "1.0";
inline constexpr const char* kDefaultRoutineTime = "2:00";
inline constexpr const char* kDefaultAllowance = "0:15";
inline constexpr const char* kDefaultTeamTime = "2:30";
inline constexpr int kDefaultJudges = 5;
inline constexpr int kDefaultPanels = 2;
inline constexpr int kMinJudges = 3;

} // namespace events
