#pragma once
// What assistive tools see of a tab window: a page tab list whose children are first the tabs
// (page tabs named by their captions, selected or not) and then the window's child widgets; and
// of a command bar: a tool bar of push buttons ("Scroll First" ... "Close"). Tabs and buttons
// can be pressed through the accessibility interface.

#include <QAccessibleWidget>
#include <vector>

class CKtTabItemContainer;
class CKtTabWndBase;

class CKtTabAccessible : public QAccessibleWidget
{
public:
    // `itemRole` is the role of the container's items.
    CKtTabAccessible(CKtTabItemContainer* w, QAccessible::Role role, QAccessible::Role itemRole);
    ~CKtTabAccessible() override;

    // Registers the factory once per program; every tab window calls it.
    static void install();
    // Tells assistive tools that the selected tab changed.
    static void selectionChanged(CKtTabWndBase* w, int index);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    CKtTabItemContainer* container() const;
    QAccessibleInterface* tab(int index) const;
    // One interface per tab, made on demand and registered with the accessibility registry,
    // which owns them; dropped again here when the window goes.
    mutable std::vector<QAccessible::Id> m_tabIds;
    QAccessible::Role m_itemRole;
};
