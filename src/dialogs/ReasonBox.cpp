#include "dialogs/ReasonBox.h"

#include "platform/prompts/Prompts.h"

ReasonBox::ReasonBox(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("reasonBox"));
    setAccessibleName(QStringLiteral("Reason"));
    setAccessibleDescription(QStringLiteral("Why the value is corrected (required)"));
    setMaxLength(kMaxLength);
}

std::string ReasonBox::reason() const
{
    return text().trimmed().toStdString();
}

void ReasonBox::require(const QString& why)
{
    m_why = why;
    setPlaceholderText(why.isEmpty() ? QString()
                                     : QStringLiteral("Needed: the results are official"));
}

bool ReasonBox::checkGiven(QWidget* dialog)
{
    if (!reason().empty())
        return true;
    Prompts::message(dialog, required() ? QStringLiteral("A reason is needed: %1. The correction "
                                                         "makes them unofficial again.")
                                              .arg(m_why)
                                        : QString::fromLatin1(kMsgNoReason));
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}
