#include "events/CSorvComboBox.h"

#include <QLineEdit>

CSorvComboBox::CSorvComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The completion is done here, so Qt's own popup completer stays out of the way.
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CSorvComboBox::complete);
    connect(this, qOverload<int>(&QComboBox::activated), this, &CSorvComboBox::entryChosen);
    // Sized by a number of characters, not by measuring every entry: a list of thousands of
    // names opens at once.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(18);
}

void CSorvComboBox::complete(const QString& typed)
{
    // A deletion (Backspace, Delete, cutting) never completes: the text stays as left.
    const bool deleting = typed.size() <= m_lastTyped.size() && m_lastTyped.startsWith(typed);
    m_lastTyped = typed;
    if (deleting || typed.isEmpty())
        return;
    // Only typing at the end completes: a letter fixed inside the text (a capital) stays as typed.
    if (lineEdit()->cursorPosition() != typed.size())
        return;
    for (int i = 0; i < count(); ++i) {
        const QString entry = itemText(i);
        if (!entry.startsWith(typed, Qt::CaseInsensitive))
            continue;
        {
            const QSignalBlocker quiet(this);
            setCurrentIndex(i);
            // The entry as listed, with the completed rest selected for the next character.
            lineEdit()->setText(entry);
            lineEdit()->setSelection(typed.size(), entry.size() - typed.size());
        }
        emit entryChosen(i);
        return;
    }
}
