#pragma once
// The figures grid's list: only the Figure column is edited, and the editor is always open on
// the focused row while the list has the focus, so the operator types a whole column with
// Enter after each score; Enter on the last row hands the focus on. A text that is not a score
// from 0 to 100 is refused and the cell keeps its text.

#include "controls/CKtGridListCtrl.h"

namespace controls {
class GridTableModel;
}

class CSorvSingleEditGridListCtrl : public CKtGridListCtrl
{
    Q_OBJECT
public:
    static constexpr int kFigureColumn = 4;

    explicit CSorvSingleEditGridListCtrl(controls::GridTableModel& model,
                                         QWidget* parent = nullptr);

    // Ends an editor still open, so the score being typed counts. False when the last edit was
    // refused and not typed again since: the refused row is focused with its editor open again.
    bool commitEdit();

signals:
    // A score typed into `row` was taken: `value` is the number typed, which the cell shows
    // with three decimals.
    void scoreTaken(int row, double value);

protected:
    void beginEdit(int row, int column) override;
    void endEdit(int row, int column, const QString* text) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QString editorName(int row, int column) const override;

private:
    // Opens the editor on the focused row (row 0 when none), once the event that gave the
    // focus is done, so a click's own selection counts.
    void openSoon();
    // After the last row's score: the focus moves on to the next control (the dialog's buttons).
    void handOnSoon();

    controls::GridTableModel& m_model;
    int m_refusedRow = -1;    // the row whose last edit was refused, -1 when none
    bool m_handingOn = false; // the focus is about to move on: no editor opens meanwhile
};
