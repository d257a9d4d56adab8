#include "dialogs/CSorvPenComboBox.h"

#include <charconv>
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

double CSorvPenComboBox::penalty() const
{
    const QByteArray text = currentText().trimmed().toLatin1();
    double v = 0.0;
    auto r = std::from_chars(text.constData(), text.constData() + text.size(), v);
    return r.ec == std::errc() ? v : 0.0;
}
