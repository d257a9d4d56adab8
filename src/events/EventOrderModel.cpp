/*
 * Serves the Event Order list from one vector of stored draw rows and a sorted list of the indexes
 * of rows with STATUS 1. load replaces everything in one model reset. updateRow, insertEntry and
 * removeEntry change one row in place and keep the index list and the later rows' DRAW_ORDER in
 * step, so the view keeps its selection. Cell text, colours and alignment are worked out in data
 * on each request. setScoringOpen asks again only for the current rows' colours.
 */
#include "events/EventOrderModel.h"

#include "scoring/Numbers.h"
#include "scoring/RoutineScore.h"

#include <algorithm>

namespace events {

namespace {

QString fixed(double value, int precision)
{
    return QString::fromStdString(scoring::formatFixed(value, 0, precision));
}

// A stored row's total as the list shows it: the bonus counts once a panel has a score.
double listedTotal(const tagDRAWREC& r)
{
    return r.technical != 0.0 || r.artistic != 0.0 ? scoring::ComputeRoutineResult(r)
                                                   : scoring::routineBase(r);
}

// The draw number and every column from the first panel on (both panels, penalties, total) hold
// numbers and align right; names, team and age group align left.
bool rightAligned(int column)
{
    return column == EventOrderModel::kDrawNumberColumn || column >= EventOrderModel::kPanel1Column;
}

} // namespace

EventOrderModel::EventOrderModel(QObject* parent)
    : QAbstractTableModel(parent), m_headers(headers(kTechRoutine))
{
}

QStringList EventOrderModel::headers(int routine)
{
    // Any routine other than kFreeRoutine, the technical one included, gets the technical
    // headings; the first two headings stay blank, for the hidden column and the draw number.
    const bool free = routine == kFreeRoutine;
    return {QString(),
            QString(),
            tr("First Name"),
            tr("Last Name"),
            tr("Affiliation"),
            tr("Age Group"),
            free ? tr("Technical Merit") : tr("Execution"),
            free ? tr("Artistic Impression") : tr("Overall Impression"),
            tr("Penalties"),
            tr("Total")};
}

void EventOrderModel::retranslate()
{
    m_headers = headers(m_routine);
    // Headings are not part of the rows, so a language change announces them on their own, over
    // every column.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

int EventOrderModel::load(std::vector<tagDRAWREC> rows, Teams teams, int routine)
{
    beginResetModel();
    m_entries = std::move(rows);
    m_teams = std::move(teams);
    m_routine = routine;
    m_headers = headers(routine);
    // Rebuilt by scanning in row order, so m_currentRows starts sorted ascending; the in-place
    // edits below rely on that order for lower_bound.
    m_currentRows.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].status == 1)
            m_currentRows.push_back(static_cast<int>(i));
    endResetModel();
    // Sent after the reset because the routine, and with it the panel headings, may have changed.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
    return currentIndex();
}

QString EventOrderModel::text(const tagDRAWREC& r, int column) const
{
    // An entry not scored yet shows blanks where it has nothing, not 0.000 as if scored.
    const bool scored = scoring::isRoutineScored(r.technical, r.artistic);
    // Blanks a zero value only while the entry is unscored; once it is scored, a zero panel or
    // zero penalties show as their formatted number.
    auto shown = [scored](double value, int precision) {
        return !scored && value == 0.0 ? QString() : fixed(value, precision);
    };
    switch (column) {
    case kDrawNumberColumn:
        return QString::number(r.drawNumber);
    case kFirstNameColumn:
        return QString::fromStdString(r.firstName);
    case kLastNameColumn:
        return QString::fromStdString(r.lastName);
    case kAffiliationColumn: {
        // An AFFIL_ID not among the team names, for instance a team added since setTeams last ran,
        // shows an empty cell.
        const auto team = m_teams.find(r.affilId);
        return team == m_teams.end() ? QString() : team->second;
    }
    case kAgeGroupColumn:
        return QString::fromStdString(r.ageGroup);
    case kPanel1Column:
        return shown(r.technical, 3);
    case kPanel2Column:
        return shown(r.artistic, 3);
    case kPenaltiesColumn:
        // The three kinds of penalty are summed into one column, shown to one decimal.
        return shown(r.timePenalties + r.techPenalties + r.teamPenalties, 1);
    case kTotalColumn:
        return shown(listedTotal(r), 3);
    default:
        return QString();
    }
}

