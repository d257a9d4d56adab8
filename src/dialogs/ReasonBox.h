#pragma once
// The "Reason:" box of the correction dialogs: at most 200 characters, stored with the change
// records of the correction. Optional, unless the correction would change official results:
// then the dialog does not close without one.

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

    // Makes a reason necessary; `why` says what the correction would change ("the technical
    // results of Solo 13-15 are official (confirmed by Jane Roe)"). Empty: optional again.
    void require(const QString& why);
    bool required() const { return !m_why.isEmpty(); }
    // For a dialog's OK: true when the correction may go ahead; else says why a reason is
    // needed, takes the focus and returns false.
    bool given();

private:
    QString m_why;
};
