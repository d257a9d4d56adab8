// The tab window's painting: tabs from the last to the first, the selected one on top and joined
// to the page, then the page frame.
#include "controls/CKtTabWndBase.h"

#include <QPainter>

// Painting runs last to first, so each tab lies over its right neighbour's overlapped start. The
// selected tab is moved to the end unless kFlatSelected is set. Hit testing walks this order
// backwards, so the topmost tab wins.
std::vector<int> CKtTabWndBase::paintOrder() const
{
    std::vector<int> order;
    const bool selectedOnTop = !hasStyle(kFlatSelected);
    for (int i = count() - 1; i >= 0; --i)
        if (item(i).has(CKtTabItem::kVisible) && !(selectedOnTop && i == selectedIndex()))
            order.push_back(i);
    if (selectedOnTop && selectedIndex() >= 0 && item(selectedIndex()).has(CKtTabItem::kVisible))
        order.push_back(selectedIndex());
    return order;
}

void CKtTabWndBase::drawItems(QPainter& p)
{
    // The join line and page frame are drawn after all tabs, over them.
    CKtTabItemContainer::drawItems(p);
    drawSelectedJoin(p);
    if (hasStyle(kPageFrame))
        drawPageFrame(p);
}

void CKtTabWndBase::drawItem(QPainter& p, int index)
{
    drawTab(p, index);
}

void CKtTabWndBase::drawTab(QPainter& p, int index)
{
    fillTabShape(p, index);
    drawTabContent(p, index);
    drawTabOutline(p, index);
}

void CKtTabWndBase::fillTabShape(QPainter& p, int index)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    QColor fill = fillColour(index);
    // With kFlatSelected, an unpressed selected tab takes the hot or normal fill, like any other
    // tab.
    if (hasStyle(kFlatSelected) && index == selectedIndex() && index != pressedIndex())
        fill = item(index).has(CKtTabItem::kHot) && hasStyle(kHotTrack) ? colours().hot
                                                                        : colours().tab;
    p.setBrush(fill);
    p.drawPolygon(item(index).shape());
    p.restore();
}

void CKtTabWndBase::drawTabContent(QPainter& p, int index)
{
    const CKtTabItem& it = item(index);
    const size_t i = static_cast<size_t>(index);
    // This uses m_starts and m_widths from the last layout. paintOrder lists only visible tabs,
    // whose entries are set.
    const QRect box =
        stripTransform().mapRect(QRectF(captionOrigin(m_starts[i], m_widths[i]))).toRect();
    const bool selected = it.has(CKtTabItem::kSelected);
    p.save();
    p.setFont(prepareFont(selected));
    p.setPen(selected ? colours().selectedText : colours().text);
    // Work in the caption's own frame: rotated for vertical tabs.
    p.translate(QRectF(box).center());
    QSizeF size = box.size();
    if (hasStyle(kVertical)) {
        // Left-hand tabs read upwards, right-hand tabs downwards.
        p.rotate(hasStyle(kBottom) ? 90 : -90);
        // After rotation, width runs along the text.
        size.transpose();
    }
    QRectF text(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    if (it.image() >= 0 && it.image() < m_images.size()) {
        const QPixmap& pm = m_images.at(it.image());
        const QSizeF ps = pm.deviceIndependentSize();
        const QPointF at(text.left(), -ps.height() / 2);
        if (it.has(CKtTabItem::kHot) && hasStyle(kHotTrack)) {
            // Raised over its shadow.
            QPixmap shadow = pm;
            QPainter sp(&shadow);
            // SourceIn keeps the image's alpha shape but recolours it in the shadow colour. The
            // shadow is drawn at +1,+1 and the image at -1,-1.
            sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            sp.fillRect(shadow.rect(), colours().shadow3d);
            sp.end();
            p.drawPixmap(at + QPointF(1, 1), shadow);
            p.drawPixmap(at - QPointF(1, 1), pm);
        } else {
            p.drawPixmap(at, pm);
        }
        // The caption starts after the image and its margin.
        text.setLeft(text.left() + ps.width() + m_imageMargin);
    }
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, it.caption());
    if (selected && hasFocus()) {
        QPen pen(colours().text, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(text.adjusted(-2, 0, 1, -1));
    }
    p.restore();
}

void CKtTabWndBase::drawTabOutline(QPainter& p, int index)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colours().outline, 1));
    p.setBrush(Qt::NoBrush);
    const QPolygon& shape = item(index).shape();
    // The page side stays open (clipped to the strip); the join line closes it for every tab
    // but the selected one.
    p.setClipRect(stripTransform().mapRect(QRectF(0, 0, stripLength(), m_tabHeight)));
    // A half-pixel shift puts the one-pixel antialiased pen on pixel centres. The four-point
    // polyline leaves the page side open.
    QPolygonF outer = QTransform::fromTranslate(0.5, 0.5).map(QPolygonF(shape));
    p.drawPolyline(outer);
    p.restore();
}

void CKtTabWndBase::drawSelectedJoin(QPainter& p)
{
    const QTransform t = stripTransform();
    // The line runs along the last pixel row of the strip.
    const qreal c = m_tabHeight - 0.5;
    const int sel = selectedIndex();
    const bool gap = !hasStyle(kFlatSelected) && sel >= 0 && item(sel).has(CKtTabItem::kVisible);
    p.save();
    p.setPen(QPen(colours().outline, 1));
    auto line = [&](qreal from, qreal to) {
        if (to > from)
            p.drawLine(t.map(QLineF(from, c, to, c)));
    };
    if (gap) {
        // For example, a selected tab at 96 with width 74 gets lines over 0–96 and 170 to the end.
        // The lambda skips empty spans, such as a tab at 0.
        const qreal a0 = m_starts[static_cast<size_t>(sel)];
        const qreal a1 = a0 + m_widths[static_cast<size_t>(sel)];
        line(0, a0);
        line(a1, stripLength());
    } else {
        line(0, stripLength());
    }
    p.restore();
}

void CKtTabWndBase::drawPageFrame(QPainter& p)
{
    const QRect r = adjustRectForEdges(rect());
    const qreal across = (hasStyle(kVertical) ? r.width() : r.height()) - 0.5;
    const qreal len = stripLength() - 0.5;
    const qreal c = m_tabHeight - 0.5;
    QPolygonF frame;
    // The frame's strip side is open, because the join line closes it.
    frame << QPointF(0.5, c) << QPointF(0.5, across) << QPointF(len, across) << QPointF(len, c);
    p.save();
    p.setPen(QPen(colours().outline, 1));
    p.drawPolyline(stripTransform().map(frame));
    p.restore();
}
