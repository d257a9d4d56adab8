#pragma once
// Sheet tabs: both sides slanted at 60 degrees, a trapezoid narrowing away from the page; the
// selected tab takes the window colour.

#include "controls/CKtTabWnd.h"

class CKtSheetWnd : public CKtTabWnd
{
    Q_OBJECT
public:
    static constexpr int kDefaultStyle =
        CKtTabWnd::kDefaultStyle | kSelectOnPress | kScrollFirstLast;

    explicit CKtSheetWnd(QWidget* parent = nullptr);

    QString windowClassName() const override { return QStringLiteral("KtSheetWindow"); }
    void setTabHeight(int height) override;
    QPolygon buildTabShape(int a, int w) const override;
    // Centred between the two slants.
    QRect captionOrigin(int a, int w) const override { return CKtTabWndBase::captionOrigin(a, w); }

protected:
    Colours defaultColours() const override;
};
