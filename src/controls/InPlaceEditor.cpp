/*
 * Follows one in-place cell edit by filtering the events of the editor's focus part. Keys decide
 * whether the edit is cancelled and send the focus back to the grid. The focus loss that follows
 * calls finish, which reports once and schedules the editor's deletion. The filter object is the
 * editor's child, so it goes with it.
 */
#include "controls/InPlaceEditor.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace controls {

InPlaceEditor::InPlaceEditor(QWidget* editor, QWidget* focusPart, QWidget* grid, int row,
                             int column, ResultText result, Report report, bool oneShot)
    : QObject(editor), m_editor(editor), m_focusPart(focusPart), m_grid(grid), m_row(row),
      m_column(column), m_result(std::move(result)), m_report(std::move(report)), m_oneShot(oneShot)
{
    focusPart->installEventFilter(this);
    // For a button, a click moves the focus to the grid, and the focus-out that follows ends the
    // edit.
    if (auto* button = qobject_cast<QAbstractButton*>(focusPart))
        connect(button, &QAbstractButton::clicked, this, [this] {
            if (m_grid)
                m_grid->setFocus(Qt::OtherFocusReason);
        });
}

void InPlaceEditor::finish()
{
    // m_done makes finish report only once, whether reached by focus loss, a key or a direct call;
    // disarm sets it so nothing is reported.
    if (m_done)
        return;
    m_done = true;
    // Cancelled and one-shot edits skip m_result and report a null text pointer.
    const QString text = m_cancelled || m_oneShot ? QString() : m_result();
    // m_editor is a QPointer, so an editor already destroyed is skipped.
    if (m_editor)
        m_editor->hide();
    m_report(m_row, m_column, m_cancelled || m_oneShot ? nullptr : &text);
    if (m_editor)
        m_editor->deleteLater();
}

bool InPlaceEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_focusPart)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape)
            m_cancelled = true;
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // With a grid, moving the focus causes the FocusOut handled below, which finishes;
            // without one the edit finishes here. Returning true keeps the key from the editor.
            if (m_grid)
                m_grid->setFocus(Qt::OtherFocusReason);
            else
                finish();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // A drop-down of the editor's own (a calendar, a combo list) keeps the edit open.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            finish();
    }
    return false;
}

} // namespace controls
