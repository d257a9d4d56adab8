#pragma once
// The "Reason:" box of the correction dialogs: optional, at most 200 characters, stored with
// the change records of the correction.

#include <QLineEdit>
#include <string>

class ReasonBox : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int kMaxLength = 200;

    explicit ReasonBox(QWidget* parent = nullptr);

    // The reason as stored: UTF-8, blanks at either end removed.
    std::string reason() const;
};
