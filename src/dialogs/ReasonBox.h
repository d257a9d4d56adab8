#pragma once
// The "Reason:" box of the correction dialogs: required (a correction is refused without one,
// with kMsgNoReason), at most 200 characters, stored with the change records of the correction.

#include <QLineEdit>
#include <string>

class ReasonBox : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int kMaxLength = 200;
    static constexpr const char* kMsgNoReason =
        "A correction needs a reason: type in the Reason box why the value is changed.";

    explicit ReasonBox(QWidget* parent = nullptr);

    // The reason as stored: UTF-8, blanks at either end removed.
    std::string reason() const;
    // False, after saying so over `dialog` and putting the focus here, when no reason is typed.
    bool checkGiven(QWidget* dialog);
};
