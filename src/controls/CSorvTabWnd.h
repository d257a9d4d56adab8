#pragma once
// The main window's tab window: sheet tabs on a silver (192, 192, 192) background, pages painted
// the same silver, scroll buttons enabled only when there is somewhere to scroll. Enter pressed
// inside a page and not used by the page's own widget propagates up to here and stops, so it never
// reaches the main window.

#include "controls/CKtSheetWnd.h"

class CSorvTabWnd : public CKtSheetWnd
{
    Q_OBJECT
public:
    explicit CSorvTabWnd(QWidget* parent = nullptr);

    // Pages are painted silver.
    int insertTab(int index, QWidget* page, const QString& caption) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    Colours defaultColours() const override;
};
