#include "controls/CSorvTabWnd.h"

#include <QKeyEvent>

namespace {
void paintSilver(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
} // namespace

CSorvTabWnd::CSorvTabWnd(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("tabWindow"));
    setAccessibleName(QStringLiteral("Pages"));
    paintSilver(this);
}

void CSorvTabWnd::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    if (QWidget* page = widget(index))
        paintSilver(page);
}

void CSorvTabWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QTabWidget::keyPressEvent(event);
}
