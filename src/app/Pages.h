#pragma once
// The five pages of the tab window. A page whose work the station does not do yet says so and
// stays disabled, so no one mistakes it for an empty list.

#include <QWidget>

class QTreeWidget;

class PendingPage : public QWidget
{
    Q_OBJECT
public:
    PendingPage(const QString& name, const QString& what, QWidget* parent = nullptr);
};

// "Event Order": the draw list of the open event and routine. The list carries the entry
// context menu; its rows and commands come with the draw-order work.
class EventOrderPage : public QWidget
{
    Q_OBJECT
public:
    explicit EventOrderPage(QWidget* parent = nullptr);
    QTreeWidget* drawList() const { return m_list; }

private:
    QTreeWidget* m_list = nullptr;
};
