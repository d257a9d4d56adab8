/*
 * Holds the owned list of items and the selected, hot and pressed indexes that refer into it. It
 * provides the painting, hit testing and mouse handling shared by tab windows and command bars.
 * Subclasses place items in layoutItems and draw them in drawItem; changes to items, style or
 * edges re-run layoutItems and schedule a repaint. Painting goes through an off-screen pixmap:
 * background, then items in paint order, then edges. A press selects at once under kSelectOnPress;
 * otherwise the selection happens on release over the same item.
 */
#include "controls/CKtTabItemContainer.h"

#include "controls/CKtTabBlend.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

CKtTabItemContainer::CKtTabItemContainer(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // Declares the widget fully opaque, since the painted buffer covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resetColours();
}

CKtTabItemContainer::~CKtTabItemContainer() = default;

void CKtTabItemContainer::setStyle(int style)
{
    m_style = style;
    // Turning hot tracking off drops any existing hot marks so none stay drawn.
    if (!hasStyle(kHotTrack))
        clearHot();
    layoutItems();
    update();
}

void CKtTabItemContainer::setColours(const Colours& c)
{
    m_colours = c;
    // Marks the colours as custom so that changeEvent keeps them across palette changes.
    m_customColours = true;
    update();
}

void CKtTabItemContainer::resetColours()
{
    m_colours = defaultColours();
    m_customColours = false;
    update();
}

void CKtTabItemContainer::setSunkenEdge(bool on)
{
    m_sunkenEdge = on;
    layoutItems();
    update();
}

CKtTabItemContainer::Colours CKtTabItemContainer::defaultColours() const
{
    const QPalette& pal = palette();
    Colours c;
    c.background = pal.color(QPalette::Window);
    c.tab = pal.color(QPalette::Button);
    c.selected = c.tab;
    c.pressed = pal.color(QPalette::Mid);
    // Weight 160 puts about 63% of the base colour into the button colour.
    c.hot = ktTabBlend(c.tab, pal.color(QPalette::Base), 160);
    c.hotSelected = c.selected;
    c.text = pal.color(QPalette::ButtonText);
    c.selectedText = c.text;
    c.outline = pal.color(QPalette::Shadow);
    c.highlight3d = pal.color(QPalette::Light);
    c.shadow3d = pal.color(QPalette::Dark);
    return c;
}

int CKtTabItemContainer::hitTest(const QPoint& p) const
{
    const std::vector<int> order = paintOrder();
    // Walks the paint order backwards so the item drawn last, which is on top, wins where shapes
    // overlap.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (item(*it).contains(p))
            return *it;
    return -1;
}

std::vector<int> CKtTabItemContainer::paintOrder() const
{
    std::vector<int> order;
    for (int i = 0; i < itemCount(); ++i)
        if (item(i).has(CKtTabItem::kVisible))
            order.push_back(i);
    return order;
}

void CKtTabItemContainer::deleteAllItems()
{
    for (const auto& it : m_items)
        it->showChildren(false);
    m_items.clear();
    m_selected = m_hot = m_pressed = -1;
    layoutItems();
    update();
}

int CKtTabItemContainer::insertItem(int index, const QString& caption, int image, int commandId)
{
    // An out-of-range index, such as -1, appends.
    if (index < 0 || index > itemCount())
        index = itemCount();
    m_items.insert(m_items.begin() + index,
                   std::make_unique<CKtTabItem>(caption, image, commandId));
    // Indexes at or after the insertion point shift up by one. For example, a selected index of 2
    // becomes 3 after an insert at 1.
    for (int* at : {&m_selected, &m_hot, &m_pressed})
        if (*at >= index)
            ++*at;
    if (m_selected < 0) {
        m_selected = index;
        item(index).set(CKtTabItem::kSelected, true);
    }
    layoutItems();
    update();
    return index;
}

bool CKtTabItemContainer::deleteItem(int index)
{
    if (index < 0 || index >= itemCount())
        return false;
    const bool wasSelected = index == m_selected;
    item(index).showChildren(false);
    m_items.erase(m_items.begin() + index);
    // Hot and pressed are reset rather than adjusted. The selected index shifts down when it lay
    // after the deleted item.
    m_hot = m_pressed = -1;
    if (m_selected > index)
        --m_selected;
    if (wasSelected) {
        // The item that took the deleted one's place, or the new last one.
        m_selected = std::min(index, itemCount() - 1);
        if (m_selected >= 0) {
            item(m_selected).set(CKtTabItem::kSelected, true);
            item(m_selected).showChildren(true);
        }
    }
    layoutItems();
    update();
    return true;
}

void CKtTabItemContainer::layoutItems() {}

bool CKtTabItemContainer::activateItem(int index, bool /*notify*/)
{
    // Re-activating the selected item returns false and emits no command.
    if (index < 0 || index >= itemCount() || index == m_selected)
        return false;
    if (m_selected >= 0) {
        item(m_selected).set(CKtTabItem::kSelected, false);
        item(m_selected).showChildren(false);
    }
    m_selected = index;
    item(index).set(CKtTabItem::kSelected, true);
    item(index).showChildren(true);
    if (item(index).commandId() > 0)
        emit commandIssued(item(index).commandId());
    layoutItems();
    update();
    return true;
}

