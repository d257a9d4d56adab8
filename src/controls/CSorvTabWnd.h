#pragma once
// The main window's tab window: one page per tab on a silver background. Enter pressed inside a
// page and not used by the page's own widget propagates up to here and stops, so it never
// reaches the main window.

#include <QTabWidget>

class CSorvTabWnd : public QTabWidget
{
    Q_OBJECT
public:
    explicit CSorvTabWnd(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Every page is drawn on the same silver as the window.
    void tabInserted(int index) override;
};
