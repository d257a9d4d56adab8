// Replaying the change record over the stored rows: each stored value must be the last one the
// record gives its entry, through moves, renames, removals and entries of the same names.
#include "audit/RecordReplay.h"
#include "audit/RecordValues.h"
#include "data/DrawOrderTable.h"

#include <gtest/gtest.h>

namespace {

using namespace audit;

// A record of `what` for the entry `first last` at `order`, setting `value`.
AuditRecord rec(int id, const std::string& first, const std::string& last, int order,
                const std::string& what, int panel, int judge, const std::string& value)
{
    AuditRecord r;
    r.recordId = id;
    // Every record is for event 1, routine 0, the same pair the test gives its one RoutineRows, so
    // all records fall on the rows under test.
    r.eventId = 1;
    r.routine = 0;
    r.drawOrder = order;
    r.firstName = first;
    r.lastName = last;
    r.what = what;
    r.panel = panel;
    r.judge = judge;
    r.newValue = value;
    return r;
}

tagDRAWREC row(const std::string& first, const std::string& last, int order)
{
    tagDRAWREC r;
    r.firstName = first;
    r.lastName = last;
    r.drawOrder = order;
    return r;
}

// Folds letter case one byte at a time. The cast to unsigned char keeps bytes above 127 from
// reaching std::tolower as negative values, which is undefined. It is passed to replayRecord for
// names, so the record names "ANN" "LEE" find the row "Ann" "Lee".
std::string lower(const std::string& text)
{
    std::string out = text;
    for (char& ch : out)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

struct ReplayCase
{
    const char* name;
    std::vector<AuditRecord> records;
    std::vector<tagDRAWREC> rows;
    std::vector<std::string> mismatches; // "<draw order> <field>"
    // Records from this id on compare exactly, and earlier ones compare as printed. With 2, record
    // 1's "35.833" accepts a stored 35.8333333. With the default 1, a stored 35.8334 differs from
    // the recorded 35.833333333333336.
    int exactFrom = 1;
};

class Replay : public ::testing::TestWithParam<ReplayCase>
{
};

TEST_P(Replay, FindsExactlyTheStoredValuesTheRecordDoesNotGive)
{
    const ReplayCase& c = GetParam();
    std::vector<std::string> found;
    // One routine is built from the case's rows through data::storedEntry. The expected list is
    // compared as a whole, so both the order and the count of mismatches matter.
    RoutineRows routine{1, 0, {}};
    for (const tagDRAWREC& r : c.rows)
        routine.rows.push_back(data::storedEntry(r));
    for (const ReplayMismatch& m : replayRecord(c.records, {routine}, c.exactFrom, &lower))
        found.push_back(std::to_string(m.drawOrder) + " " + m.field);
    EXPECT_EQ(found, c.mismatches);
}

// Takes the row by value and returns the changed copy, so a case can alter annScored() without
// touching another case's row. The captureless lambdas in the table convert to this function
// pointer.
tagDRAWREC with(tagDRAWREC r, void (*set)(tagDRAWREC&))
{
    set(r);
    return r;
}

const std::vector<AuditRecord> kAccepted = {
    rec(1, "Ann", "Lee", 1, "Mark", 1, 1, "8.5"),
    rec(2, "Ann", "Lee", 1, "Panel score", 1, 0, "35.833333333333336")};
// Stores exactly what kAccepted records, so its replay finds nothing. judge(0, 1) holds the
// record's panel 1, judge 1, just as judge(0, 2) holds panel 1, judge 2 in FollowsARename.
tagDRAWREC annScored()
{
    tagDRAWREC r = row("Ann", "Lee", 1);
    r.judge(0, 1) = 8.5;
    r.technical = 35.833333333333336;
    return r;
}

// A mark given at order 2 and then removed is dropped, so a new entry at order 1 storing none is
// no mismatch. When the second Ann Lee moves from 2 to 3, 8.0 belongs at place 1 and 6.0 at place
// 3; swapped values are reported at both places.
INSTANTIATE_TEST_SUITE_P(
    Table, Replay,
    ::testing::Values(
        ReplayCase{"NothingRecordedNothingStored", {}, {row("Ann", "Lee", 1)}, {}},
        ReplayCase{"AcceptedValuesStoredAsRecorded", kAccepted, {annScored()}, {}},
        ReplayCase{"MarkChangedInTheTable",
                   kAccepted,
                   {with(annScored(), [](tagDRAWREC& r) { r.judge(0, 1) = 9.0; })},
                   {"1 Mark, panel 1, judge 1"}},
        ReplayCase{"ScoreChangedBelowWhatThePagesPrint",
                   kAccepted,
                   {with(annScored(), [](tagDRAWREC& r) { r.technical = 35.8334; })},
                   {"1 Panel score 1"}},
        ReplayCase{"OlderRecordsCompareAsPrinted",
                   {rec(1, "Ann", "Lee", 1, "Panel score", 1, 0, "35.833")},
                   {with(row("Ann", "Lee", 1), [](tagDRAWREC& r) { r.technical = 35.8333333; })},
                   {},
                   2},
        ReplayCase{"ValueNeverRecordedButStored",
                   {},
                   {with(row("Ann", "Lee", 1), [](tagDRAWREC& r) { r.figures = 80.0; })},
                   {"1 Figures score"}},
        ReplayCase{"NamesCompareWithoutLetterCase",
                   {rec(1, "ANN", "LEE", 1, "Team bonus", 0, 0, "0.50")},
                   {with(row("Ann", "Lee", 1), [](tagDRAWREC& r) { r.teamBonus = 0.5; })},
                   {}},
        ReplayCase{"FollowsARename",
                   {rec(1, "Ann", "Lee", 1, "Mark", 1, 2, "7.0"),
                    rec(2, "Ann", "Lee", 1, kRenamed, 0, 0, "Ann Lee-Smith")},
                   {with(row("Ann", "Lee-Smith", 1), [](tagDRAWREC& r) { r.judge(0, 2) = 7.0; })},
                   {}},
        ReplayCase{"AnEntryRemovedAndAddedAgainStartsAnew",
                   {rec(1, "Ann", "Lee", 2, "Mark", 1, 1, "8.5"),
                    rec(2, "Ann", "Lee", 2, "Draw order", 0, 0, "removed")},
                   {row("Ann", "Lee", 1)},
                   {}},
        ReplayCase{"SameNamesTwiceToldApartByTheirPlaces",
                   {rec(1, "Ann", "Lee", 1, "Mark", 1, 1, "8.0"),
                    rec(2, "Ann", "Lee", 2, "Mark", 1, 1, "6.0"),
                    rec(3, "Ann", "Lee", 2, "Draw order", 0, 0, "3")},
                   {with(row("Ann", "Lee", 1), [](tagDRAWREC& r) { r.judge(0, 1) = 8.0; }),
                    row("Bo", "Ek", 2),
                    with(row("Ann", "Lee", 3), [](tagDRAWREC& r) { r.judge(0, 1) = 6.0; })},
                   {}},
        ReplayCase{"SameNamesSwappedValuesAreFound",
                   {rec(1, "Ann", "Lee", 1, "Mark", 1, 1, "8.0"),
                    rec(2, "Ann", "Lee", 2, "Mark", 1, 1, "6.0")},
                   {with(row("Ann", "Lee", 1), [](tagDRAWREC& r) { r.judge(0, 1) = 6.0; }),
                    with(row("Ann", "Lee", 2), [](tagDRAWREC& r) { r.judge(0, 1) = 8.0; })},
                   {"1 Mark, panel 1, judge 1", "2 Mark, panel 1, judge 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordValues, RecordedTextReadsBackAsTheSameNumberAndShowsAsPrinted)
{
    // 0.1 + 0.2 is not the double nearest 0.3, so the recorded text must carry enough digits to
    // read back as that very value, and a value 1e-9 away must then no longer match.
    for (const double v : {40.0, 35.833333333333336, 38.125, 0.1 + 0.2, 7.3}) {
        const std::string text = recordedText(ValueKind::Score, v);
        EXPECT_TRUE(storedMatches(ValueKind::Score, v, text, true)) << text;
        EXPECT_FALSE(storedMatches(ValueKind::Score, v + 1e-9, text, true)) << text;
        AuditRecord r;
        r.what = "Panel score";
        EXPECT_EQ(shownValue(r, text), shownText(ValueKind::Score, v));
    }
    // A score is written with three decimals even when whole, a mark with one, and a negative mark
    // gives no text at all.
    EXPECT_EQ(recordedText(ValueKind::Score, 40.0), "40.000");
    EXPECT_EQ(recordedText(ValueKind::Mark, 8.5), "8.5");
    EXPECT_EQ(recordedText(ValueKind::Mark, -1.0), "");
}

} // namespace
