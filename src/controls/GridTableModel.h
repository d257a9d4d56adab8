#pragma once
// The rows behind a grid list: cell texts, per-row colours and one caller value per row, under
// a row of header texts. The using class fills it; every refill is one model reset, so a view
// never sees a half-filled list.

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace controls {

struct GridRow
{
    QStringList cells; // one text per column; missing cells read empty
    QColor background; // invalid: the view's own colours
    QColor foreground;
    QVariant value; // the caller's key for the row (an id, an order)
};

class GridTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces headers and rows in one reset; the column count is the number of headers.
    void setContents(const QStringList& headers, std::vector<GridRow> rows);
    void setRows(std::vector<GridRow> rows);
    // Shows other heading texts (another language) for the same columns, rows untouched.
    // Ignored when the number of headings differs.
    void setHeaderTexts(const QStringList& headers);
    // Recolours one row in place (no reset). Ignored for a row that does not exist.
    void setRowColors(int row, const QColor& background, const QColor& foreground);
    // Replaces one row in place: the views repaint it, nothing else is reset.
    void setRow(int row, GridRow contents);
    // Inserts one row before `row` (rowCount() appends) and removes one row, in place: the
    // views move the rows after it, nothing else is reset. Ignored for a place outside the list.
    void insertGridRow(int row, GridRow contents);
    void removeGridRow(int row);
    // Gives rows `first` to the end the caller values `valueOf(row)`, in place (one change for
    // the whole range).
    template <class F> void setRowValuesFrom(int first, F valueOf)
    {
        if (first < 0 || first >= rowCount())
            return;
        for (int row = first; row < rowCount(); ++row)
            m_rows[static_cast<size_t>(row)].value = valueOf(row);
        if (columnCount() > 0)
            emit dataChanged(index(first, 0), index(rowCount() - 1, columnCount() - 1),
                             {Qt::UserRole});
    }
    // Replaces one cell's text in place (no reset). Ignored for a cell that does not exist.
    void setCellText(int row, int column, const QString& text);
    // Right-aligns a column's texts and heading (numbers); others are left-aligned.
    void setRightAligned(int column, bool right);

    const GridRow* rowAt(int row) const;
    QVariant rowValue(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant alignment(int column) const;

    QStringList m_headers;
    std::vector<GridRow> m_rows;
    std::vector<bool> m_rightAligned; // by column
};

} // namespace controls
