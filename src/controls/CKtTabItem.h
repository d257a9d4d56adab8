#pragma once
// One tab of a tab window or one button of a command bar: its caption, image, command, state,
// geometry and the child widgets shown while it is selected.

#include <QList>
#include <QPointer>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QWidget>

class CKtTabItem
{
public:
    // State bits.
    static constexpr int kSelected = 0x1; // selected tab, or pressed button
    static constexpr int kHot = 0x4;
    static constexpr int kNoHotTrack = 0x8;
    static constexpr int kVisible = 0x10;
    static constexpr int kDisabled = 0x20; // a command-bar button that has nothing to do

    // Command-bar button kinds; 0 for a tab.
    enum ButtonKind
    {
        kTab = 0,
        kFirst = 1,
        kPrevious = 2,
        kNext = 3,
        kLast = 4,
        kClose = 5
    };

    CKtTabItem(QString caption, int image, int commandId)
        : m_caption(std::move(caption)), m_image(image), m_commandId(commandId)
    {
    }

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    int image() const { return m_image; }
    // When greater than 0, activating the item issues this command.
    int commandId() const { return m_commandId; }
    int buttonKind() const { return m_kind; }
    void setButtonKind(int kind) { m_kind = kind; }

    int state() const { return m_state; }
    bool has(int bit) const { return (m_state & bit) != 0; }
    void set(int bit, bool on) { m_state = on ? (m_state | bit) : (m_state & ~bit); }

    // Geometry in the owner's widget coordinates; the region is built from the outline and used
    // for hit testing.
    const QRect& rect() const { return m_rect; }
    const QPolygon& shape() const { return m_shape; }
    void setGeometry(const QRect& rect, const QPolygon& shape);
    bool contains(const QPoint& p) const;
    QSize captionSize() const { return m_captionSize; }
    void setCaptionSize(QSize s) { m_captionSize = s; }

    // The page of a tab added through the page interface of the tab window (not owned).
    QWidget* page() const { return m_page; }
    void setPage(QWidget* page) { m_page = page; }

    // Widgets shown and enabled while the item is selected, hidden and disabled otherwise.
    // Not owned: they are children of the tab window.
    void addChild(QWidget* w) { m_children.append(w); }
    void removeChild(QWidget* w) { m_children.removeAll(w); }
    const QList<QPointer<QWidget>>& children() const { return m_children; }
    void showChildren(bool on) const;

private:
    QString m_caption;
    int m_image = -1;
    int m_commandId = 0;
    int m_kind = kTab;
    int m_state = 0;
    QRect m_rect;
    QPolygon m_shape;
    QRegion m_region;
    QSize m_captionSize;
    QPointer<QWidget> m_page;
    QList<QPointer<QWidget>> m_children;
};
