// Edit Names' duplicate check on a real meet file: renaming a person on both routines' rows is
// refused only when a routine would then hold the same person twice.
#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "events/RenameCheck.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct RenameCase
{
    const char* name;
    const char* fromLast;
    const char* toLast;
    const char* toTeam; // "" for a team the meet does not know
    bool duplicate;
};

// Technical: A, B; free: A, C; all of "Sharks". "Other Club" holds no entry.
class RenameChecks : public testing::TestWithParam<RenameCase>
{
protected:
    void SetUp() override
    {
        tagEventSetup setup;
        setup.title = "Solo";
        ASSERT_TRUE(data::createEvent(db.conn(), setup, eventId));
        ASSERT_TRUE(data::addAffiliation(db.conn(), "Sharks", "SH", sharks));
        int other = -1;
        ASSERT_TRUE(data::addAffiliation(db.conn(), "Other Club", "OC", other));
        add(kTechRoutine, {"A", "B"});
        add(kFreeRoutine, {"A", "C"});
    }
    void add(int routine, std::initializer_list<const char*> lastNames)
    {
        int order = 0;
        for (const char* last : lastNames) {
            tagDRAWREC r;
            r.drawOrder = ++order;
            r.lastName = last;
            r.firstName = "Ann";
            r.affilId = sharks;
            ASSERT_TRUE(data::insertDrawRec(db.conn(), eventId, routine, r));
        }
    }
    TempDatabase db;
    int eventId = -1;
    int sharks = -1;
};

TEST_P(RenameChecks, RefusesOnlyWhatLeavesAPersonTwiceInARoutine)
{
    const RenameCase& p = GetParam();
    const std::string team = p.toTeam;
    const data::Person from{"Ann", p.fromLast, sharks};
    const data::Person to{"Ann", p.toLast,
                          team.empty() ? -1 : data::findAffiliation(db.conn(), team)};
    EXPECT_EQ(renameMakesDuplicate(db.conn(), eventId, from, to), p.duplicate);
}

INSTANTIATE_TEST_SUITE_P(
    Renames, RenameChecks,
    testing::Values(RenameCase{"OntoAnotherEntryOfTheRoutine", "A", "B", "Sharks", true},
                    RenameCase{"OntoAnEntryOfTheOtherRoutineOnly", "A", "C", "Sharks", true},
                    RenameCase{"WhoSwimsOneRoutineOntoTheOthers", "B", "C", "Sharks", false},
                    RenameCase{"LetterCaseFix", "A", "a", "Sharks", false},
                    RenameCase{"CaseFoldedOntoAnother", "A", "b", "Sharks", true},
                    RenameCase{"SameNameOtherTeam", "A", "B", "Other Club", false},
                    RenameCase{"TeamNotInTheMeet", "A", "B", "", false},
                    RenameCase{"NewName", "A", "Z", "Sharks", false}),
    [](const testing::TestParamInfo<RenameCase>& i) { return std::string(i.param.name); });

} // namespace
