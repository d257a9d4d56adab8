#pragma once
// The rows of the "Event Order" list: one per entry of the open event and routine, in
// DRAW_ORDER order, with the routine's panel headings. The entry being scored (STATUS 1) is
// black on yellow, or on green while its scoring is open. The model holds the rows as read (the
// list's one copy of them) and makes a cell's text only when it is drawn.

#include "data/Records.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>

#include <unordered_map>
#include <vector>

namespace events {

class EventOrderModel : public QAbstractTableModel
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
        kTotalColumn,
        kColumnCount
    };
    // Team names by AFFIL_ID.
    using Teams = std::unordered_map<int, QString>;

    explicit EventOrderModel(QObject* parent = nullptr);

    // The list's headings for routine 0 (technical) or 1 (free), in the installed language.
    static QStringList headers(int routine);
    // Shows the headings in the language now installed.
    void retranslate();

    // Takes the rows and the team names in one reset. Returns the index of the entry being
    // scored, -1 when there is none.
    int load(std::vector<tagDRAWREC> rows, Teams teams, int routine);
    // The team names read again (a new entry may bring a new team); the rows shown keep theirs
    // until they are redrawn.
    void setTeams(Teams teams) { m_teams = std::move(teams); }
    const Teams& teams() const { return m_teams; }
    // The rows shown, in list order.
    const std::vector<tagDRAWREC>& entries() const { return m_entries; }
    // Redraws the entry at `index` from its stored row, in place. Keeps which entries are being
    // scored up to date.
    void updateRow(int index, tagDRAWREC row);
    // Puts a new entry at `index` in place; the entries after it move down one row, one place
    // later in the draw order.
    void insertEntry(int index, tagDRAWREC row);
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
    // The row's DRAW_ORDER (the list's key for it); invalid for a row that does not exist.
    QVariant rowValue(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display and accessible texts, the current entry's colours, numbers right-aligned; the
    // user role holds the row's DRAW_ORDER.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QColor currentColour() const;
    QString text(const tagDRAWREC& r, int column) const;

    std::vector<tagDRAWREC> m_entries;
    Teams m_teams;
    QStringList m_headers;
    int m_routine = kTechRoutine;
    bool m_scoringOpen = false;
    std::vector<int> m_currentRows; // rows with STATUS 1
};

} // namespace events
