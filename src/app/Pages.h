#pragma once
// The five pages of the tab window. A page whose work the station does not do yet says so and
// stays disabled, so no one mistakes it for an empty list.

#include <QWidget>

class PendingPage : public QWidget
{
    Q_OBJECT
public:
    PendingPage(const QString& name, const QString& what, QWidget* parent = nullptr);
};
