/*
 * Exposes tab windows and command bars to assistive tools. A factory is installed once, and it
 * wraps each CKtTabWndBase or CKtTabCommandBar in a CKtTabAccessible. That object lists the
 * container's items as its first children, followed by its ordinary child widgets. It creates a
 * lightweight ItemInterface for each item on first request and keeps its registry id by index. An
 * item interface holds only the container pointer and an index, so it reads caption, rectangle and
 * state live from the container and acts through its activateItem.
 */
#include "controls/CKtTabAccessible.h"

#include "controls/CKtTabCommandBar.h"
#include "controls/CKtTabWndBase.h"

namespace {

// One tab or button of a container. It stays valid while its index is inside the item count.
class ItemInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ItemInterface(CKtTabItemContainer* w, int index, QAccessible::Role role)
        : m_w(w), m_index(index), m_role(role)
    {
    }

    // m_w is a QPointer, so it reads null once the container is gone. The interface can outlive
    // the item it was made for; the check against the current count then makes it report invalid.
    bool isValid() const override { return m_w && m_index < m_w->itemCount(); }
    // Items are not QObjects. indexOfChild relies on this null object to tell item interfaces
    // apart from widget children.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_w ? m_w->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_w ? QAccessible::queryAccessibleInterface(m_w.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return QString();
        return m_w->item(m_index).caption();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!visible())
            return QRect();
        // Item rectangles are in container coordinates. Only the top-left corner needs mapping to
        // screen coordinates, since a translation keeps the size.
        const QRect r = m_w->item(m_index).rect();
        return QRect(m_w->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const CKtTabItem& it = m_w->item(m_index);
        // An item without kVisible, for example one scrolled out of the strip, is reported both
        // invisible and off-screen.
        s.invisible = !visible();
        s.offscreen = s.invisible;
        s.disabled = !m_w->isEnabled() || it.has(CKtTabItem::kDisabled);
        // Only page tabs are selectable and focusable. Command-bar push buttons report neither.
        if (m_role == QAccessible::PageTab) {
            s.selectable = true;
            s.focusable = true;
            s.selected = m_index == m_w->selectedIndex();
            s.focused = s.selected && m_w->hasFocus();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleActionInterface: "Press" selects a tab or clicks a button, as the mouse does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // state().disabled covers both a disabled container and an item flagged kDisabled, so such
        // presses are ignored.
        if (name == pressAction() && isValid() && !state().disabled)
            m_w->activateItem(m_index, true);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool visible() const { return isValid() && m_w->item(m_index).has(CKtTabItem::kVisible); }

    QPointer<CKtTabItemContainer> m_w;
    int m_index;
    QAccessible::Role m_role;
};

// Returning null for any other object leaves the object to Qt's other factories.
QAccessibleInterface* tabWindowFactory(const QString&, QObject* object)
{
    if (auto* w = qobject_cast<CKtTabWndBase*>(object))
        return new CKtTabAccessible(w, QAccessible::PageTabList, QAccessible::PageTab);
    if (auto* bar = qobject_cast<CKtTabCommandBar*>(object))
        return new CKtTabAccessible(bar, QAccessible::ToolBar, QAccessible::PushButton);
    return nullptr;
}

} // namespace

CKtTabAccessible::CKtTabAccessible(CKtTabItemContainer* w, QAccessible::Role role,
                                   QAccessible::Role itemRole)
    : QAccessibleWidget(w, role), m_itemRole(itemRole)
{
}

CKtTabAccessible::~CKtTabAccessible()
{
    // A zero id marks a slot that was never filled by tab(); only real registrations are deleted.
    for (QAccessible::Id id : m_tabIds)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

void CKtTabAccessible::install()
{
    // A static local's initialiser runs once, on the first call, so repeated install calls add the
    // factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(tabWindowFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void CKtTabAccessible::selectionChanged(CKtTabWndBase* w, int index)
{
    // Returns early when no assistive tool is listening, which avoids creating item interfaces for
    // nothing.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    // The interface for a tab window comes from tabWindowFactory, which makes a CKtTabAccessible.
    auto* self = static_cast<CKtTabAccessible*>(iface);
    if (!self || index < 0)
        return;
    QAccessibleEvent ev(self->tab(index), QAccessible::Selection);
    QAccessible::updateAccessibility(&ev);
}

CKtTabItemContainer* CKtTabAccessible::container() const
{
    return static_cast<CKtTabItemContainer*>(widget());
}

QAccessibleInterface* CKtTabAccessible::tab(int index) const
{
    if (index < 0 || index >= container()->itemCount())
        return nullptr;
    // The vector grows with zero ids up to the requested slot. For example, asking for index 3 of
    // an empty vector sizes it to 4 but registers only slot 3.
    if (m_tabIds.size() <= static_cast<size_t>(index))
        m_tabIds.resize(static_cast<size_t>(index) + 1, 0);
    QAccessible::Id& id = m_tabIds[static_cast<size_t>(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new ItemInterface(container(), index, m_itemRole));
    return QAccessible::accessibleInterface(id);
}

int CKtTabAccessible::childCount() const
{
    // Items come first, then widget children. For example, 3 tabs and 2 child widgets give 5
    // children.
    return container()->itemCount() + QAccessibleWidget::childCount();
}

QAccessibleInterface* CKtTabAccessible::child(int index) const
{
    const int n = container()->itemCount();
    // With 3 items, child index 4 maps to widget child 1. A negative index goes to tab(), which
    // returns null.
    if (index < n)
        return tab(index);
    return QAccessibleWidget::child(index - n);
}

int CKtTabAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Item interfaces are recognised by the item role and a null object, then found by a linear
    // search of the registered ids.
    if (child && child->role() == m_itemRole && !child->object()) {
        for (size_t i = 0; i < m_tabIds.size(); ++i)
            if (m_tabIds[i] && QAccessible::accessibleInterface(m_tabIds[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    const int i = QAccessibleWidget::indexOfChild(child);
    // Widget-child indexes are shifted past the items, matching the order used by child().
    return i < 0 ? -1 : i + container()->itemCount();
}

QAccessibleInterface* CKtTabAccessible::childAt(int x, int y) const
{
    // x and y are screen coordinates. hitTest needs container coordinates, while the base childAt
    // takes the original global point.
    const QPoint local = container()->mapFromGlobal(QPoint(x, y));
    const int hit = container()->hitTest(local);
    if (hit >= 0)
        return tab(hit);
    return QAccessibleWidget::childAt(x, y);
}
