// The tab window's geometry: tab sizes and shapes, the strip's side, the command bars and
// scrolling.
#include "controls/CKtTabCommandBar.h"
#include "controls/CKtTabWndBase.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

int CKtTabWndBase::computeTabHeight() const
{
    // For example, a font 16 pixels high gives 18, a 20 pixel image gives 24, and the larger
    // value, 24, wins.
    const int text = QFontMetrics(prepareFont(false)).height() + 2 * m_vMargin;
    if (m_images.isEmpty())
        return text;
    return std::max(text, m_imageSize.height() + 2 * m_imageMargin);
}

void CKtTabWndBase::setTabHeight(int height)
{
    m_tabHeight = height;
    // The base tabs are rectangles. Derived windows set their slant after calling this.
    m_slant = 0;
}

int CKtTabWndBase::computeTabWidth(int index) const
{
    const CKtTabItem& it = item(index);
    const bool selected = it.has(CKtTabItem::kSelected);
    int w =
        QFontMetrics(prepareFont(selected)).horizontalAdvance(it.caption()) + m_slant + m_hMargin;
    if (it.image() >= 0 && it.image() < m_images.size())
        w += m_imageSize.width() + m_imageMargin;
    return w;
}

QPolygon CKtTabWndBase::buildTabShape(int a, int w) const
{
    QPolygon shape;
    shape << QPoint(a, m_tabHeight) << QPoint(a, 0) << QPoint(a + w, 0)
          << QPoint(a + w, m_tabHeight);
    return shape;
}

QRect CKtTabWndBase::captionOrigin(int a, int w) const
{
    // Half-way up, each slanted side (own or the overlapping neighbour's) takes half the slant.
    return QRect(a + m_slant / 2 + m_hMargin / 2, m_vMargin, w - m_slant - m_hMargin,
                 m_tabHeight - 2 * m_vMargin);
}

QFont CKtTabWndBase::prepareFont(bool selected) const
{
    QFont f = font();
    if (selected && hasStyle(kBoldSelected))
        f.setBold(true);
    // QFontInfo resolves the family actually in use, not the one that was requested.
    if (hasStyle(kVertical) && !QFontDatabase::isSmoothlyScalable(QFontInfo(f).family()))
        f.setFamily(QStringLiteral("Arial"));
    return f;
}

int CKtTabWndBase::stripLength() const
{
    const QRect r = adjustRectForEdges(rect());
    return hasStyle(kVertical) ? r.height() : r.width();
}

QTransform CKtTabWndBase::stripTransform() const
{
    const QRect r = adjustRectForEdges(rect());
    const bool vertical = hasStyle(kVertical);
    // Here kBottom means the far side: bottom, or right with kVertical.
    const bool far = hasStyle(kBottom);
    // x' = m11 a + m21 c + dx, y' = m12 a + m22 c + dy
    if (!vertical && !far)
        return QTransform(1, 0, 0, 1, r.x(), r.y());
    if (!vertical)
        return QTransform(1, 0, 0, -1, r.x(), r.y() + r.height());
    if (!far)
        return QTransform(0, 1, 1, 0, r.x(), r.y());
    // This swaps the axes and flips c, so the outer edge is the right-hand edge.
    return QTransform(0, 1, -1, 0, r.x() + r.width(), r.y());
}

QRect CKtTabWndBase::pageRect() const
{
    const QRect r = adjustRectForEdges(rect());
    const int across = hasStyle(kVertical) ? r.width() : r.height();
    // The page runs from c=tabHeight to the far edge. mapRect normalises flipped rectangles.
    QRect page = stripTransform()
                     .mapRect(QRectF(0, m_tabHeight, stripLength(), across - m_tabHeight))
                     .toRect();
    if (hasStyle(kPageFrame))
        page.adjust(1, 1, -1, -1);
    return page;
}

