/*
 * A line edit for an m:ss clock. The constructor shows the reset digits, and setTimeCode and
 * advance replace the text through the scoring clock functions. Leaving the box runs commitEdit,
 * which re-shows the typed digits by the clock rule unless suppressNextFormat was called first.
 */
#include "dialogs/CSorvEditTime.h"

#include "scoring/Clock.h"

#include <string>

CSorvEditTime::CSorvEditTime(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setMaxLength(5);
    setText(QString::fromStdString(scoring::formatClockDigits(scoring::kClockResetDigits)));
}

void CSorvEditTime::setBackground(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
}

void CSorvEditTime::setTimeCode(int code)
{
    setText(QString::fromStdString(scoring::formatClockDigits(std::to_string(code))));
}

void CSorvEditTime::advance()
{
    setText(QString::fromStdString(scoring::advanceClock(text().toStdString())));
}

void CSorvEditTime::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    commitEdit();
}

void CSorvEditTime::commitEdit()
{
    // A suppressed leave skips one format only. The modified flag stays set, so the next leave
    // still formats what was typed.
    if (m_suppress) {
        m_suppress = false;
        return;
    }
    if (!isModified())
        return;
    // Cleared before formatting, so a second commit with no new typing does nothing.
    setModified(false);
    // The digits typed, shown by the clock rule (235 and 2:35 both show 2:35).
    std::string digits;
    for (QChar ch : text())
        if (ch.isDigit())
            digits += static_cast<char>(ch.unicode());
    setText(QString::fromStdString(scoring::formatClockDigits(digits)));
}
