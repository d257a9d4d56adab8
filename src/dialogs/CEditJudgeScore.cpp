/*
 * A line edit that keeps a mark or score value beside its text, shows a mark box as refused (red
 * frame, tooltip and accessible description), and emits committed when text changed by hand is
 * taken. setValue decides whether the box is refused, and any typed edit clears the refused look
 * at once.
 */
#include "dialogs/CEditJudgeScore.h"

#include <QEvent>

CEditJudgeScore::CEditJudgeScore(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    // textEdited is emitted only for typing, not for setText, so text set by the program keeps its
    // refused look.
    connect(this, &QLineEdit::textEdited, this, [this] { showRefused(false); });
}

void CEditJudgeScore::setValue(double value)
{
    m_value = value;
    // Only a mark box can be refused, and only when it has text that gave no value. An empty box
    // holding -1.0 is not refused.
    showRefused(m_rule == MarkRule && value < 0.0 && !text().isEmpty());
}

void CEditJudgeScore::showRefused(bool refused)
{
    // Returns when nothing changes, so setValue does not reset the style sheet and texts each
    // time.
    if (refused == m_refused)
        return;
    m_refused = refused;
    setStyleSheet(refused ? QStringLiteral("CEditJudgeScore { border: 2px solid red; }")
                          : QString());
    sayRefused();
}

void CEditJudgeScore::sayRefused()
{
    const QString why =
        m_refused ? tr("Refused: not a mark from 0 to 10, please re-enter") : QString();
    setToolTip(why);
    setAccessibleDescription(why);
}

void CEditJudgeScore::changeEvent(QEvent* event)
{
    // Only a refused box has texts to translate again; an accepted one keeps its empty tooltip.
    if (event->type() == QEvent::LanguageChange && m_refused)
        sayRefused();
    QLineEdit::changeEvent(event);
}

void CEditJudgeScore::clearScore()
{
    clear();
    // Emptied by the program, not typed: leaving the box untouched takes nothing.
    setModified(false);
    setValue(-1.0);
}

void CEditJudgeScore::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    commitEdit();
}

void CEditJudgeScore::commitEdit()
{
    // Untouched or already taken text emits nothing, so leaving the box again does not commit
    // twice.
    if (!isModified())
        return;
    setModified(false);
    emit committed();
}
