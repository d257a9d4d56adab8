/*
 * Presents the rank list's shared table as a ten-column Qt table model and builds each cell's text
 * only when a view asks for it. fill() compares the list's last change with the row count the
 * views were last told. It sends the matching move, insert or remove notice, or falls back to a
 * full reset when the change is whole, the table object differs or the counts disagree. data() and
 * text() read m_table directly, and rowCount() reports zero until the first fill(). Headings come
 * from a table of translatable literals, which retranslate() makes the views ask for again.
 */
#include "app/RankModel.h"

#include "app/RankList.h"

#include "scoring/MarkText.h"
#include "scoring/RankTab.h"
#include <algorithm>

namespace {

// Indexed by the Column enum: the hidden and rank columns have empty headings, so headerData()
// gives them no text; the rest are translated when asked for.
const char* const kHeaders[RankModel::kColumnCount] = {
    "",
    "",
    QT_TRANSLATE_NOOP("RankModel", "First Name"),
    QT_TRANSLATE_NOOP("RankModel", "Last Name"),
    QT_TRANSLATE_NOOP("RankModel", "Affiliation"),
    QT_TRANSLATE_NOOP("RankModel", "Age Group"),
    QT_TRANSLATE_NOOP("RankModel", "Figures"),
    QT_TRANSLATE_NOOP("RankModel", "Technical"),
    QT_TRANSLATE_NOOP("RankModel", "Free"),
    QT_TRANSLATE_NOOP("RankModel", "Total Score")};

QString score(double value)
{
    return QString::fromStdString(scoring::FormatScore(value));
}

QVariant alignment(int column)
{
    // Figures and every column after it (the four score columns) are centred; the rank, names,
    // affiliation and age group stay left and vertically centred.
    if (column >= RankModel::kFiguresColumn)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignLeft);
}

} // namespace

RankModel::RankModel(QObject* parent) : QAbstractTableModel(parent) {}

RankModel::~RankModel() = default;

void RankModel::fill(const RankList& ranks)
{
    const RankList::Change& change = ranks.lastChange();
    // Compared by pointer below: a different table object can't be described as a row change.
    const std::shared_ptr<const RankTable> table = ranks.table();
    const int rows = static_cast<int>(table->size());
    // The new table and count are stored between begin and end, so views never see them half set.
    const auto reset = [&] {
        beginResetModel();
        m_table = table;
        m_rows = rows;
        endResetModel();
    };
    if (change.whole || table != m_table)
        return reset();
    // The table is already what it will show: the rows are told to move, come or go, then the
    // places whose numbers or order changed are redrawn.
    switch (change.kind) {
    case RankList::Change::Moved:
        // A move keeps the row count, and both ends must lie within the rows the views already
        // have.
        if (change.from < 0 || change.to < 0 || change.from >= m_rows || change.to >= m_rows ||
            rows != m_rows)
            return reset();
        if (change.from != change.to) {
            // Qt's destination is the row the moved one goes before, in the old numbering, so a
            // downward move adds one: moving row 2 to 5 passes 6, moving 5 to 2 passes 2. Qt
            // refuses a move onto the row itself, hence the from != to test.
            beginMoveRows({}, change.from, change.from, {},
                          change.to > change.from ? change.to + 1 : change.to);
            endMoveRows();
        }
        break;
    case RankList::Change::Added:
        // The new row may land just past the end (to == m_rows), and the table must have exactly
        // one row more.
        if (change.to < 0 || change.to > m_rows || rows != m_rows + 1)
            return reset();
        beginInsertRows({}, change.to, change.to);
        // Set between begin and end, so rowCount() gives the old count before the notice and the
        // new one after.
        m_rows = rows;
        endInsertRows();
        break;
    case RankList::Change::Removed:
        // The removed row must have existed, and the table must have exactly one row fewer.
        if (change.from < 0 || change.from >= m_rows || rows != m_rows - 1)
            return reset();
        beginRemoveRows({}, change.from, change.from);
        m_rows = rows;
        endRemoveRows();
        break;
    case RankList::Change::InPlace:
        if (rows != m_rows)
            return reset();
        break;
    }
    // The redrawn span is clipped to rows that exist: first -1 and last 10 with 8 rows redraws
    // rows 0 to 7; an empty span (first > last) redraws nothing.
    const int first = std::max(0, change.first);
    const int last = std::min(change.last, m_rows - 1);
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, kColumnCount - 1));
}

int RankModel::rowCount(const QModelIndex& parent) const
{
    // Flat table: any valid parent has no children.
    return parent.isValid() || !m_table ? 0 : m_rows;
}

int RankModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QString RankModel::text(int row, int column) const
{
    // Called only from data(), whose index check keeps row within rowCount().
    const tagRankRec& r = m_table->at(static_cast<std::size_t>(row));
    switch (column) {
    case kRankColumn:
        // The rank comes from the table's ranks array at the same row, not from the record.
        return QString::number(m_table->ranks[static_cast<std::size_t>(row)]);
    case kFirstNameColumn:
        return QString::fromStdString(r.firstName);
    case kLastNameColumn:
        return QString::fromStdString(r.lastName);
    case kAffiliationColumn:
        // The record holds only an affiliation id; the table resolves its name.
        return QString::fromStdString(m_table->affiliationName(r.affilId));
    case kAgeGroupColumn:
        return QString::fromStdString(r.ageGroup);
    case kFiguresColumn:
        return score(r.figures);
    case kTechnicalColumn:
        return score(r.technical);
    case kFreeColumn:
        return score(r.free);
    case kTotalColumn:
        // The total is not stored; it is computed from the record each time.
        return score(scoring::rankTotal(r));
    default:
        return QString();
    }
}

QVariant RankModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes of other models, rows or columns out of range, and child indexes.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return alignment(index.column());
    case Qt::UserRole:
        return index.row();
    // A number rather than text, so totals can be compared exactly.
    case kTotalRole:
        return scoring::rankTotal(m_table->at(static_cast<std::size_t>(index.row())));
    default:
        return {};
    }
}

QVariant RankModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections out of range get the base class's default.
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The header answers a tooltip request with the column's text.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return *kHeaders[section] ? tr(kHeaders[section]) : QString();
    // Headings are left-aligned even over the centred score columns.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignLeft);
    return {};
}

void RankModel::retranslate()
{
    // Covers every column; headerData() calls tr() on each request, so views repainting the
    // headings pick up the new language.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

Qt::ItemFlags RankModel::flags(const QModelIndex& index) const
{
    // Rows are selected, never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
