#pragma once
// The live overall ranking of the open event: every row of both routines, paired per competitor,
// ordered by overall total, with rank numbers shared by equal totals. The "Rank" page shows it
// and the scoreboard page takes places and the top ten from it. Rebuilt in full on refresh; after
// one row changed (its scores, or an entry added, removed or moved), only that row is read again
// and the records move by a search, never a new sort (scoring::ExchangeRanking); a change it
// cannot follow exactly falls back to the full refresh.

#include "data/Records.h"

#include "scoring/ExchangeRanking.h"
#include "scoring/RankTab.h"

#include <memory>
#include <string>
#include <vector>

class CVelADOConnection;

// The ranking as shown: the records as built (in the order the ranking reads the rows), the
// order they are shown in, the rank number of each place, and the affiliations their names come
// from. Held once, by the list; the page's model reads the same object.
struct RankTable
{
    std::vector<tagRankRec> built;
    std::vector<std::size_t> order; // place -> index in `built`
    std::vector<int> ranks;         // by place
    std::vector<tagAFFILREC> affiliations;

    std::size_t size() const { return order.size(); }
    // The record shown at `place`.
    const tagRankRec& at(std::size_t place) const { return built[order[place]]; }
    // AFFIL_LOC of the id, empty when unknown.
    std::string affiliationName(int affilId) const;
};

// The records of a table in the order shown, as a sequence.
class RankRecords
{
public:
    explicit RankRecords(const RankTable& table) : m_table(&table) {}
    std::size_t size() const { return m_table->size(); }
    bool empty() const { return m_table->order.empty(); }
    const tagRankRec& operator[](std::size_t place) const { return m_table->at(place); }

    class Iterator
    {
    public:
        Iterator(const RankTable* table, std::size_t place) : m_table(table), m_place(place) {}
        const tagRankRec& operator*() const { return m_table->at(m_place); }
        const tagRankRec* operator->() const { return &m_table->at(m_place); }
        Iterator& operator++()
        {
            ++m_place;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_place != other.m_place; }
        bool operator==(const Iterator& other) const { return m_place == other.m_place; }

    private:
        const RankTable* m_table;
        std::size_t m_place;
    };
    Iterator begin() const { return {m_table, 0}; }
    Iterator end() const { return {m_table, m_table->size()}; }
    // A copy in the order shown.
    std::vector<tagRankRec> toVector() const
    {
        std::vector<tagRankRec> out;
        out.reserve(size());
        for (const tagRankRec& r : *this)
            out.push_back(r);
        return out;
    }

private:
    const RankTable* m_table;
};

class RankList
{
public:
    // What the last change did to the places: everything (a new table), or the places from
    // `first` to `last` redrawn in place, after, when `kind` says so, one record moved from
    // place `from` to place `to`, added at `to` or removed from `from`.
    struct Change
    {
        enum Kind
        {
            InPlace,
            Moved,
            Added,
            Removed
        };
        bool whole = true;
        int first = 0;
        int last = -1;
        Kind kind = InPlace;
        int from = -1;
        int to = -1;
    };

    // Reads the event's rows (by last name, first name, affiliation) and its affiliations. A
    // failed read leaves the list empty.
    void refresh(CVelADOConnection& c, int eventId, const tagEventSetup& setup);
    // After a change of one row's scores alone (an Accept, a correction): reads that row again
    // and gives the list a full refresh would give. Falls back to a full refresh when the row is
    // not the one ranked before (another event or weights, names, age group, figures or draw
    // number changed).
    void refreshRow(CVelADOConnection& c, int eventId, const tagEventSetup& setup, int routine,
                    int drawOrder);
    // After an entry was inserted at `drawOrder` of `routine` (the rows from there on moved one
    // place down): reads it and ranks it. A competitor the event holds already under the same
    // names (the other routine's row, which the new one pairs with) is ranked by a full refresh.
    void rowInserted(CVelADOConnection& c, int eventId, const tagEventSetup& setup, int routine,
                     int drawOrder);
    // After the entry at `drawOrder` of `routine` was removed (the rows after it moved one place
    // up). The row that gives its record its details is ranked again by a full refresh.
    void rowRemoved(CVelADOConnection& c, int eventId, const tagEventSetup& setup, int routine,
                    int drawOrder);
    // After the entries at `a` and `b` of `routine` exchanged places: the ranking stands, the
    // rows are found at their new places.
    void rowsExchanged(int routine, int a, int b);
    void clear();

    RankRecords records() const { return RankRecords(*m_table); }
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
    // Whether the list follows `eventId` with the weights of `setup`.
    bool follows(int eventId, const tagEventSetup& setup) const;
    // The part that the row at (routine, drawOrder) fills, or null.
    scoring::RankPart* partOf(int routine, int drawOrder);
    // Takes the ranking's change into the table: the order, the rank numbers from the first
    // place that changed, and what the view is told. `item` is the record the change was about
    // (none: -1).
    void apply(const scoring::ExchangeRanking::Change& change, Change::Kind kind, std::size_t item);
    // Every part's record index from `from` on moves by `step` (a record added or taken away).
    void renumberParts(std::size_t from, int step);

    std::shared_ptr<RankTable> m_table = std::make_shared<RankTable>();
    Change m_change;
    int m_eventId = -1;
    int m_figuresPct = 0;
    int m_techPct = 0;
    int m_freePct = 0;
    // Whether rows added one by one can be placed by their names (the rows were read in the
    // order compareRankingKeys gives, each row's draw order within reach).
    bool m_followsRows = false;
    scoring::ExchangeRanking m_ranking; // over the built records' totals
    // Per routine, by DRAW_ORDER: the part each row fills; per built record, its rows.
    std::vector<scoring::RankPart> m_parts[2];
    std::vector<int> m_rowsOf;
};
