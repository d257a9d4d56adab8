#include "dialogs/CEditJudgeScore.h"

CEditJudgeScore::CEditJudgeScore(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
}

void CEditJudgeScore::clearScore()
{
    clear();
    // Emptied by the program, not typed: leaving the box untouched takes nothing.
    setModified(false);
    m_value = -1.0;
}

void CEditJudgeScore::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    commitEdit();
}

void CEditJudgeScore::commitEdit()
{
    if (!isModified())
        return;
    setModified(false);
    emit committed();
}