int CKtTabWndBase::tabsSpace() const
{
    // This is the part of the strip between the two command bars.
    return stripLength() - m_leftBar->length() - m_rightBar->length();
}

int CKtTabWndBase::extentFrom(int from) const
{
    int extent = 0;
    for (int i = from; i < count(); ++i)
        extent += computeTabWidth(i) - m_slant;
    // Each tab adds its width minus the slant, and the last one adds the slant back. For example,
    // widths 74 and 60 with slant 18 give 56+42+18 = 116. A start past the end gives 0.
    return count() > from ? extent + m_slant : 0;
}

void CKtTabWndBase::scrollBy(int n)
{
    setFirstVisible(m_firstVisible + n);
}

void CKtTabWndBase::setFirstVisible(int index)
{
    // An empty window clamps to 0.
    m_firstVisible = std::clamp(index, 0, std::max(0, count() - 1));
    layoutItems();
    update();
}

void CKtTabWndBase::scrollToFit()
{
    // This pulls earlier tabs back into view while everything from one tab earlier to the end
    // still fits, so no empty space is left after widening or deleting.
    while (m_firstVisible > 0 && extentFrom(m_firstVisible - 1) <= tabsSpace())
        --m_firstVisible;
}

void CKtTabWndBase::ensureVisible(int index)
{
    if (index < m_firstVisible) {
        // The layout is not re-run here; the caller runs it.
        m_firstVisible = index;
        return;
    }
    auto endOf = [this](int last) {
        int a = 0;
        for (int i = m_firstVisible; i <= last; ++i)
            a += computeTabWidth(i) - m_slant;
        return a + m_slant;
    };
    // The loop stops at `index` itself, so a tab wider than the space still becomes the first tab.
    while (m_firstVisible < index && endOf(index) > tabsSpace())
        ++m_firstVisible;
}

void CKtTabWndBase::onScrollRequest(int code)
{
    switch (code) {
    case kScrollTop:
        setFirstVisible(0);
        break;
    case kScrollLineUp:
        scrollBy(-1);
        break;
    case kScrollLineDown:
        scrollBy(1);
        break;
    case kScrollBottom:
        // layoutItems' scrollToFit then pulls back until the last tabs fill the space.
        setFirstVisible(count() - 1);
        break;
    default:
        break;
    }
}

void CKtTabWndBase::createCommandBarButtons()
{
    QList<int> kinds;
    if (hasStyle(kScrollFirstLast))
        kinds << CKtTabItem::kFirst;
    if (hasStyle(kScrollPrevNext))
        kinds << CKtTabItem::kPrevious << CKtTabItem::kNext;
    if (hasStyle(kScrollFirstLast))
        kinds << CKtTabItem::kLast;
    if (hasStyle(kCloseButton))
        kinds << CKtTabItem::kClose;
    CKtTabCommandBar* with = hasStyle(kButtonsLeft) ? m_leftBar : m_rightBar;
    CKtTabCommandBar* without = with == m_leftBar ? m_rightBar : m_leftBar;
    // The bar on the other side is emptied.
    if (without->itemCount() > 0)
        without->setButtons({});
    QList<int> now;
    for (int i = 0; i < with->itemCount(); ++i)
        now << with->item(i).buttonKind();
    // layoutItems calls this on every pass, so a bar is rebuilt only when its list of kinds
    // changes.
    if (now != kinds)
        with->setButtons(kinds);
}

void CKtTabWndBase::passColoursToCommandBars()
{
    for (CKtTabCommandBar* bar : {m_leftBar, m_rightBar}) {
        // Each bar starts from palette colours, then takes the tab window's background and text.
        bar->resetColours();
        Colours c = bar->colours();
        c.background = colours().background;
        c.text = colours().text;
        bar->setColours(c);
    }
}

