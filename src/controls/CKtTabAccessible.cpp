#include "controls/CKtTabAccessible.h"

#include "controls/CKtTabWndBase.h"

namespace {

// One tab of the strip. It stays valid while its index is inside the window's tab count.
class TabInterface : public QAccessibleInterface
{
public:
    TabInterface(CKtTabWndBase* w, int index) : m_w(w), m_index(index) {}

    bool isValid() const override { return m_w && m_index < m_w->count(); }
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
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Description))
            return QString();
        return m_w->tabText(m_index);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect r = m_w->tabRect(m_index);
        return QRect(m_w->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = m_index == m_w->currentIndex();
        s.focused = s.selected && m_w->hasFocus();
        s.invisible = m_w->tabRect(m_index).isEmpty();
        s.offscreen = s.invisible;
        s.disabled = !m_w->isEnabled();
        return s;
    }

private:
    QPointer<CKtTabWndBase> m_w;
    int m_index;
};

QAccessibleInterface* tabWindowFactory(const QString&, QObject* object)
{
    if (auto* w = qobject_cast<CKtTabWndBase*>(object))
        return new CKtTabAccessible(w);
    return nullptr;
}

} // namespace

CKtTabAccessible::CKtTabAccessible(CKtTabWndBase* w)
    : QAccessibleWidget(w, QAccessible::PageTabList)
{
}

CKtTabAccessible::~CKtTabAccessible()
{
    for (QAccessible::Id id : m_tabIds)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

void CKtTabAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(tabWindowFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void CKtTabAccessible::selectionChanged(CKtTabWndBase* w, int index)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    auto* self = static_cast<CKtTabAccessible*>(iface);
    if (!self || index < 0)
        return;
    QAccessibleEvent ev(self->tab(index), QAccessible::Selection);
    QAccessible::updateAccessibility(&ev);
}

CKtTabWndBase* CKtTabAccessible::tabs() const
{
    return static_cast<CKtTabWndBase*>(widget());
}

QAccessibleInterface* CKtTabAccessible::tab(int index) const
{
    if (index < 0 || index >= tabs()->count())
        return nullptr;
    if (m_tabIds.size() <= static_cast<size_t>(index))
        m_tabIds.resize(static_cast<size_t>(index) + 1, 0);
    QAccessible::Id& id = m_tabIds[static_cast<size_t>(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new TabInterface(tabs(), index));
    return QAccessible::accessibleInterface(id);
}

int CKtTabAccessible::childCount() const
{
    return tabs()->count() + QAccessibleWidget::childCount();
}

QAccessibleInterface* CKtTabAccessible::child(int index) const
{
    const int n = tabs()->count();
    if (index < n)
        return tab(index);
    return QAccessibleWidget::child(index - n);
}

int CKtTabAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child && child->role() == QAccessible::PageTab && !child->object()) {
        for (size_t i = 0; i < m_tabIds.size(); ++i)
            if (m_tabIds[i] && QAccessible::accessibleInterface(m_tabIds[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    const int i = QAccessibleWidget::indexOfChild(child);
    return i < 0 ? -1 : i + tabs()->count();
}

QAccessibleInterface* CKtTabAccessible::childAt(int x, int y) const
{
    const QPoint local = tabs()->mapFromGlobal(QPoint(x, y));
    const int hit = tabs()->hitTest(local);
    if (hit >= 0)
        return tab(hit);
    return QAccessibleWidget::childAt(x, y);
}
