#pragma once
// The live overall ranking of the open event: every row of both routines, paired per competitor,
// ordered by overall total, with rank numbers shared by equal totals. The "Rank" page shows it
// and the scoreboard page takes places and the top ten from it. Rebuilt in full on refresh.

#include "data/Records.h"

#include <string>
#include <vector>

class CVelADOConnection;

class RankList
{
public:
    // Reads the event's rows (by last name, first name, affiliation) and its affiliations. A
    // failed read leaves the list empty.
    void refresh(CVelADOConnection& c, int eventId, const tagEventSetup& setup);
    void clear();

    const std::vector<tagRankRec>& records() const { return m_records; }
    const std::vector<int>& ranks() const { return m_ranks; }
    const std::vector<tagAFFILREC>& affiliations() const { return m_affiliations; }
    // AFFIL_LOC of the id, empty when unknown.
    std::string affiliationName(int affilId) const;
    // The rank shown for the first record whose names and affiliation name match exactly
    // (tied competitors share it); -1 when none does.
    int rankOf(const std::string& firstName, const std::string& lastName, int affilId) const;

private:
    std::vector<tagRankRec> m_records;
    std::vector<int> m_ranks;
    std::vector<tagAFFILREC> m_affiliations;
};
