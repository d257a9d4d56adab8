// Which entry each record belongs to: by the names it was written under, through renames.
#include "audit/AuditRecord.h"

#include <gtest/gtest.h>

namespace {

// One case: a test name, records in the order they were written, the entries' current names, and
// the expected entry index for each record, with -1 meaning no entry.
struct OwnerCase
{
    const char* name;
    // Each record as "First|Last" (a mark), or "First|Last>New First|New Last" (a rename).
    std::vector<std::string> records;
    std::vector<audit::EntryNames> entries;
    std::vector<int> owners;
};

// "Ann|Lee" becomes a "Mark" record written under Ann Lee; "Ann|Lee>Anne|Lee" becomes a kRenamed
// record written under the old names, with old and new names in its values.
audit::AuditRecord record(const std::string& text)
{
    const auto names = [](const std::string& t) {
        const size_t bar = t.find('|');
        return audit::EntryNames{t.substr(0, bar), t.substr(bar + 1)};
    };
    audit::AuditRecord r;
    const size_t arrow = text.find('>');
    // For a rename the names before '>' are the ones the record was written under, so they set its
    // own first and last name.
    const audit::EntryNames was = names(text.substr(0, arrow));
    r.firstName = was.firstName;
    r.lastName = was.lastName;
    r.what = "Mark";
    if (arrow != std::string::npos) {
        const audit::EntryNames now = names(text.substr(arrow + 1));
        r.what = audit::kRenamed;
        r.oldValue = audit::namesText(was.firstName, was.lastName);
        r.newValue = audit::namesText(now.firstName, now.lastName);
    }
    return r;
}

class RecordOwners : public testing::TestWithParam<OwnerCase>
{
};

// recordOwners maps each record to the index of the entry in GetParam().entries that owns it, or
// -1.
TEST_P(RecordOwners, FollowTheEntryThroughItsRenames)
{
    std::vector<audit::AuditRecord> records;
    for (const std::string& text : GetParam().records)
        records.push_back(record(text));
    EXPECT_EQ(audit::recordOwners(records, GetParam().entries), GetParam().owners);
}

// In TwoEntriesExchangeTheirNames, entry 1 (now B|Y) was A|X, then T|T, then B|Y, so "A|X",
// "A|X>T|T" and "T|T>B|Y" map to 1, and "B|Y" and "B|Y>A|X" map to entry 0. The last lambda names
// each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordOwners,
    testing::Values(
        OwnerCase{
            "ByTheNamesWritten", {"Ann|Lee", "Bo|Kim"}, {{"Bo", "Kim"}, {"Ann", "Lee"}}, {1, 0}},
        OwnerCase{"OldNamesWithoutARenameAreNobodys", {"Ann|Lee"}, {{"Anne", "Lee"}}, {-1}},
        OwnerCase{"ARenameHandsTheOlderRecordsOn",
                  {"Ann|Lee", "Ann|Lee>Anne|Lee", "Anne|Lee"},
                  {{"Anne", "Lee"}},
                  {0, 0, 0}},
        OwnerCase{"RenamedTwice",
                  {"Ann|Lee", "Ann|Lee>Anne|Lee", "Anne|Lee", "Anne|Lee>Anne|Li"},
                  {{"Anne", "Li"}},
                  {0, 0, 0, 0}},
        OwnerCase{"OldNamesTakenLaterByAnotherEntry",
                  {"Ann|Lee", "Ann|Lee>Anne|Lee", "Ann|Lee"},
                  {{"Anne", "Lee"}, {"Ann", "Lee"}},
                  {0, 0, 1}},
        OwnerCase{"NewNamesBeforeTheRenameWereSomeoneElses",
                  {"Anne|Lee", "Ann|Lee", "Ann|Lee>Anne|Lee"},
                  {{"Anne", "Lee"}},
                  {-1, 0, 0}},
        OwnerCase{"TwoEntriesExchangeTheirNames",
                  {"A|X", "B|Y", "A|X>T|T", "B|Y>A|X", "T|T>B|Y"},
                  {{"A", "X"}, {"B", "Y"}},
                  {1, 0, 1, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
