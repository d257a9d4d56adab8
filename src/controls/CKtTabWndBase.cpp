// The tab window: its pages, the selection and the keyboard.
#include "controls/CKtTabWndBase.h"

#include "controls/CKtTabAccessible.h"
#include "controls/CKtTabCommandBar.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

// The bars are created before anything is laid out, because layoutItems returns at once while
// either bar is null. During construction the virtual setTabHeight call below runs this class's
// version, so the slant starts at 0; a derived slant is applied by the setTabHeight call that each
// later layoutItems makes.
CKtTabWndBase::CKtTabWndBase(QWidget* parent) : CKtTabItemContainer(parent)
{
    CKtTabAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    m_leftBar = new CKtTabCommandBar(QStringLiteral("tabbarleft"), this);
    m_rightBar = new CKtTabCommandBar(QStringLiteral("tabbarright"), this);
    for (CKtTabCommandBar* bar : {m_leftBar, m_rightBar}) {
        // Scroll requests from either bar go to onScrollRequest, and their orientation is ignored.
        // Commands from bar buttons are re-emitted as the tab window's own commandIssued.
        connect(bar, &CKtTabCommandBar::scrollRequested, this,
                [this](Qt::Orientation, int code) { onScrollRequest(code); });
        connect(bar, &CKtTabItemContainer::commandIssued, this,
                &CKtTabItemContainer::commandIssued);
    }
    // Anywhere inside the tab window, pages included.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // The WidgetWithChildrenShortcut context lets Ctrl+Tab work while a widget inside a page holds
    // the focus.
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] { stepSelection(1, true); });
    // Qt may report Shift+Tab as Backtab, so both key sequences are bound to the backward step.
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
    // The holder, not the page, is shown, hidden, enabled and disabled by tab switching. The
    // zero-margin layout makes the page fill the holder.
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("pageHolder"));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    page->show();
    // insertItem may select the new item: the first tab of an empty window becomes selected, so
    // attachChild then shows its holder.
    index = insertItem(index, caption);
    item(index).setPage(page);
    attachChild(index, holder);
    return index;
}

// The page and the holder list are read before deleteItem destroys the item that holds them. The
// page is reparented to the tab window before its holder is deleted, so deleting the holder does
// not take the page with it. A holder that is already gone yields null from the QPointer, and
// deleting null does nothing.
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
    // The caption's width sets the tab's width, so every tab after it may move.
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
    // Raising both bars afterwards keeps them above the newly attached widget in the stacking
    // order.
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
    // Width and height are each the largest over all images. For example, 16x20 and 24x16 give
    // 24x20, and the tab height is recomputed from that.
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
    // This fires whenever the selected index differs after the insert, for example when the first
    // item of an empty window becomes selected.
    if (selectedIndex() != before)
        emit currentChanged(selectedIndex());
    return index;
}

bool CKtTabWndBase::deleteItem(int index)
{
    if (index < 0 || index >= count())
        return false;
    const int before = selectedIndex();
    // This is needed because the index alone can miss a change. For example, deleting the selected
    // tab 2 of 4 moves the selection to the next tab, which is now also index 2.
    const bool selectedGoes = index == before;
    CKtTabItemContainer::deleteItem(index);
    // For example, with 3 tabs and firstVisible 2, deleting one clamps firstVisible to 1. Layout
    // runs before the signal, so listeners see the new geometry.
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
    // -1 is emitted only if a tab had been selected.
    if (had)
        emit currentChanged(-1);
}

bool CKtTabWndBase::askSelectionChange(int index)
{
    // With no connected handler, nothing sets refuse and the change is allowed.
    bool refuse = false;
    emit currentChanging(selectedIndex(), index, &refuse);
    return !refuse;
}

bool CKtTabWndBase::activateItem(int index, bool notify)
{
    // These checks run before the parent is asked, so a change that cannot happen is never put to
    // it.
    if (index < 0 || index >= count() || index == selectedIndex())
        return false;
    if (notify && !askSelectionChange(index))
        return false;
    // A page about to hide must not keep the focus.
    QWidget* focus = focusWidget();
    // This is recorded before the switch, because the base activation hides the old tab's holder.
    const bool focusInPage = focus && focus != this && isAncestorOf(focus);
    CKtTabItemContainer::activateItem(index, notify);
    // The scroll position is adjusted before layoutItems, which places the tabs from it.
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
    // For example, with 4 tabs and tab 3 selected, a step of 1 gives (4+4)%4 = 0, and a step of -1
    // from tab 0 gives 3. Without wrap, -1 or count is rejected by activateItem, so nothing moves.
    if (wrap)
        to = (to + count()) % count();
    activateItem(to, true);
}

// ---- keyboard and focus ----

void CKtTabWndBase::keyPressEvent(QKeyEvent* event)
{
    // Keys reach here from the pages too; arrows move the selection only when the strip itself
    // has the focus.
    if (!hasFocus()) {
        // Ignored keys propagate to the parent.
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
        // On an empty window this asks for -1, which activateItem rejects.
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
    // The dotted focus rectangle around the selected caption depends on hasFocus, so the widget is
    // repainted.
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
    // A palette change that arrives before the constructor has made the bars is skipped.
    if (event->type() == QEvent::PaletteChange && m_leftBar)
        passColoursToCommandBars();
}

QSize CKtTabWndBase::sizeHint() const
{
    // The page size is at least 200x100, or larger if the biggest child hint is larger. For
    // example, a 300x150 child with tab height 20 gives 302x172 when horizontal.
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
    // Room for the command bars along the tabs, and across them for the tallest page's own
    // minimum: a page is never squeezed below what its fields need.
    const int len = m_leftBar->length() + m_rightBar->length() + 40;
    // The page area is at least 18 pixels across. For example, bars of 40 and 0 pixels, a 20 pixel
    // tab height and a tallest page minimum of 60 give 80x82 when horizontal.
    int across = 18;
    for (int i = 0; i < count(); ++i)
        for (const QPointer<QWidget>& w : item(i).children())
            if (w)
                across = std::max(across, hasStyle(kVertical) ? w->minimumSizeHint().width()
                                                              : w->minimumSizeHint().height());
    return hasStyle(kVertical) ? QSize(m_tabHeight + 2 + across, len)
                               : QSize(len, m_tabHeight + 2 + across);
}
