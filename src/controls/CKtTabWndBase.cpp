#include "controls/CKtTabWndBase.h"

#include "controls/CKtTabAccessible.h"
#include "controls/CKtTabCommandBar.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

CKtTabWndBase::CKtTabWndBase(QWidget* parent) : CKtTabItemContainer(parent)
{
    CKtTabAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    m_leftBar = new CKtTabCommandBar(QStringLiteral("tabbarleft"), this);
    m_rightBar = new CKtTabCommandBar(QStringLiteral("tabbarright"), this);
    for (CKtTabCommandBar* bar : {m_leftBar, m_rightBar}) {
        connect(bar, &CKtTabCommandBar::scrollRequested, this,
                [this](Qt::Orientation, int code) { onScrollRequest(code); });
        connect(bar, &CKtTabItemContainer::commandIssued, this,
                &CKtTabItemContainer::commandIssued);
    }
    // Anywhere inside the tab window, pages included.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] { stepSelection(1, true); });
    for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)}) {
        auto* previous = new QShortcut(k, this);
        previous->setContext(Qt::WidgetWithChildrenShortcut);
        connect(previous, &QShortcut::activated, this, [this] { stepSelection(-1, true); });
    }
    setTabHeight(computeTabHeight());
}

CKtTabWndBase::~CKtTabWndBase() = default;

QString CKtTabWndBase::windowClassName() const
{
    return QString();
}

// ---- page interface ----

int CKtTabWndBase::addTab(QWidget* page, const QString& caption)
{
    return insertTab(-1, page, caption);
}

int CKtTabWndBase::insertTab(int index, QWidget* page, const QString& caption)
{
    if (!page)
        return -1;
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("pageHolder"));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    page->show();
    index = insertItem(index, caption);
    item(index).setPage(page);
    attachChild(index, holder);
    return index;
}

void CKtTabWndBase::removeTab(int index)
{
    if (index < 0 || index >= count())
        return;
    QWidget* page = item(index).page();
    QList<QPointer<QWidget>> holders = item(index).children();
    deleteItem(index);
    if (page) {
        page->hide();
        page->setParent(this);
    }
    for (const QPointer<QWidget>& h : holders)
        delete h.data();
}

QWidget* CKtTabWndBase::widget(int index) const
{
    return index >= 0 && index < count() ? item(index).page() : nullptr;
}

int CKtTabWndBase::indexOf(const QWidget* page) const
{
    for (int i = 0; i < count(); ++i)
        if (page && item(i).page() == page)
            return i;
    return -1;
}

QString CKtTabWndBase::tabText(int index) const
{
    return index >= 0 && index < count() ? item(index).caption() : QString();
}

void CKtTabWndBase::setTabText(int index, const QString& caption)
{
    if (index < 0 || index >= count())
        return;
    item(index).setCaption(caption);
    layoutItems();
    update();
}

QRect CKtTabWndBase::tabRect(int index) const
{
    if (index < 0 || index >= count() || !item(index).has(CKtTabItem::kVisible))
        return QRect();
    return item(index).rect();
}

void CKtTabWndBase::attachChild(int index, QWidget* w)
{
    if (!w || index < 0 || index >= count())
        return;
    w->setParent(this);
    w->setGeometry(pageRect());
    item(index).addChild(w);
    const bool on = index == selectedIndex();
    w->setEnabled(on);
    w->setVisible(on);
    m_leftBar->raise();
    m_rightBar->raise();
}

void CKtTabWndBase::setImageList(const QList<QPixmap>& images)
{
    m_images = images;
    m_imageSize = QSize();
    for (const QPixmap& pm : images)
        m_imageSize = m_imageSize.expandedTo(pm.deviceIndependentSize().toSize());
    setTabHeight(computeTabHeight());
    layoutItems();
    update();
}

// ---- items ----

int CKtTabWndBase::insertItem(int index, const QString& caption, int image, int commandId)
{
    const int before = selectedIndex();
    index = CKtTabItemContainer::insertItem(index, caption, image, commandId);
    if (selectedIndex() != before)
        emit currentChanged(selectedIndex());
    return index;
}

