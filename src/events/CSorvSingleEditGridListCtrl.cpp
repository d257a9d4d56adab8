/*
 * Keeps a text editor open on the Figure column of the focused row, so scores are typed one after
 * another down the column. Gaining the focus and each finished edit queue openSoon, which opens
 * the next editor once the current event has been handled. A finished last row queues handOnSoon
 * instead, and m_handingOn keeps openSoon from opening an editor again until the focus has moved.
 * endEdit parses each text with scoring::readFiguresScore. An accepted score is written to the
 * model in its parsed form and reported through scoreTaken; a refused one is remembered in
 * m_refusedRow, so commitEdit can send the operator back to that row.
 */
#include "events/CSorvSingleEditGridListCtrl.h"

#include "controls/GridTableModel.h"
#include "events/EventWords.h"
#include "platform/prompts/Prompts.h"
#include "scoring/FiguresRules.h"

#include <QApplication>
#include <QKeyEvent>

CSorvSingleEditGridListCtrl::CSorvSingleEditGridListCtrl(controls::GridTableModel& model,
                                                         QWidget* parent)
    : CKtGridListCtrl(parent), m_model(model)
{
    setModel(&model);
    setExtendedStyle(kEditable | kGridHandlesEnter);
}

void CSorvSingleEditGridListCtrl::beginEdit(int row, int column)
{
    // beginEdit creates no editor for any other column, so those cells cannot be edited by hand.
    if (column == kFigureColumn)
        createTextEditor(row, column, cellText(row, column));
}

void CSorvSingleEditGridListCtrl::openSoon()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            // These are checked when the queued call runs, not when it is queued: by then the
            // focus may have left, an editor may already be open, a hand-on may be pending, or the
            // model may have no rows.
            if (!hasFocus() || activeEditor() || m_handingOn || m_model.rowCount() == 0)
                return;
            if (focusRow() < 0)
                selectCell(0, kFigureColumn);
            createTextEditor(focusRow(), kFigureColumn, cellText(focusRow(), kFigureColumn));
        },
        Qt::QueuedConnection);
}

void CSorvSingleEditGridListCtrl::focusInEvent(QFocusEvent* event)
{
    CKtGridListCtrl::focusInEvent(event);
    openSoon();
}

void CSorvSingleEditGridListCtrl::endEdit(int row, int column, const QString* text)
{
    bool lastRowDone = false;
    m_refusedRow = -1; // a cancelled edit keeps the old text, which stands
    if (text) {
        // A null text is a cancelled edit and skips this block. On a refused text the model is
        // left as it was, and the message shown is the one the parser put in e.message.
        const scoring::FiguresEntry e = scoring::readFiguresScore(text->toStdString());
        if (!e.accepted()) {
            m_refusedRow = row;
            Prompts::message(this, events::eventsText(e.message.c_str()));
        } else {
            m_model.setCellText(row, column, QString::fromStdString(e.text));
            emit scoreTaken(row, e.value);
            // With 5 rows, an accepted score on row 2 selects row 3; on row 4, the last, nothing
            // is selected and lastRowDone asks for the hand-on instead of another editor.
            if (column == kFigureColumn && row + 1 < m_model.rowCount())
                selectCell(row + 1, kFigureColumn);
            else
                lastRowDone = true;
        }
    }
    viewport()->update();
    // Enter gave the focus back to the list, which opens the editor on the row focused now,
    // or, after the last row, hands the focus on to the next control; a focus moved elsewhere
    // (a click on OK, Tab) stays where it went.
    if (QApplication::focusWidget() != this)
        return;
    if (lastRowDone)
        handOnSoon();
    else
        openSoon();
}

void CSorvSingleEditGridListCtrl::handOnSoon()
{
    // Set before the call is queued, so an openSoon that runs in between returns without opening
    // the last row's editor again.
    m_handingOn = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_handingOn = false;
            // The focus moves on only if the list still has it and no editor has been opened in
            // the meantime.
            if (hasFocus() && !activeEditor())
                QWidget::focusNextPrevChild(true);
        },
        Qt::QueuedConnection);
}

bool CSorvSingleEditGridListCtrl::commitEdit()
{
    if (activeEditor())
        setFocus(Qt::OtherFocusReason); // the editor ends as it loses the focus
    // Checked after the editor has been ended, so a refusal of the text just typed also counts
    // here.
    if (m_refusedRow < 0)
        return true;
    selectCell(m_refusedRow, kFigureColumn);
    setFocus(Qt::OtherFocusReason);
    openSoon();
    return false;
}

void CSorvSingleEditGridListCtrl::keyPressEvent(QKeyEvent* event)
{
    const int row = focusRow();
    // Enter moves down one row, and it is swallowed on the last row too, so it never reaches the
    // base class. Up on row 0 falls through to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (row + 1 < m_model.rowCount())
            selectCell(row + 1, kFigureColumn);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Up && row > 0) {
        selectCell(row - 1, kFigureColumn);
        event->accept();
        return;
    }
    CKtGridListCtrl::keyPressEvent(event);
}

QString CSorvSingleEditGridListCtrl::editorName(int row, int) const
{
    // The row in the name counts from 1, so model row 0 is named "row 1".
    return QStringLiteral("Figures score, row %1").arg(row + 1);
}
