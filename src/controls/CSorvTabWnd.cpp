/*
 * Gives the sheet tab window and each page inserted into it a silver background, and stops Return
 * and Enter at this widget. Pages added through insertTab get the colour as they arrive.
 */
#include "controls/CSorvTabWnd.h"

#include <QKeyEvent>

namespace {
const QColor kSilver(192, 192, 192);

// Sets the Window role and turns on auto-fill; without setAutoFillBackground the palette colour
// would not be painted behind the widget's children.
void paintSilver(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kSilver);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
} // namespace

CSorvTabWnd::CSorvTabWnd(QWidget* parent) : CKtSheetWnd(parent)
{
    setObjectName(QStringLiteral("tabWindow"));
    setAccessibleName(QStringLiteral("Pages"));
    // Scroll buttons that have nothing to scroll are shown disabled rather than doing nothing.
    setStyle(style() | kAutoEnableScroll);
    paintSilver(this);
    resetColours();
    passColoursToCommandBars();
}

CKtTabItemContainer::Colours CSorvTabWnd::defaultColours() const
{
    Colours c = CKtSheetWnd::defaultColours();
    c.background = kSilver;
    return c;
}

int CSorvTabWnd::insertTab(int index, QWidget* page, const QString& caption)
{
    // A null page is handed to the base class unpainted.
    if (page)
        paintSilver(page);
    return CKtSheetWnd::insertTab(index, page, caption);
}

void CSorvTabWnd::keyPressEvent(QKeyEvent* event)
{
    // Accepting the event keeps Qt from passing the key on to the parent widget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    CKtSheetWnd::keyPressEvent(event);
}
