/*
 * Shows each kept caption again, translated in the given context.
 */
#include "dialogs/ShownTexts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

namespace dialogs {

void ShownTexts::show(const char* context) const
{
    for (const auto& [widget, source] : m_texts) {
        const QString text = QCoreApplication::translate(context, source);
        // A widget destroyed since add() leaves a null QPointer, which casts to null and is
        // skipped; other widget types keep their text.
        if (auto* label = qobject_cast<QLabel*>(widget.data()))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget.data()))
            button->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(widget.data()))
            box->setTitle(text);
    }
}

} // namespace dialogs
