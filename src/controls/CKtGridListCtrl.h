#pragma once
// A report-style list turned into a cell grid: a focus cell (row, focus column, anchor column)
// inside the selected row, moved with the keyboard without editing, and a begin/end editing
// pair that a using class overrides. A view over any table model (see GridTableModel); the list
// never holds a widget per cell.

#include <QDateTime>
#include <QPointer>
#include <QTableView>
#include <functional>

class CKtGridListCtrl : public QTableView
{
    Q_OBJECT
public:
    // What an editor reports besides its text when its edit ends: the text's length, the combo
    // editor's chosen entry and the date-time editor's picked date and time.
    struct EditDetails
    {
        int length = 0;      // of the text; 0 when cancelled
        int comboIndex = -1; // the combo's chosen entry; -1 when none, or another editor
        QDateTime dateTime;  // the picker's date and time; invalid for the other editors
    };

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
    ~CKtGridListCtrl() override;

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

    // The five in-place editors, laid over a cell and given the keyboard focus. Each ends when
    // it loses the focus (Enter gives the focus back to the grid; Escape cancels) and reports
    // through endEdit; it then deletes itself. Null when kEditable is off. A width of 0 means
    // the cell's width.
    QWidget* createTextEditor(int row, int column, const QString& text, int width = 0);
    // A drop-down of `items` over the cell (150 pixels of list below it); nothing chosen at
    // first. An editable one reports its typed text when no entry is chosen.
    QWidget* createComboEditor(int row, int column, const QStringList& items, bool editable = false,
                               int width = 0);
    // A whole number between `lower` and `upper` with up-down arrows.
    QWidget* createSpinnerEditor(int row, int column, int lower, int upper, const QString& text,
                                 int width = 0);
    // A small button at the cell's right edge; a click, Enter or Escape ends it with no text.
    QWidget* createButtonEditor(int row, int column, const QString& caption, int buttonWidth = 0);
    // A date-time picker showing `format`; its drop-down calendar does not end the edit.
    QWidget* createDateTimeEditor(int row, int column, const QString& format,
                                  const QDateTime& initial, int width = 0);
    // The editor open now, null when none.
    QWidget* activeEditor() const;

protected:
    // Begins editing a cell. The base creates no editor: a using class opens one of the
    // create...Editor editors over the cell, which reports the result through endEdit.
    virtual void beginEdit(int row, int column);
    // Ends editing a cell; `text` is null when the edit was cancelled (the old value stays).
    // The base gives the grid the focus back and redraws the row.
    virtual void endEdit(int row, int column, const QString* text);
    // The whole end-of-edit report of an editor; the base hands it on to endEdit. A using class
    // that needs the combo's index or the picked date and time overrides this one.
    virtual void editEnded(int row, int column, const QString* text, const EditDetails& details);
    virtual void columnClicked(int column);
    // The accessible name of an editor opened over a cell, which screen readers announce when it
    // takes the focus; empty keeps the editor's generic name ("Cell editor").
    virtual QString editorName(int row, int column) const;

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Places `editor` over `rect`, wires its end-of-edit and gives it the focus.
    QWidget* openEditor(QWidget* editor, QWidget* focusPart, const QRect& rect, int row, int column,
                        std::function<QString()> result, bool oneShot = false,
                        std::function<EditDetails()> details = {});
    QRect cellRect(int row, int column) const;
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
    QPointer<QWidget> m_editor;
};
