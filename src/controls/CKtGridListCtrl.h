#pragma once
// A report-style list turned into a cell grid: a focus cell (row, focus column, anchor column)
// inside the selected row, moved with the keyboard without editing, and a begin/end editing
// pair that a using class overrides. A view over any table model (see GridTableModel); the list
// never holds a widget per cell.

#include <QTableView>

class CKtGridListCtrl : public QTableView
{
    Q_OBJECT
public:
    // Extended style bits.
    enum Style : unsigned
    {
        // Column 0 heads the row: the keys never move the focus cell into it.
        kRowHeader = 0x1,
        // Whole-row selection: there is no focus column (it stays -1).
        kWholeRow = 0x4,
        // While the anchor column is 0, a click on a selected row is a click on the focus cell.
        kAnchorRowClick = 0x8,
        // In-place editing is allowed; without it nothing begins editing.
        kEditable = 0x10,
        // Texts are asked for when a cell is drawn; on a model that is always so (cellText).
        kTextOnDemand = 0x100,
        // One click on any cell begins editing, not only a click on the focus cell.
        kEditOnAnyClick = 0x200,
        // Enter belongs to the grid (begins editing) instead of the dialog's default button.
        kGridHandlesEnter = 0x400
    };

    explicit CKtGridListCtrl(QWidget* parent = nullptr);

    unsigned extendedStyle() const { return m_style; }
    void setExtendedStyle(unsigned style);

    // The row of the focus cell: the current row while a row is selected, else -1.
    int focusRow() const;
    int focusColumn() const { return m_focusColumn; }
    int anchorColumn() const { return m_anchorColumn; }
    // Selects `row` with `column` as the focus cell's column (ignored with kWholeRow) and
    // scrolls it into view. A row out of range clears the selection.
    void selectCell(int row, int column = -1);
    // Where the focus rectangle is drawn: 2 pixels inside the focus cell while the grid has the
    // keyboard focus; empty otherwise.
    QRect focusRect() const;

    // The text of a cell; by default the model's display text.
    virtual QString cellText(int row, int column) const;
    // Scrolls so that the cell lies inside the visible area.
    void makeCellVisible(int row, int column);

protected:
    // Begins editing a cell. The base creates no editor: a using class lays its in-place
    // editor over the cell (the text, combo, spinner, button and date-time editors come with
    // the lists that edit) and reports the result through endEdit.
    virtual void beginEdit(int row, int column);
    // Ends editing a cell; `text` is null when the edit was cancelled (the old value stays).
    // The base gives the grid the focus back and redraws the row.
    virtual void endEdit(int row, int column, const QString* text);
    virtual void columnClicked(int column);

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool has(Style bit) const { return (m_style & bit) != 0; }
    int firstKeyColumn() const { return has(kRowHeader) ? 1 : 0; }
    // Moves the focus cell one column (step +1 or -1) without editing; false when it cannot.
    bool moveFocusColumn(int step);
    void setFocusCell(int row, int column);
    void updateRow(int row);
    // The first column not hidden: where the row's current index sits without a focus column.
    int shownColumn() const;

    unsigned m_style = 0;
    int m_focusColumn = -1;
    int m_anchorColumn = -1;
};