bool CKtTabWndBase::deleteItem(int index)
{
    if (index < 0 || index >= count())
        return false;
    const int before = selectedIndex();
    const bool selectedGoes = index == before;
    CKtTabItemContainer::deleteItem(index);
    m_firstVisible = std::clamp(m_firstVisible, 0, std::max(0, count() - 1));
    layoutItems();
    if (selectedGoes || selectedIndex() != before)
        emit currentChanged(selectedIndex());
    return true;
}

void CKtTabWndBase::deleteAllItems()
{
    const bool had = selectedIndex() >= 0;
    m_firstVisible = 0;
    CKtTabItemContainer::deleteAllItems();
    if (had)
        emit currentChanged(-1);
}

bool CKtTabWndBase::askSelectionChange(int index)
{
    bool refuse = false;
    emit currentChanging(selectedIndex(), index, &refuse);
    return !refuse;
}

bool CKtTabWndBase::activateItem(int index, bool notify)
{
    if (index < 0 || index >= count() || index == selectedIndex())
        return false;
    if (notify && !askSelectionChange(index))
        return false;
    // A page about to hide must not keep the focus.
    QWidget* focus = focusWidget();
    const bool focusInPage = focus && focus != this && isAncestorOf(focus);
    CKtTabItemContainer::activateItem(index, notify);
    ensureVisible(index);
    layoutItems();
    if (focusInPage && !focus->isVisible())
        setFocus(Qt::OtherFocusReason);
    emit currentChanged(index);
    CKtTabAccessible::selectionChanged(this, index);
    return true;
}

void CKtTabWndBase::stepSelection(int step, bool wrap)
{
    if (count() < 2)
        return;
    int to = selectedIndex() + step;
    if (wrap)
        to = (to + count()) % count();
    activateItem(to, true);
}

// ---- geometry ----

int CKtTabWndBase::computeTabHeight() const
{
    const int text = QFontMetrics(prepareFont(false)).height() + 2 * m_vMargin;
    if (m_images.isEmpty())
        return text;
    return std::max(text, m_imageSize.height() + 2 * m_imageMargin);
}

void CKtTabWndBase::setTabHeight(int height)
{
    m_tabHeight = height;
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
    const bool far = hasStyle(kBottom);
    // x' = m11 a + m21 c + dx, y' = m12 a + m22 c + dy
    if (!vertical && !far)
        return QTransform(1, 0, 0, 1, r.x(), r.y());
    if (!vertical)
        return QTransform(1, 0, 0, -1, r.x(), r.y() + r.height());
    if (!far)
        return QTransform(0, 1, 1, 0, r.x(), r.y());
    return QTransform(0, 1, -1, 0, r.x() + r.width(), r.y());
}

QRect CKtTabWndBase::pageRect() const
{
    const QRect r = adjustRectForEdges(rect());
    const int across = hasStyle(kVertical) ? r.width() : r.height();
    QRect page = stripTransform()
                     .mapRect(QRectF(0, m_tabHeight, stripLength(), across - m_tabHeight))
                     .toRect();
    if (hasStyle(kPageFrame))
        page.adjust(1, 1, -1, -1);
    return page;
}

int CKtTabWndBase::tabsSpace() const
{
    return stripLength() - m_leftBar->length() - m_rightBar->length();
}

int CKtTabWndBase::extentFrom(int from) const
{
    int extent = 0;
    for (int i = from; i < count(); ++i)
        extent += computeTabWidth(i) - m_slant;
    return count() > from ? extent + m_slant : 0;
}

void CKtTabWndBase::scrollBy(int n)
{
    setFirstVisible(m_firstVisible + n);
}

void CKtTabWndBase::setFirstVisible(int index)
{
    m_firstVisible = std::clamp(index, 0, std::max(0, count() - 1));
    layoutItems();
    update();
}

