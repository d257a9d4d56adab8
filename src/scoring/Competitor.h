#pragma once
// Competitor identity within an event: first name, last name and AFFIL_ID, compared exactly
// (letter case counts). A competitor's technical and free rows, its rank record and its
// scoreboard lines are matched by it and by nothing else.

#include "data/Records.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace scoring {

// Views into a record; valid while the record lives and is not changed.
struct CompetitorId
{
    std::string_view firstName;
    std::string_view lastName;
    int affilId = -1;

    bool operator==(const CompetitorId& other) const
    {
        return affilId == other.affilId && firstName == other.firstName &&
               lastName == other.lastName;
    }
    bool operator!=(const CompetitorId& other) const { return !(*this == other); }
};

struct CompetitorIdHash
{
    std::size_t operator()(const CompetitorId& id) const
    {
        const std::hash<std::string_view> text;
        const std::size_t h = text(id.firstName) * 31 + text(id.lastName);
        return h * 31 + std::hash<int>()(id.affilId);
    }
};

inline CompetitorId competitorOf(const tagDRAWREC& row)
{
    return {row.firstName, row.lastName, row.affilId};
}

inline CompetitorId competitorOf(const tagRankRec& record)
{
    return {record.firstName, record.lastName, record.affilId};
}

// Works across record kinds: a draw row against a rank record, for instance.
template <typename A, typename B> bool sameCompetitor(const A& a, const B& b)
{
    return competitorOf(a) == competitorOf(b);
}

} // namespace scoring
