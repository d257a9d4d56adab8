#include "dialogs/ReasonBox.h"

#include "platform/prompts/Prompts.h"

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

void ReasonBox::require(const QString& why)
{
    m_why = why;
    setAccessibleDescription(why.isEmpty() ? QStringLiteral("Why the value is corrected (optional)")
                                           : QStringLiteral("Why the value is corrected (needed)"));
    setPlaceholderText(why.isEmpty() ? QString()
                                     : QStringLiteral("Needed: the results are official"));
}

bool ReasonBox::given()
{
    if (!required() || !reason().empty())
        return true;
    Prompts::message(window(), QStringLiteral("A reason is needed: %1. The correction makes them "
                                              "unofficial again.")
                                   .arg(m_why));
    setFocus();
    return false;
}
