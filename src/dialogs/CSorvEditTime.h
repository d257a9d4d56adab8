#pragma once
// A clock box showing m:ss. The clocks themselves (running, stopping, penalties) drive its text
// and background colour.

#include <QLineEdit>

class CSorvEditTime : public QLineEdit
{
    Q_OBJECT
public:
    explicit CSorvEditTime(QWidget* parent = nullptr);
    void setBackground(const QColor& colour);
};
