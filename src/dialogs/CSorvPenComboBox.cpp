#include "dialogs/CSorvPenComboBox.h"

#include "scoring/MarkText.h"
#include "scoring/Numbers.h"

#include <QLineEdit>

#include <cstdio>

CSorvPenComboBox::CSorvPenComboBox(QWidget* parent) : QComboBox(parent)
{
    for (int half = 0; half <= 20; ++half) {
        char buf[8];
        if (half == 20)
            std::snprintf(buf, sizeof buf, "10");
        else
            std::snprintf(buf, sizeof buf, "%d.%d", half / 2, (half % 2) * 5);
        addItem(QString::fromLatin1(buf));
    }
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, [this] { emit penaltyChanged(false); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit penaltyChanged(true); });
}

void CSorvPenComboBox::showPenalty(const QString& text)
{
    const QSignalBlocker block(this);
    setCurrentIndex(findText(text));
    setEditText(text);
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
    showPenalty(QString::fromStdString(scoring::NormalizeMarkText(typed).text));
    emit penaltyChanged(true);
}

// Read as the penalty sum reads a penalty text: its leading number, never -0.0.
double CSorvPenComboBox::penalty() const
{
    return scoring::readLeadingNumber(currentText().toLatin1().toStdString());
}
