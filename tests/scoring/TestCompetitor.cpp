/*
 * Checks that sameCompetitor and the CompetitorId built by competitorOf agree on when two rows are
 * one competitor: first name, last name and affiliation id must all match exactly, with no case
 * folding or trimming of blanks. Each row compares one fixed draw row against a variant, both as a
 * draw row and as a rank record.
 */
#include "scoring/Competitor.h"

#include "support/TableName.h"

#include <unordered_set>

using namespace scoring;

namespace {

// Builds a draw row with only the three identity fields set; its other fields keep tagDRAWREC's
// defaults.
tagDRAWREC row(const char* first, const char* last, int affil)
{
    tagDRAWREC r;
    r.firstName = first;
    r.lastName = last;
    r.affilId = affil;
    return r;
}

struct IdentityCase
{
    std::string name;
    tagDRAWREC other;
    bool same;
};
void PrintTo(const IdentityCase& c, std::ostream* os)
{
    *os << c.name;
}

class Identity : public testing::TestWithParam<IdentityCase>
{
};

// Every place that matches a competitor's rows (pairing, lookups, the scoreboard's draw numbers)
// agrees, because each compares this way: exactly, all three fields.
TEST_P(Identity, AllThreeFieldsExactly)
{
    const tagDRAWREC anna = row("Anna", "Lee", 3);
    // The variant's fields are copied into a rank record to check the overload that compares a
    // draw row with a rank record.
    tagRankRec record;
    record.firstName = GetParam().other.firstName;
    record.lastName = GetParam().other.lastName;
    record.affilId = GetParam().other.affilId;
    EXPECT_EQ(sameCompetitor(anna, GetParam().other), GetParam().same);
    EXPECT_EQ(sameCompetitor(anna, record), GetParam().same);
    // A set hashed by CompetitorIdHash finds the variant only when the ids are equal, so hashing
    // and equality follow the same rule as sameCompetitor.
    const std::unordered_set<CompetitorId, CompetitorIdHash> seen{competitorOf(anna)};
    EXPECT_EQ(seen.count(competitorOf(GetParam().other)) == 1, GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Identity,
    testing::Values(IdentityCase{"same", row("Anna", "Lee", 3), true},
                    IdentityCase{"first_name_case", row("anna", "Lee", 3), false},
                    IdentityCase{"last_name_differs", row("Anna", "Li", 3), false},
                    IdentityCase{"trailing_blank", row("Anna ", "Lee", 3), false},
                    IdentityCase{"other_affiliation", row("Anna", "Lee", 4), false},
                    IdentityCase{"names_swapped", row("Lee", "Anna", 3), false}),
    TableName());

} // namespace
