#include "dialogs/CEditJudgeScore.h"

CEditJudgeScore::CEditJudgeScore(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
}

void CEditJudgeScore::clearScore()
{
    clear();
    m_value = -1.0;
}
