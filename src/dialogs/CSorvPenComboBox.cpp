/*
 * An editable combo of penalties from 0.0 to 10 in half steps. Picking an item, or typing and then
 * leaving, emits penaltyChanged. Typed text goes through NormalizeMarkText first. A refused text
 * empties the box and marks it with a red frame, a tooltip and an accessible description, until
 * showPenalty clears the mark. penalty() reads the current text as a number.
 */
#include "dialogs/CSorvPenComboBox.h"

#include "scoring/MarkText.h"
#include "scoring/Numbers.h"

#include <QEvent>
#include <QLineEdit>

#include <cstdio>

CSorvPenComboBox::CSorvPenComboBox(QWidget* parent) : QComboBox(parent)
{
    // `half` counts half points: half 5 gives "2.5", and half 20 gives "10" rather than "10.0".
    for (int half = 0; half <= 20; ++half) {
        char buf[8];
        if (half == 20)
            std::snprintf(buf, sizeof buf, "10");
        else
            std::snprintf(buf, sizeof buf, "%d.%d", half / 2, (half % 2) * 5);
        addItem(QString::fromLatin1(buf));
    }
    setEditable(true);
    // Typed text never becomes an item, and the list starts with nothing chosen.
    setInsertPolicy(QComboBox::NoInsert);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, [this] { emit penaltyChanged(false); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit penaltyChanged(true); });
}

void CSorvPenComboBox::showPenalty(const QString& text)
{
    // Keeps the combo's own signals, such as currentIndexChanged, quiet while the text is set.
    const QSignalBlocker block(this);
    // findText gives -1 for a text not in the list, so "3.7" shows as edit text with no item
    // selected.
    setCurrentIndex(findText(text));
    setEditText(text);
    showRefused(QString());
}

void CSorvPenComboBox::showRefused(const QString& typed)
{
    // Refusing the same text again leaves the style and tooltip untouched.
    if (typed == m_refusedText)
        return;
    m_refusedText = typed;
    setStyleSheet(isRefused() ? QStringLiteral("CSorvPenComboBox { border: 2px solid red; }")
                              : QString());
    sayRefused();
}

void CSorvPenComboBox::sayRefused()
{
    const QString why =
        isRefused()
            ? tr("Refused \"%1\": not a penalty from 0 to 10, please re-enter").arg(m_refusedText)
            : QString();
    setToolTip(why);
    setAccessibleDescription(why);
}

void CSorvPenComboBox::changeEvent(QEvent* event)
{
    // Only a refusal's words are this list's own; any other tooltip is its owner's.
    if (event->type() == QEvent::LanguageChange && isRefused())
        sayRefused();
    QComboBox::changeEvent(event);
}

void CSorvPenComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    commitEdit();
}

void CSorvPenComboBox::commitEdit()
{
    if (!lineEdit() || !lineEdit()->isModified())
        return;
    lineEdit()->setModified(false);
    const std::string typed = currentText().toUtf8().toStdString();
    const scoring::BoxText box = scoring::NormalizeMarkText(typed);
    // A refused text is no penalty: the list empties (counting 0) and says what it refused.
    showPenalty(box.refused() ? QString() : QString::fromStdString(box.text));
    // Must come after showPenalty, which always clears the refusal mark.
    if (box.refused())
        showRefused(QString::fromStdString(typed));
    emit penaltyChanged(true);
}

// Read as the penalty sum reads a penalty text: its leading number, never -0.0.
double CSorvPenComboBox::penalty() const
{
    return scoring::readLeadingNumber(currentText().toLatin1().toStdString());
}
