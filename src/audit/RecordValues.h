#pragma once
// The scored values of an entry as the change record holds them: which field a record sets, the
// text it records a value with, and how a stored value is compared with that text. Pure.

#include "audit/AuditRecord.h"

#include <array>
#include <string>

namespace audit {

// The values of a DRAW_ORDERS row the record covers: the eighteen marks (panel * 9 + judge - 1),
// the two panel scores, the three penalties, the figures score and the team bonus.
inline constexpr int kRecordJudges = 9;
inline constexpr int kRecordPanels = 2;
inline constexpr int kMarkFields = kRecordJudges * kRecordPanels;
inline constexpr int kPanelScoreField = kMarkFields; // + panel - 1
inline constexpr int kTechPenaltyField = kMarkFields + 2;
inline constexpr int kTimePenaltyField = kMarkFields + 3;
inline constexpr int kTeamPenaltyField = kMarkFields + 4;
inline constexpr int kFiguresField = kMarkFields + 5;
inline constexpr int kTeamBonusField = kMarkFields + 6;
inline constexpr int kValueFields = kMarkFields + 7;

using RowValues = std::array<double, kValueFields>;

// The field a record sets, or -1 for a record of anything else (Accept, a move, a rename ...).
int fieldOf(const AuditRecord& r);
// The field's name as the history names it: "Mark, panel 1, judge 3", "Panel score 2" ...
std::string fieldName(int field);
// The value a row holds when nothing was recorded for the field: -1 (no mark) or 0.
double unrecordedValue(int field);

// How a value is printed: marks and penalties with one decimal, scores with three, a bonus with
// two; a missing mark (below 0) as empty text.
enum class ValueKind
{
    Mark,
    Penalty,
    Score,
    Bonus
};
ValueKind kindOf(int field);
std::string shownText(ValueKind kind, double value);
// The text a record holds for a value: the shown text when it reads back as the very same
// number, else the shortest decimal text that does (35.833333333333336), so the record holds
// exactly what was stored.
std::string recordedText(ValueKind kind, double value);
// A record's value text as the history and the reports show it: numbers as shownText for the
// record's kind of value ("35.833" for an exact "35.833333333333336"), other texts unchanged.
std::string shownValue(const AuditRecord& r, const std::string& text);

// Whether `stored` is the value `text` records. An exact record (written since values are
// recorded exactly) must read back as the very same number; an older one as the same printed
// text.
bool storedMatches(ValueKind kind, double stored, const std::string& text, bool exact);

} // namespace audit
