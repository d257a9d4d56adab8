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

bool ReasonBox::checkGiven(QWidget* dialog)
{
    if (!reason().empty())
        return true;
    Prompts::message(dialog, QString::fromLatin1(kMsgNoReason));
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}
