/*
 * Keeps header texts, rows and per-column alignment flags in plain containers and serves them to
 * views through QAbstractTableModel. Whole refills go through begin/endResetModel. Single-row
 * edits go through dataChanged or the insert/remove notifications, so attached views follow
 * without a reset. The column count is the length of the header list, whatever the length of a
 * row's cell list.
 */
#include "controls/GridTableModel.h"

namespace controls {

void GridTableModel::setContents(const QStringList& headers, std::vector<GridRow> rows)
{
    beginResetModel();
    m_headers = headers;
    m_rows = std::move(rows);
    endResetModel();
}

// The headers are kept, so the column count stays the same; rows with fewer cells read empty in
// the missing columns.
void GridTableModel::setRows(std::vector<GridRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void GridTableModel::setRowColors(int row, const QColor& background, const QColor& foreground)
{
    if (row < 0 || row >= rowCount())
        return;
    GridRow& r = m_rows[static_cast<size_t>(row)];
    r.background = background;
    r.foreground = foreground;
    // With no headers there is no valid index to name, so no signal is sent.
    if (columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

void GridTableModel::setRow(int row, GridRow contents)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rows[static_cast<size_t>(row)] = std::move(contents);
    // No role list is given, so views treat every role of the row as changed.
    if (columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void GridTableModel::insertGridRow(int row, GridRow contents)
{
    // row == rowCount() is accepted and appends; any place past that is ignored.
    if (row < 0 || row > rowCount())
        return;
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, std::move(contents));
    endInsertRows();
}

void GridTableModel::removeGridRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void GridTableModel::setCellText(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    QStringList& cells = m_rows[static_cast<size_t>(row)].cells;
    // Pads a short cell list with empty strings so cells[column] exists; e.g. a row holding 1
    // cell, written at column 3, grows to 4 cells.
    while (cells.size() <= column)
        cells << QString();
    cells[column] = text;
    emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

void GridTableModel::setRightAligned(int column, bool right)
{
    if (column < 0)
        return;
    // Columns past the vector's end grow it with false (left) entries; e.g. setRightAligned(4,
    // true) on an empty vector makes five entries, only index 4 true.
    if (static_cast<size_t>(column) >= m_rightAligned.size())
        m_rightAligned.resize(static_cast<size_t>(column) + 1, false);
    m_rightAligned[static_cast<size_t>(column)] = right;
}

QVariant GridTableModel::alignment(int column) const
{
    // A negative column cast to size_t becomes very large, fails the size test and reads as
    // left-aligned.
    const auto c = static_cast<size_t>(column);
    const bool right = c < m_rightAligned.size() && m_rightAligned[c];
    // Every alignment includes AlignVCenter, for cells and headings alike.
    return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
}

const GridRow* GridTableModel::rowAt(int row) const
{
    return row >= 0 && row < rowCount() ? &m_rows[static_cast<size_t>(row)] : nullptr;
}

QVariant GridTableModel::rowValue(int row) const
{
    const GridRow* r = rowAt(row);
    return r ? r->value : QVariant();
}

int GridTableModel::rowCount(const QModelIndex& parent) const
{
    // The model is flat: any valid parent has no rows or columns.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GridTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const
{
    // checkIndex rejects indices of other models, out-of-range rows and child indices, so the row
    // lookup below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const GridRow& r = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // QStringList::value returns an empty string for a column past the row's cell list.
        return r.cells.value(index.column());
    case Qt::BackgroundRole:
        // An invalid colour gives an empty QVariant, which GridCellDelegate reads as the row
        // having no colours of its own.
        return r.background.isValid() ? QVariant(r.background) : QVariant();
    case Qt::ForegroundRole:
        return r.foreground.isValid() ? QVariant(r.foreground) : QVariant();
    case Qt::TextAlignmentRole:
        return alignment(index.column());
    case Qt::UserRole:
        return r.value;
    default:
        return {};
    }
}

void GridTableModel::setHeaderTexts(const QStringList& headers)
{
    // A list of another length is dropped silently and the old headers stay.
    if (headers.size() != m_headers.size())
        return;
    m_headers = headers;
    if (!m_headers.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(m_headers.size()) - 1);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections are answered by the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    // The header answers a tooltip request with the column's text.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_headers.at(section);
    if (role == Qt::TextAlignmentRole)
        return alignment(section);
    return {};
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const
{
    // Cells are edited by the grid's own in-place editors, never by the view's.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace controls