void CKtTabWndBase::positionCommandBars()
{
    const QTransform t = stripTransform();
    const int barStyle = kVertical & style();
    const int left = m_leftBar->length();
    const int right = m_rightBar->length();
    for (CKtTabCommandBar* bar : {m_leftBar, m_rightBar}) {
        if ((bar->style() & kVertical) != barStyle)
            bar->setStyle((bar->style() & ~kVertical) | barStyle);
    }
    // Bars are tabHeight-1 deep, which leaves the last row across, where the join line runs,
    // uncovered.
    m_leftBar->setGeometry(t.mapRect(QRectF(0, 0, left, m_tabHeight - 1)).toRect());
    m_rightBar->setGeometry(
        t.mapRect(QRectF(stripLength() - right, 0, right, m_tabHeight - 1)).toRect());
    // A bar with no buttons has zero length and is hidden.
    m_leftBar->setVisible(left > 0);
    m_rightBar->setVisible(right > 0);
}

void CKtTabWndBase::updateScrollButtons()
{
    const bool automatic = hasStyle(kAutoEnableScroll);
    // Without kAutoEnableScroll, every scroll button stays enabled.
    const bool back = !automatic || m_firstVisible > 0;
    const bool forward = !automatic || extentFrom(m_firstVisible) > tabsSpace();
    for (CKtTabCommandBar* bar : {m_leftBar, m_rightBar}) {
        bar->setButtonEnabled(CKtTabItem::kFirst, back);
        bar->setButtonEnabled(CKtTabItem::kPrevious, back);
        bar->setButtonEnabled(CKtTabItem::kNext, forward);
        bar->setButtonEnabled(CKtTabItem::kLast, forward);
    }
}

void CKtTabWndBase::placeChildren()
{
    const QRect page = pageRect();
    for (int i = 0; i < count(); ++i)
        for (const QPointer<QWidget>& w : item(i).children())
            if (w)
                w->setGeometry(page);
}

// m_inLayout makes a call made while a layout is running return at once. The order matters: the
// height comes first because widths, bars and the page depend on it; buttons come before
// positioning because a bar's length depends on them; firstVisible is clamped and fitted before
// tabs are placed.
void CKtTabWndBase::layoutItems()
{
    // Layout runs from the base constructor and from style changes before the bars exist.
    if (!m_leftBar || !m_rightBar || m_inLayout)
        return;
    m_inLayout = true;
    setTabHeight(computeTabHeight());
    createCommandBarButtons();
    positionCommandBars();
    m_firstVisible = std::clamp(m_firstVisible, 0, std::max(0, count() - 1));
    scrollToFit();
    const QTransform t = stripTransform();
    const int end = stripLength() - m_rightBar->length();
    m_starts.assign(static_cast<size_t>(count()), -1);
    m_widths.assign(static_cast<size_t>(count()), 0);
    int a = m_leftBar->length();
    for (int i = 0; i < count(); ++i) {
        CKtTabItem& it = item(i);
        // A tab is visible if it starts before the right bar, even when it runs past it.
        const bool visible = i >= m_firstVisible && a < end;
        it.set(CKtTabItem::kVisible, visible);
        if (!visible) {
            it.setGeometry(QRect(), QPolygon());
            continue;
        }
        const int w = computeTabWidth(i);
        m_starts[static_cast<size_t>(i)] = a;
        m_widths[static_cast<size_t>(i)] = w;
        const QRect box = t.mapRect(QRectF(a, 0, w, m_tabHeight)).toRect();
        it.setGeometry(box, t.map(buildTabShape(a, w)));
        it.setCaptionSize(QFontMetrics(prepareFont(it.has(CKtTabItem::kSelected)))
                              .size(Qt::TextSingleLine, it.caption()));
        // The next tab starts one slant back, so the tabs overlap. For example, a left bar of 40
        // and a 74 pixel tab with slant 18 put the next tab at 96.
        a += w - m_slant;
    }
    updateScrollButtons();
    placeChildren();
    m_inLayout = false;
    update();
}
