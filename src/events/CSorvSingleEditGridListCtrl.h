#pragma once
// The figures grid's list: only the Figure column is edited, and the editor is always open on
// the focused row while the list has the focus, so the operator types a whole column with
// Enter after each score. A score outside 0 to 100 is refused and the cell keeps its text.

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

    controls::GridTableModel& m_model;
};
