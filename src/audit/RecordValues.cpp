/*
 * Maps a record's kind of value, panel and judge onto one index of a row's value array, names and
 * prints those fields, and decides whether a stored number is the one a record's text gives.
 * fieldOf, fieldName, kindOf and unrecordedValue all share the index layout the header fixes.
 * shownText is the one printing rule that recordedText, shownValue and storedMatches go through,
 * so a value printed for the pages and a value compared as printed always agree.
 */
#include "audit/RecordValues.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace audit {

namespace {

std::string printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The whole text as a number; false for anything else (blanks, trailing letters, nothing).
bool readNumber(const std::string& text, double& value)
{
    // An empty text is refused first: strtod consumes nothing from "", so end would equal the
    // start, which is also the end, and the test below would pass.
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // Accepted only when strtod used every character: "7.5" passes, while "7.5x" and "7.5 " fail.
    return end == text.c_str() + text.size();
}

// Gives the same kind that kindOf gives for the field fieldOf maps the name to. "Panel score",
// "Figures score" and any other name, "Accept" included, fall to Score.
ValueKind kindOfWhat(const std::string& what)
{
    if (what == "Mark")
        return ValueKind::Mark;
    if (what == "Technical penalty" || what == "Time penalty" || what == "Team penalty")
        return ValueKind::Penalty;
    if (what == "Team bonus")
        return ValueKind::Bonus;
    return ValueKind::Score;
}

} // namespace

int fieldOf(const AuditRecord& r)
{
    // Panel and judge are counted from 1: panel 2, judge 3 gives (2 - 1) * 9 + 3 - 1 = 11. A panel
    // or judge out of range gives -1 rather than another field's index.
    if (r.what == "Mark")
        return r.panel >= 1 && r.panel <= kRecordPanels && r.judge >= 1 && r.judge <= kRecordJudges
                   ? (r.panel - 1) * kRecordJudges + r.judge - 1
                   : -1;
    // Panel score 2 gives 18 + 1 = 19.
    if (r.what == "Panel score")
        return r.panel >= 1 && r.panel <= kRecordPanels ? kPanelScoreField + r.panel - 1 : -1;
    if (r.what == "Technical penalty")
        return kTechPenaltyField;
    if (r.what == "Time penalty")
        return kTimePenaltyField;
    if (r.what == "Team penalty")
        return kTeamPenaltyField;
    if (r.what == "Figures score")
        return kFiguresField;
    if (r.what == "Team bonus")
        return kTeamBonusField;
    return -1;
}

std::string fieldName(int field)
{
    // The mark index is decoded back: field 11 gives 11 / 9 + 1 = panel 2 and 11 % 9 + 1 = judge
    // 3.
    if (field < kMarkFields)
        return "Mark, panel " + std::to_string(field / kRecordJudges + 1) + ", judge " +
               std::to_string(field % kRecordJudges + 1);
    switch (field) {
    case kPanelScoreField:
        return "Panel score 1";
    case kPanelScoreField + 1:
        return "Panel score 2";
    case kTechPenaltyField:
        return "Technical penalty";
    case kTimePenaltyField:
        return "Time penalty";
    case kTeamPenaltyField:
        return "Team penalty";
    case kFiguresField:
        return "Figures score";
    // Every index not named above reaches this default.
    default:
        return "Team bonus";
    }
}

double unrecordedValue(int field)
{
    // A mark uses -1 for "no mark" because 0 is a real mark; every other field starts at 0.
    return field < kMarkFields ? -1.0 : 0.0;
}

ValueKind kindOf(int field)
{
    if (field < kMarkFields)
        return ValueKind::Mark;
    if (field == kTechPenaltyField || field == kTimePenaltyField || field == kTeamPenaltyField)
        return ValueKind::Penalty;
    if (field == kTeamBonusField)
        return ValueKind::Bonus;
    return ValueKind::Score;
}

std::string shownText(ValueKind kind, double value)
{
    switch (kind) {
    case ValueKind::Mark:
        // A missing mark (-1) prints as empty text. A score prints with three decimals, so
        // 35.833333333333336 shows as "35.833".
        return value < 0.0 ? std::string() : printed("%.1f", value);
    case ValueKind::Penalty:
        return printed("%.1f", value);
    case ValueKind::Bonus:
        return printed("%.2f", value);
    case ValueKind::Score:
        break;
    }
    return printed("%.3f", value);
}

std::string recordedText(ValueKind kind, double value)
{
    const std::string shown = shownText(kind, value);
    double back = 0.0;
    // For a mark of 7.5 the shown "7.5" reads back as 7.5 and is kept. A score of
    // 35.833333333333336 shows as "35.833", which reads back as a different number, so it falls
    // through to the text below.
    if (shown.empty() || (readNumber(shown, back) && back == value))
        return shown;
    char digits[64];
    // to_chars with no format or precision writes the shortest text that reads back as the same
    // double.
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, end.ptr);
}

std::string shownValue(const AuditRecord& r, const std::string& text)
{
    static const char* const kValues[] = {"Mark",         "Panel score",  "Technical penalty",
                                          "Time penalty", "Team penalty", "Figures score",
                                          "Team bonus",   "Accept"};
    // Only texts of the listed kinds, and only texts that are wholly numeric, are reprinted; any
    // other text passes through unchanged.
    if (std::find(std::begin(kValues), std::end(kValues), r.what) == std::end(kValues))
        return text;
    double value = 0.0;
    if (!readNumber(text, value))
        return text;
    return shownText(kindOfWhat(r.what), value);
}

bool storedMatches(ValueKind kind, double stored, const std::string& text, bool exact)
{
    // An empty text means nothing was recorded, and only a mark can match it. An exact record
    // needs exactly -1, while an older one accepts any negative value.
    if (text.empty())
        return kind == ValueKind::Mark && (exact ? stored == -1.0 : stored < 0.0);
    if (!exact)
        return shownText(kind, stored) == text;
    double value = 0.0;
    return readNumber(text, value) && value == stored;
}

} // namespace audit
