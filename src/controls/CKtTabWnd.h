#pragma once
// Folder tabs: the trailing side of each tab slanted at 45 degrees.

#include "controls/CKtTabWndBase.h"

class CKtTabWnd : public CKtTabWndBase
{
    Q_OBJECT
public:
    static constexpr int kDefaultStyle = kBoldSelected | kScrollPrevNext | kButtonsLeft;

    explicit CKtTabWnd(QWidget* parent = nullptr);

    QString windowClassName() const override { return QStringLiteral("KtTabWindow"); }
    void setTabHeight(int height) override;
    QPolygon buildTabShape(int a, int w) const override;
    QRect captionOrigin(int a, int w) const override;

protected:
    // Slant of a tab of `height` whose sides rise at `degrees`.
    static int slantFor(int height, double degrees);
};
