/*
 * Stores an item's geometry and hit region, and shows or hides the widgets tied to the item.
 */
#include "controls/CKtTabItem.h"

void CKtTabItem::setGeometry(const QRect& rect, const QPolygon& shape)
{
    m_rect = rect;
    m_shape = shape;
    // With an empty outline, the hit region falls back to the plain rectangle.
    m_region = shape.isEmpty() ? QRegion(rect) : QRegion(shape);
}

bool CKtTabItem::contains(const QPoint& p) const
{
    return has(kVisible) && m_region.contains(p);
}

void CKtTabItem::showChildren(bool on) const
{
    for (const QPointer<QWidget>& w : m_children) {
        // Entries read null once their widget is destroyed, and are skipped.
        if (!w)
            continue;
        w->setEnabled(on);
        w->setVisible(on);
    }
}
