#pragma once
// The small button strip beside the tabs: "Scroll First", "Scroll Previous", "Scroll Next",
// "Scroll Last" and "Close". Buttons do not stay selected: a click asks the tab window to scroll
// or issues the button's command.

#include "controls/CKtTabItemContainer.h"

class CKtTabCommandBar : public CKtTabItemContainer
{
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 14;
    // Command issued by "Close".
    static constexpr int kCloseCommandId = 0x7F01;

    // `title` names the bar ("tabbarleft", "tabbarright"); it is also its object name.
    CKtTabCommandBar(const QString& title, QWidget* parent);

    QString windowClassName() const { return QStringLiteral("KtCommandBar"); }
    // Replaces the buttons by these kinds (CKtTabItem::kFirst ... kClose), in this order.
    void setButtons(const QList<int>& kinds);
    // Index of the button of that kind, -1 when the bar has none.
    int buttonIndex(int kind) const;
    void setButtonEnabled(int kind, bool on);
    bool isButtonEnabled(int kind) const;
    // Length along the strip that the buttons need.
    int length() const { return itemCount() * kButtonWidth; }

    void layoutItems() override;
    bool activateItem(int index, bool notify) override;
    void drawItem(QPainter& p, int index) override;

signals:
    // A scroll button was clicked: horizontal, or vertical for vertical tabs, with the tab
    // window's scroll code.
    void scrollRequested(Qt::Orientation orientation, int code);

protected:
    Colours defaultColours() const override;

private:
    void drawGlyph(QPainter& p, const QRect& r, int kind, const QColor& c) const;
};
