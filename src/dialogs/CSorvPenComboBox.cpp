#include "dialogs/CSorvPenComboBox.h"

#include "scoring/Numbers.h"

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
}

// Read as the penalty sum reads a penalty text: its leading number, never -0.0.
double CSorvPenComboBox::penalty() const
{
    return scoring::readLeadingNumber(currentText().toLatin1().toStdString());
}
