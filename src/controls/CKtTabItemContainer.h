#pragma once
// An ordered list of tab items drawn by the widget itself: selection, hot tracking, mouse
// handling, colours and style bits. Everything is painted into an off-screen pixmap and copied
// to the screen in one block. The tab windows and their command bars derive from it.

#include "controls/CKtTabItem.h"

#include <QColor>
#include <QWidget>
#include <memory>
#include <vector>

class CKtTabItemContainer : public QWidget
{
    Q_OBJECT
public:
    // Style bits.
    static constexpr int kBoldSelected = 0x1;
    static constexpr int kVertical = 0x4;
    static constexpr int kBottom = 0x8; // bottom, or right with kVertical
    static constexpr int kSelectOnPress = 0x10;
    static constexpr int kScrollPrevNext = 0x20;
    static constexpr int kScrollFirstLast = 0x40;
    static constexpr int kAutoEnableScroll = 0x80;
    static constexpr int kCloseButton = 0x100;
    static constexpr int kFlatSelected = 0x200;
    static constexpr int kPageFrame = 0x400;
    static constexpr int kButtonsLeft = 0x800; // left (top) command bar, else right (bottom)
    static constexpr int kEdgeLeft = 0x1000;
    static constexpr int kEdgeRight = 0x2000;
    static constexpr int kEdgeTop = 0x4000;
    static constexpr int kEdgeBottom = 0x8000;
    static constexpr int kHotTrack = 0x10000;

    struct Colours
    {
        QColor background;
        QColor tab;         // normal fill
        QColor selected;    // selected fill
        QColor pressed;     // pressed fill
        QColor hot;         // hot fill
        QColor hotSelected; // hot and selected fill
        QColor text;
        QColor selectedText;
        QColor outline;
        QColor highlight3d;
        QColor shadow3d;
    };

    explicit CKtTabItemContainer(QWidget* parent = nullptr);
    ~CKtTabItemContainer() override;

    int style() const { return m_style; }
    void setStyle(int style);
    bool hasStyle(int bit) const { return (m_style & bit) != 0; }
    const Colours& colours() const { return m_colours; }
    // Fixed colours; until this is called the colours follow the palette.
    void setColours(const Colours& c);
    // Back to the palette's colours (each derived constructor calls it once more).
    void resetColours();
    // Edges are two pixels wide in 3-D colours with a sunken edge, else one pixel.
    void setSunkenEdge(bool on);
    bool sunkenEdge() const { return m_sunkenEdge; }

    int itemCount() const { return static_cast<int>(m_items.size()); }
    const CKtTabItem& item(int index) const { return *m_items.at(static_cast<size_t>(index)); }
    CKtTabItem& item(int index) { return *m_items.at(static_cast<size_t>(index)); }
    int selectedIndex() const { return m_selected; }
    int hotIndex() const { return m_hot; }
    // The topmost visible item at `p` (widget coordinates), -1 for none.
    int hitTest(const QPoint& p) const;

    // Operations in the order the derived controls refine them.
    virtual void deleteAllItems();
    // A negative or too large index appends. Returns the new index, -1 on failure. The first
    // item of an empty container becomes selected.
    virtual int insertItem(int index, const QString& caption, int image = -1, int commandId = 0);
    // Returns false for an index out of range. The selection stays on the same item, or moves to
    // the last item when it falls off the end.
    virtual bool deleteItem(int index);
    virtual void layoutItems();
    // Makes `index` the selected item; `notify` asks the parent first and tells it after.
    // Returns false when nothing changed (out of range, already selected or refused).
    virtual bool activateItem(int index, bool notify);
    virtual void eraseBackground(QPainter& p);
    virtual void drawItems(QPainter& p);
    virtual QRect adjustRectForEdges(const QRect& r) const;
    virtual void drawEdges(QPainter& p);
    virtual void drawItem(QPainter& p, int index);

signals:
    // An item with a command id was activated.
    void commandIssued(int commandId);

protected:
    // Items from the bottom of the painting to its top; hit testing walks it backwards.
    virtual std::vector<int> paintOrder() const;
    // Colour of an item's face from its state.
    QColor fillColour(int index) const;
    int pressedIndex() const { return m_pressed; }
    void setSelectedIndex(int index) { m_selected = index; }
    void clearHot();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Colours from the current palette; the derived controls add their own blends.
    virtual Colours defaultColours() const;

private:
    std::vector<std::unique_ptr<CKtTabItem>> m_items;
    int m_selected = -1;
    int m_hot = -1;
    int m_pressed = -1;
    int m_style = 0;
    bool m_sunkenEdge = false;
    bool m_customColours = false;
    Colours m_colours;
};
