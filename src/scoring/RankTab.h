#pragma once
// The live overall ranking of the rank tab, also handed to the scoreboard page.

#include "data/Records.h"

#include "scoring/RoutineScore.h"

#include <vector>

namespace scoring {

// Overall total S = figures + technical + free; it orders, ranks and is shown.
double rankTotal(const tagRankRec& record);

// Builds the rank records of an event from its rows in load order (LNAME, FNAME, AFFIL_ID) and
// returns them ordered by S, highest first, with the exchange sort.
// - A row with empty names and AFFIL_ID -1 is blank and yields nothing.
// - FREEPct or TECHPct of 100: every row is its own record; its part is B, unweighted, without
//   bonus and counted even when not yet scored, in Free when FREEPct is 100, else in Technical.
// - Otherwise a row pairs with the LAST later row of the same first name, last name and AFFIL_ID
//   (exact); each row's part is 0 while TECHNICAL and ARTISTIC are both 0, else
//   (B + TEAM_BONUS) x TECHPct or FREEPct / 100. The record takes names, age group and draw number
//   from the earlier row; the earlier row's routine decides which part is Technical.
// - Figures = FIGURESPct / 100 x FIGURES of that row (a missing score, -1, counts 0).
// - teamBonus is set only in single-routine mode; total carries S.
std::vector<tagRankRec> buildRankRecords(const std::vector<RoutineRow>& rows,
                                         const tagEventSetup& event);

// Where an input row's routine value went in the records built from it.
struct RankPart
{
    int record = -1;     // the record, in the order built; -1 when the row yields nothing
    bool free = false;   // the value is the record's Free part, else its Technical part
    bool source = false; // the record's names, age group, figures and draw number are this row's
};

// The records before they are ordered, with one RankPart per input row. buildRankRecords is
// this followed by the exchange sort over rankTotal.
struct RankBuild
{
    std::vector<tagRankRec> records;
    std::vector<RankPart> parts;
};
RankBuild buildUnorderedRankRecords(const std::vector<RoutineRow>& rows,
                                    const tagEventSetup& event);

// The value a row puts into its record's part: B in single-routine mode, W otherwise.
double rankPartValue(const RoutineRow& row, const tagEventSetup& event);

// Rank numbers of records already in order: position + 1, except that a record whose S equals
// the previous one's exactly takes its number (80.5, 80.5, 79 -> 1, 1, 3).
std::vector<int> sharedRanks(const std::vector<tagRankRec>& ordered);

} // namespace scoring
