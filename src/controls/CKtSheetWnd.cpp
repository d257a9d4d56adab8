/*
 * Builds sheet-style tabs on top of CKtTabWnd. The constructor sets the style and colours, then
 * passes the colours to the command bars. defaultColours gives the selected tab the page colour.
 * The tab outline is a trapezoid whose slant follows the tab height.
 */
#include "controls/CKtSheetWnd.h"

#include "controls/CKtTabBlend.h"

CKtSheetWnd::CKtSheetWnd(QWidget* parent) : CKtTabWnd(parent)
{
    setStyle(kDefaultStyle);
    // During the base constructors, the virtual defaultColours resolved to the base versions, so
    // it is called again here to pick up this class's colours.
    resetColours();
    passColoursToCommandBars();
}

CKtTabItemContainer::Colours CKtSheetWnd::defaultColours() const
{
    Colours c = CKtTabWnd::defaultColours();
    const QColor window = palette().color(QPalette::Base);
    c.selected = window;
    c.hotSelected = window;
    // A weight of 100 out of 255 mixes about 39% of the window colour into the plain tab colour.
    c.hot = ktTabBlend(c.tab, window, 100);
    return c;
}

void CKtSheetWnd::setTabHeight(int height)
{
    CKtTabWndBase::setTabHeight(height);
    setSlant(slantFor(height, 60.0));
}

QPolygon CKtSheetWnd::buildTabShape(int a, int w) const
{
    // Both outer corners moved in by the slant.
    QPolygon shape;
    shape << QPoint(a, tabHeight()) << QPoint(a + slant(), 0) << QPoint(a + w - slant(), 0)
          << QPoint(a + w, tabHeight());
    return shape;
}
