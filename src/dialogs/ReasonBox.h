#pragma once
// The "Reason:" box of the correction dialogs: required (a correction is refused without one,
// with kMsgNoReason, or with why the results it changes are official), at most 200 characters,
// stored with the change records of the correction.

#include <QLineEdit>
#include <string>

class ReasonBox : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int kMaxLength = 200;
    static constexpr const char* kMsgNoReason = QT_TRANSLATE_NOOP(
        "ReasonBox",
        "A correction needs a reason: type in the Reason box why the value is changed.");

    explicit ReasonBox(QWidget* parent = nullptr);

    // The reason as stored: UTF-8, blanks at either end removed.
    std::string reason() const;
    // False, after saying so over `dialog` and putting the focus here, when no reason is typed.
    bool checkGiven(QWidget* dialog);

    // Says why this correction needs its reason when it would change official results ("the
    // technical results of Solo 13-15 are official (confirmed by Jane Roe)"); empty: the usual
    // words.
    void require(const QString& why);
    bool required() const { return !m_why.isEmpty(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text in the language now installed.
    void retranslate();

    QString m_why;
};