void CKtTabItemContainer::eraseBackground(QPainter& p)
{
    p.fillRect(rect(), m_colours.background);
}

void CKtTabItemContainer::drawItems(QPainter& p)
{
    for (int i : paintOrder())
        drawItem(p, i);
}

QRect CKtTabItemContainer::adjustRectForEdges(const QRect& r) const
{
    // A sunken edge takes two pixels per side, a flat edge one.
    const int w = m_sunkenEdge ? 2 : 1;
    return r.adjusted(hasStyle(kEdgeLeft) ? w : 0, hasStyle(kEdgeTop) ? w : 0,
                      hasStyle(kEdgeRight) ? -w : 0, hasStyle(kEdgeBottom) ? -w : 0);
}

void CKtTabItemContainer::drawEdges(QPainter& p)
{
    const QRect r = rect();
    // Sunken: shadow above and left, highlight below and right, an outline inside.
    const QColor tl1 = m_sunkenEdge ? m_colours.shadow3d : m_colours.outline;
    const QColor br1 = m_sunkenEdge ? m_colours.highlight3d : m_colours.outline;
    auto line = [&p](const QColor& c, QPoint a, QPoint b) {
        p.setPen(c);
        p.drawLine(a, b);
    };
    for (int k = 0; k < (m_sunkenEdge ? 2 : 1); ++k) {
        const QColor tl = k == 0 ? tl1 : m_colours.outline;
        // The second, inner ring of a sunken edge uses the outline at top and left and the
        // background at bottom and right.
        const QColor br = k == 0 ? br1 : m_colours.background;
        const QRect e = r.adjusted(k, k, -k, -k);
        if (hasStyle(kEdgeLeft))
            line(tl, e.topLeft(), e.bottomLeft());
        if (hasStyle(kEdgeTop))
            line(tl, e.topLeft(), e.topRight());
        if (hasStyle(kEdgeRight))
            line(br, e.topRight(), e.bottomRight());
        if (hasStyle(kEdgeBottom))
            line(br, e.bottomLeft(), e.bottomRight());
    }
}

QColor CKtTabItemContainer::fillColour(int index) const
{
    const CKtTabItem& it = item(index);
    const bool hot = hasStyle(kHotTrack) && it.has(CKtTabItem::kHot);
    // Pressed wins over selected and hot. Hot counts only while kHotTrack is set.
    if (index == m_pressed)
        return m_colours.pressed;
    if (it.has(CKtTabItem::kSelected))
        return hot ? m_colours.hotSelected : m_colours.selected;
    return hot ? m_colours.hot : m_colours.tab;
}

void CKtTabItemContainer::drawItem(QPainter& p, int index)
{
    const CKtTabItem& it = item(index);
    p.setPen(m_colours.outline);
    p.setBrush(fillColour(index));
    p.drawRect(it.rect().adjusted(0, 0, -1, -1));
    p.setPen(it.has(CKtTabItem::kSelected) ? m_colours.selectedText : m_colours.text);
    p.drawText(it.rect(), Qt::AlignCenter, it.caption());
}

void CKtTabItemContainer::clearHot()
{
    for (const auto& it : m_items)
        it->set(CKtTabItem::kHot, false);
    m_hot = -1;
}

void CKtTabItemContainer::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    // The buffer is sized in device pixels. At ratio 2, a 200x20 widget gets a 400x40 pixmap that
    // is drawn back at logical size.
    QPixmap buffer(size() * dpr);
    buffer.setDevicePixelRatio(dpr);
    {
        QPainter p(&buffer);
        p.setFont(font());
        eraseBackground(p);
        drawItems(p);
        drawEdges(p);
    }
    QPainter screen(this);
    screen.drawPixmap(0, 0, buffer);
}

void CKtTabItemContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutItems();
}

void CKtTabItemContainer::mouseMoveEvent(QMouseEvent* event)
{
    if (!hasStyle(kHotTrack))
        return;
    const int hit = hitTest(event->position().toPoint());
    // An item flagged kNoHotTrack, such as a disabled button, leaves no item hot.
    const int hot = hit >= 0 && !item(hit).has(CKtTabItem::kNoHotTrack) ? hit : -1;
    // Skips the repaint when the hot item has not changed.
    if (hot == m_hot)
        return;
    clearHot();
    if (hot >= 0)
        item(hot).set(CKtTabItem::kHot, true);
    m_hot = hot;
    update();
}

void CKtTabItemContainer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int hit = hitTest(event->position().toPoint());
    if (hit < 0 || item(hit).has(CKtTabItem::kDisabled))
        return;
    // Under kSelectOnPress the item is activated at once, and no pressed state is shown.
    if (hasStyle(kSelectOnPress)) {
        activateItem(hit, true);
        return;
    }
    m_pressed = hit;
    update();
}

void CKtTabItemContainer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pressed < 0)
        return;
    // The pressed state is cleared before the check. Releasing over a different item, or none,
    // cancels the click.
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    if (hitTest(event->position().toPoint()) == pressed)
        activateItem(pressed, true);
}

void CKtTabItemContainer::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_hot >= 0) {
        clearHot();
        update();
    }
}

void CKtTabItemContainer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only default colours follow the palette; colours set through setColours are kept.
    if (event->type() == QEvent::PaletteChange && !m_customColours)
        resetColours();
    if (event->type() == QEvent::FontChange)
        layoutItems();
}
