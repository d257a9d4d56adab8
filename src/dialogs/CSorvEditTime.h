#pragma once
// A clock box showing m:ss. The clocks themselves (running, stopping, penalties) drive its text
// and background colour; an operator may type a time, which is shown again by the clock rule
// when the box is left.

#include <QLineEdit>

class CSorvEditTime : public QLineEdit
{
    Q_OBJECT
public:
    explicit CSorvEditTime(QWidget* parent = nullptr);
    void setBackground(const QColor& colour);
    // Shows a time code (minutes x 100 + seconds: 235 shows 2:35).
    void setTimeCode(int code);
    // One second later by the clock's advance rule (59:59 stays).
    void advance();
    // The next leaving of the box keeps its text as it is.
    void suppressNextFormat() { m_suppress = true; }
    // Takes the time typed into the box as leaving it would: shown again by the clock rule.
    void commitEdit();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_suppress = false;
};
