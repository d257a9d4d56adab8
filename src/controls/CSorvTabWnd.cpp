#include "controls/CSorvTabWnd.h"

#include <QKeyEvent>

CSorvTabWnd::CSorvTabWnd(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("tabWindow"));
    setAccessibleName(QStringLiteral("Pages"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
}

void CSorvTabWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QTabWidget::keyPressEvent(event);
}