void CKtTabWndBase::scrollToFit()
{
    while (m_firstVisible > 0 && extentFrom(m_firstVisible - 1) <= tabsSpace())
        --m_firstVisible;
}

void CKtTabWndBase::ensureVisible(int index)
{
    if (index < m_firstVisible) {
        m_firstVisible = index;
        return;
    }
    auto endOf = [this](int last) {
        int a = 0;
        for (int i = m_firstVisible; i <= last; ++i)
            a += computeTabWidth(i) - m_slant;
        return a + m_slant;
    };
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
    if (without->itemCount() > 0)
        without->setButtons({});
    QList<int> now;
    for (int i = 0; i < with->itemCount(); ++i)
        now << with->item(i).buttonKind();
    if (now != kinds)
        with->setButtons(kinds);
}

void CKtTabWndBase::passColoursToCommandBars()
{
    for (CKtTabCommandBar* bar : {m_leftBar, m_rightBar}) {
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
    m_leftBar->setGeometry(t.mapRect(QRectF(0, 0, left, m_tabHeight - 1)).toRect());
    m_rightBar->setGeometry(
        t.mapRect(QRectF(stripLength() - right, 0, right, m_tabHeight - 1)).toRect());
    m_leftBar->setVisible(left > 0);
    m_rightBar->setVisible(right > 0);
}

void CKtTabWndBase::updateScrollButtons()
{
    const bool automatic = hasStyle(kAutoEnableScroll);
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
        a += w - m_slant;
    }
    updateScrollButtons();
    placeChildren();
    m_inLayout = false;
    update();
}

// ---- painting ----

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
            sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            sp.fillRect(shadow.rect(), colours().shadow3d);
            sp.end();
            p.drawPixmap(at + QPointF(1, 1), shadow);
            p.drawPixmap(at - QPointF(1, 1), pm);
        } else {
            p.drawPixmap(at, pm);
        }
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
    QPolygonF outer = QTransform::fromTranslate(0.5, 0.5).map(QPolygonF(shape));
    p.drawPolyline(outer);
    p.restore();
}

void CKtTabWndBase::drawSelectedJoin(QPainter& p)
{
    const QTransform t = stripTransform();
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
    frame << QPointF(0.5, c) << QPointF(0.5, across) << QPointF(len, across) << QPointF(len, c);
    p.save();
    p.setPen(QPen(colours().outline, 1));
    p.drawPolyline(stripTransform().map(frame));
    p.restore();
}

// ---- keyboard and focus ----

void CKtTabWndBase::keyPressEvent(QKeyEvent* event)
{
    // Keys reach here from the pages too; arrows move the selection only when the strip itself
    // has the focus.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        stepSelection(-1, false);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        stepSelection(1, false);
        break;
    case Qt::Key_Home:
        activateItem(0, true);
        break;
    case Qt::Key_End:
        activateItem(count() - 1, true);
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

void CKtTabWndBase::focusInEvent(QFocusEvent* event)
{
    CKtTabItemContainer::focusInEvent(event);
    update();
}

void CKtTabWndBase::focusOutEvent(QFocusEvent* event)
{
    CKtTabItemContainer::focusOutEvent(event);
    update();
}

void CKtTabWndBase::changeEvent(QEvent* event)
{
    CKtTabItemContainer::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_leftBar)
        passColoursToCommandBars();
}

QSize CKtTabWndBase::sizeHint() const
{
    QSize page(200, 100);
    for (int i = 0; i < count(); ++i)
        for (const QPointer<QWidget>& w : item(i).children())
            if (w)
                page = page.expandedTo(w->sizeHint());
    return hasStyle(kVertical) ? page + QSize(m_tabHeight + 2, 2)
                               : page + QSize(2, m_tabHeight + 2);
}

QSize CKtTabWndBase::minimumSizeHint() const
{
    const int len = m_leftBar->length() + m_rightBar->length() + 40;
    return hasStyle(kVertical) ? QSize(m_tabHeight + 20, len) : QSize(len, m_tabHeight + 20);
}