void EventOrderModel::updateRow(int index, tagDRAWREC row)
{
    if (index < 0 || index >= rowCount())
        return;
    // m_currentRows is sorted, so lower_bound finds either this index or the place it would go.
    const auto at = std::lower_bound(m_currentRows.begin(), m_currentRows.end(), index);
    const bool listed = at != m_currentRows.end() && *at == index;
    // A row that gains STATUS 1 joins the current rows at its sorted place, and a row that loses
    // it is dropped; an unchanged status leaves the list alone.
    if (row.status == 1 && !listed)
        m_currentRows.insert(at, index);
    else if (row.status != 1 && listed)
        m_currentRows.erase(at);
    m_entries[static_cast<std::size_t>(index)] = std::move(row);
    emit dataChanged(this->index(index, 0), this->index(index, kColumnCount - 1));
}

void EventOrderModel::insertEntry(int index, tagDRAWREC row)
{
    if (index < 0 || index > rowCount())
        return;
    const auto at = std::lower_bound(m_currentRows.begin(), m_currentRows.end(), index);
    // Current rows at or after the insertion point move down one before the new index goes in. For
    // example, {2, 5} with an insert at 2 becomes {3, 6}, and then {2, 3, 6} if the new row has
    // STATUS 1.
    for (auto it = at; it != m_currentRows.end(); ++it)
        ++*it;
    if (row.status == 1)
        m_currentRows.insert(at, index);
    beginInsertRows({}, index, index);
    m_entries.insert(m_entries.begin() + index, std::move(row));
    // The list is gapless by DRAW_ORDER: the rows after the new one are one place later.
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < m_entries.size(); ++i)
        ++m_entries[i].drawOrder;
    endInsertRows();
    // The later rows' DRAW_ORDER changed, and the user role holds it, so only that role is
    // announced, and only when rows follow the new one.
    if (index + 1 < rowCount())
        emit dataChanged(this->index(index + 1, 0), this->index(rowCount() - 1, 0), {Qt::UserRole});
}

void EventOrderModel::removeEntry(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    auto at = std::lower_bound(m_currentRows.begin(), m_currentRows.end(), index);
    // erase returns the element after the removed index, so the decrement starts right after it;
    // {2, 5} with index 2 removed becomes {4}.
    if (at != m_currentRows.end() && *at == index)
        at = m_currentRows.erase(at);
    for (auto it = at; it != m_currentRows.end(); ++it)
        --*it;
    beginRemoveRows({}, index, index);
    m_entries.erase(m_entries.begin() + index);
    // The rows after the removed one each take one place earlier, so DRAW_ORDER stays gapless.
    for (std::size_t i = static_cast<std::size_t>(index); i < m_entries.size(); ++i)
        --m_entries[i].drawOrder;
    endRemoveRows();
    if (index < rowCount())
        emit dataChanged(this->index(index, 0), this->index(rowCount() - 1, 0), {Qt::UserRole});
}

void EventOrderModel::clear(int routine)
{
    // Loading nothing empties the rows, the team names and the current rows, and still installs
    // the routine's headings.
    load({}, {}, routine);
}

void EventOrderModel::setScoringOpen(bool open)
{
    m_scoringOpen = open;
    // Only STATUS 1 rows have colours, so only they are redrawn, and only for the two colour
    // roles.
    for (int row : m_currentRows)
        emit dataChanged(index(row, 0), index(row, kColumnCount - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

QColor EventOrderModel::currentColour() const
{
    return m_scoringOpen ? QColor(Qt::green) : QColor(Qt::yellow);
}

QVariant EventOrderModel::rowValue(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // The same value data gives for the user role, without building an index.
    return m_entries[static_cast<std::size_t>(row)].drawOrder;
}

int EventOrderModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int EventOrderModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant EventOrderModel::data(const QModelIndex& index, int role) const
{
    // Refuses an index from another model, or one out of range, before any row is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const tagDRAWREC& r = m_entries[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(r, index.column());
    case Qt::BackgroundRole:
        // Only STATUS 1 rows get a background and black text; other rows return nothing and keep
        // the view's own colours.
        return r.status == 1 ? QVariant(currentColour()) : QVariant();
    case Qt::ForegroundRole:
        return r.status == 1 ? QVariant(QColor(Qt::black)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (rightAligned(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::UserRole:
        return r.drawOrder;
    default:
        return {};
    }
}

QVariant EventOrderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The header answers a tooltip request with the column's text.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_headers.value(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (rightAligned(section) ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

Qt::ItemFlags EventOrderModel::flags(const QModelIndex& index) const
{
    // Rows are selected, never edited in place here.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace events
