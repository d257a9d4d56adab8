#pragma once
// The rows of the "Event Order" list: one per entry of the open event and routine, in
// DRAW_ORDER order, with the routine's panel headings. The entry being scored (STATUS 1) is
// black on yellow, or on green while its scoring is open.

#include "controls/GridTableModel.h"
#include "data/Records.h"

#include <QString>

#include <vector>

namespace events {

class EventOrderModel : public controls::GridTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        kHiddenColumn, // empty, width 0
        kDrawNumberColumn,
        kFirstNameColumn,
        kLastNameColumn,
        kAffiliationColumn,
        kAgeGroupColumn,
        kPanel1Column,
        kPanel2Column,
        kPenaltiesColumn,
        kTotalColumn
    };

    explicit EventOrderModel(QObject* parent = nullptr);

    // The list's headings for routine 0 (technical) or 1 (free).
    static QStringList headers(int routine);

    // Refills the list in one reset: affiliation names from `affiliations` (empty when the id
    // has none). Returns the index of the entry being scored, -1 when there is none.
    int load(const std::vector<tagDRAWREC>& rows, const std::vector<tagAFFILREC>& affiliations,
             int routine);
    // Redraws the entry at `index` from its stored row, in place; `affiliation` is its team's
    // name. Keeps which entries are being scored up to date.
    void updateRow(int index, const tagDRAWREC& row, const QString& affiliation);
    // Puts a new entry at `index` in place; the entries after it move down one row, one place
    // later in the draw order.
    void insertEntry(int index, const tagDRAWREC& row, const QString& affiliation);
    // Takes the entry at `index` out in place; the entries after it move up one row and place.
    void removeEntry(int index);
    // The index of the first entry being scored, -1 when there is none.
    int currentIndex() const { return m_currentRows.empty() ? -1 : m_currentRows.front(); }
    const std::vector<int>& currentRows() const { return m_currentRows; }
    // Empties the list, keeping the routine's headings.
    void clear(int routine);
    // Recolours the entry being scored: green while its scoring is open, yellow otherwise.
    void setScoringOpen(bool open);
    bool scoringOpen() const { return m_scoringOpen; }

private:
    QColor currentColour() const;
    controls::GridRow gridRow(const tagDRAWREC& r, const QString& affiliation) const;

    bool m_scoringOpen = false;
    std::vector<int> m_currentRows; // rows with STATUS 1
};

} // namespace events
