#include "dialogs/CSorvEditTime.h"

CSorvEditTime::CSorvEditTime(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setReadOnly(true);
    setText(QStringLiteral("0:00"));
}

void CSorvEditTime::setBackground(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
}
