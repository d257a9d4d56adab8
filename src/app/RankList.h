#pragma once
// The live overall ranking of the open event: every row of both routines, paired per competitor,
// ordered by overall total, with rank numbers shared by equal totals. The "Rank" page shows it
// and the scoreboard page takes places and the top ten from it. Rebuilt in full on refresh; after
// one row's score changed, only that row is read again and only the records whose place or rank
// can change are touched.

#include "data/Records.h"

#include "scoring/RankTab.h"

#include <memory>
#include <string>
#include <vector>

class CVelADOConnection;

// The ranking as shown: records in order with their rank numbers, and the affiliations their
// names come from. Held once, by the list; the page's model reads the same object.
struct RankTable
{
    std::vector<tagRankRec> records;
    std::vector<int> ranks;
    std::vector<tagAFFILREC> affiliations;

    // AFFIL_LOC of the id, empty when unknown.
    std::string affiliationName(int affilId) const;
};

class RankList
{
public:
    // What the last refresh changed: everything (a new table), or the records from `first` to
    // `last` (display positions) in place, the others untouched.
    struct Change
    {
        bool whole = true;
        int first = 0;
        int last = -1;
    };

    // Reads the event's rows (by last name, first name, affiliation) and its affiliations. A
    // failed read leaves the list empty.
    void refresh(CVelADOConnection& c, int eventId, const tagEventSetup& setup);
    // After a change of one row's scores alone (an Accept): reads that row again and gives the
    // list a full refresh would give, moving only the records between the row's old and new
    // places. Falls back to a full refresh when the row is not the one ranked before (another
    // event or weights, names, age group, figures or draw number changed).
    void refreshRow(CVelADOConnection& c, int eventId, const tagEventSetup& setup, int routine,
                    int drawOrder);
    void clear();

    const std::vector<tagRankRec>& records() const { return m_table->records; }
    const std::vector<int>& ranks() const { return m_table->ranks; }
    const std::vector<tagAFFILREC>& affiliations() const { return m_table->affiliations; }
    // The table itself, for a view that draws it (it stays valid as the list changes).
    std::shared_ptr<const RankTable> table() const { return m_table; }
    const Change& lastChange() const { return m_change; }
    // AFFIL_LOC of the id, empty when unknown.
    std::string affiliationName(int affilId) const { return m_table->affiliationName(affilId); }
    // The rank shown for the first record whose names and affiliation name match exactly
    // (tied competitors share it); -1 when none does.
    int rankOf(const std::string& firstName, const std::string& lastName, int affilId) const;

private:
    // The part that the row at (routine, drawOrder) fills, or null.
    scoring::RankPart* partOf(int routine, int drawOrder);
    // Moves the records whose place changed after the total of the record built `built`-th
    // changed, and renumbers the ranks that can change. Returns the positions touched.
    Change reorder(int built);

    std::shared_ptr<RankTable> m_table = std::make_shared<RankTable>();
    Change m_change;
    int m_eventId = -1;
    int m_figuresPct = 0;
    int m_techPct = 0;
    int m_freePct = 0;
    // Per built record (the order before sorting, which the exchange loop starts from): its
    // total and its place in m_table->records; and for each place the record there.
    std::vector<double> m_totals;
    std::vector<int> m_placeOf;
    std::vector<std::size_t> m_builtAt;
    // Per routine, by DRAW_ORDER: the part each row fills.
    std::vector<scoring::RankPart> m_parts[2];
};
