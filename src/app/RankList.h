#pragma once
// The live overall ranking of the open event: every row of both routines, paired per competitor,
// ordered by overall total, with rank numbers shared by equal totals. The "Rank" page shows it
// and the scoreboard page takes places and the top ten from it. Rebuilt in full on refresh; after
// one row's score changed, only that row is read again.

#include "data/Records.h"

#include "scoring/RankTab.h"

#include <string>
#include <vector>

class CVelADOConnection;

class RankList
{
public:
    // Reads the event's rows (by last name, first name, affiliation) and its affiliations. A
    // failed read leaves the list empty.
    void refresh(CVelADOConnection& c, int eventId, const tagEventSetup& setup);
    // After a change of one row's scores alone (an Accept): reads that row again and ranks once
    // more from the rows read at the last refresh, the same list a full refresh gives. Falls back
    // to a full refresh when the row is not among them as it was (another event, names changed).
    void refreshRow(CVelADOConnection& c, int eventId, const tagEventSetup& setup, int routine,
                    int drawOrder);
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
    void rank(const tagEventSetup& setup);

    int m_eventId = -1;
    std::vector<scoring::RoutineRow> m_rows; // as read by the last refresh, in its order
    std::vector<tagRankRec> m_records;
    std::vector<int> m_ranks;
    std::vector<tagAFFILREC> m_affiliations;
};
