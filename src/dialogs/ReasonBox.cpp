/*
 * A one-line box for a correction's reason. Its hints follow the installed language, it keeps the
 * why-text given by require(), and checkGiven() refuses a blank reason with a message shown over
 * the dialog.
 */
#include "dialogs/ReasonBox.h"

#include "platform/prompts/Prompts.h"

#include <QEvent>

ReasonBox::ReasonBox(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("reasonBox"));
    setAccessibleName(QStringLiteral("Reason"));
    setMaxLength(kMaxLength);
    retranslate();
}

void ReasonBox::retranslate()
{
    setAccessibleDescription(tr("Why the value is corrected (required)"));
    // The placeholder hint appears only while a why-text is set; otherwise the box shows no hint.
    setPlaceholderText(m_why.isEmpty() ? QString() : tr("Needed: the results are official"));
}

void ReasonBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QLineEdit::changeEvent(event);
}

std::string ReasonBox::reason() const
{
    return text().trimmed().toStdString();
}

void ReasonBox::require(const QString& why)
{
    m_why = why;
    retranslate();
}

bool ReasonBox::checkGiven(QWidget* dialog)
{
    if (!reason().empty())
        return true;
    // With a why-text the message names it through %1; without one the fixed kMsgNoReason text is
    // shown.
    Prompts::message(dialog, required() ? tr("A reason is needed: %1. The correction makes them "
                                             "unofficial again.")
                                              .arg(m_why)
                                        : tr(kMsgNoReason));
    setFocus(Qt::OtherFocusReason);
    // Selecting everything lets the next keystroke replace blanks typed on their own.
    selectAll();
    return false;
}
