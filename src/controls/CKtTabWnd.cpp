#include "controls/CKtTabWnd.h"

#include <cmath>

CKtTabWnd::CKtTabWnd(QWidget* parent) : CKtTabWndBase(parent)
{
    setStyle(kDefaultStyle);
    resetColours();
    passColoursToCommandBars();
}

int CKtTabWnd::slantFor(int height, double degrees)
{
    const double pi = std::acos(-1.0);
    return static_cast<int>(std::lround(height / std::tan(degrees * pi / 180.0)));
}

void CKtTabWnd::setTabHeight(int height)
{
    CKtTabWndBase::setTabHeight(height);
    setSlant(slantFor(height, 45.0));
}

QPolygon CKtTabWnd::buildTabShape(int a, int w) const
{
    // The outer corner of the trailing side moved in by the slant.
    QPolygon shape;
    shape << QPoint(a, tabHeight()) << QPoint(a, 0) << QPoint(a + w - slant(), 0)
          << QPoint(a + w, tabHeight());
    return shape;
}

QRect CKtTabWnd::captionOrigin(int a, int w) const
{
    // Clear of the neighbour before, which lies over the first half slant, and of a selected
    // neighbour after, which covers the whole trailing slant.
    const int s = slant();
    return QRect(a + s / 2, 1, w - s - s / 2, tabHeight() - 2);
}
