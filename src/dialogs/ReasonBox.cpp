#include "dialogs/ReasonBox.h"

ReasonBox::ReasonBox(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("reasonBox"));
    setAccessibleName(QStringLiteral("Reason"));
    setAccessibleDescription(QStringLiteral("Why the value is corrected (optional)"));
    setMaxLength(kMaxLength);
}

std::string ReasonBox::reason() const
{
    return text().trimmed().toStdString();
}
