#pragma once
// The tab window: a strip of tabs along one side of the control and a page area beside it.
// Tabs overlap their neighbours by the slant of their sides; the first visible tab scrolls with
// the command-bar buttons when the tabs do not fit. Selecting a tab shows and enables the widgets
// attached to it and hides and disables those of the tab selected before.
//
// Geometry is worked out in strip coordinates: `a` runs along the strip from its start, `c`
// across it from the outer edge (0) towards the page (the tab height). One transform maps them
// onto whichever side the style puts the strip.

#include "controls/CKtTabItemContainer.h"

#include <QFont>
#include <QPixmap>
#include <QTransform>

class CKtTabCommandBar;

class CKtTabWndBase : public CKtTabItemContainer
{
    Q_OBJECT
public:
    // Codes of the command-bar scroll requests.
    static constexpr int kScrollLineUp = 0;
    static constexpr int kScrollLineDown = 1;
    static constexpr int kScrollTop = 6;
    static constexpr int kScrollBottom = 7;

    explicit CKtTabWndBase(QWidget* parent = nullptr);
    ~CKtTabWndBase() override;

    // Page interface, as the main window uses it. The page is placed in a holder owned by the
    // tab window; the holder is what the tab shows/hides and enables/disables, so a page's own
    // enabled state, set by its owner, survives switching tabs.
    int addTab(QWidget* page, const QString& caption);
    virtual int insertTab(int index, QWidget* page, const QString& caption);
    // Takes the tab away; the page is not deleted (it stays a hidden child of the tab window).
    void removeTab(int index);
    int count() const { return itemCount(); }
    int currentIndex() const { return selectedIndex(); }
    // Selects without asking the parent; currentChanged follows.
    void setCurrentIndex(int index) { activateItem(index, false); }
    QWidget* widget(int index) const;
    QWidget* currentWidget() const { return widget(currentIndex()); }
    int indexOf(const QWidget* page) const;
    QString tabText(int index) const;
    void setTabText(int index, const QString& caption);
    // Bounding rectangle of a tab in widget coordinates; empty when it is scrolled out of view.
    QRect tabRect(int index) const;

    // Attaches any widget to a tab: it becomes a child of the tab window placed over the page
    // area, visible and enabled only while its tab is selected.
    void attachChild(int index, QWidget* w);

    void setImageList(const QList<QPixmap>& images);
    int firstVisible() const { return m_firstVisible; }
    int tabHeight() const { return m_tabHeight; }
    int slant() const { return m_slant; }
    QRect pageRect() const;
    CKtTabCommandBar* leftBar() const { return m_leftBar; }
    CKtTabCommandBar* rightBar() const { return m_rightBar; }

    // CKtTabItemContainer
    int insertItem(int index, const QString& caption, int image = -1, int commandId = 0) override;
    bool deleteItem(int index) override;
    void deleteAllItems() override;
    void layoutItems() override;
    // With `notify`, the parent is asked first (currentChanging) and may refuse.
    bool activateItem(int index, bool notify) override;
    void drawItems(QPainter& p) override;
    void drawItem(QPainter& p, int index) override;

    // The tab window's own operations.
    virtual QString windowClassName() const;
    virtual void drawTab(QPainter& p, int index);
    virtual void fillTabShape(QPainter& p, int index);
    virtual void drawTabContent(QPainter& p, int index);
    virtual void drawTabOutline(QPainter& p, int index);
    virtual void drawSelectedJoin(QPainter& p);
    virtual void drawPageFrame(QPainter& p);
    // Sets the tab height and the slant that follows from it.
    virtual void setTabHeight(int height);
    virtual int computeTabHeight() const;
    virtual int computeTabWidth(int index) const;
    // Outline of a tab starting at `a` with width `w`, in strip coordinates, as four points:
    // page side leading, outer leading, outer trailing, page side trailing.
    virtual QPolygon buildTabShape(int a, int w) const;
    virtual void positionCommandBars();
    virtual void createCommandBarButtons();
    virtual void passColoursToCommandBars();
    virtual void updateScrollButtons();
    // The caption's (and image's) box of a tab starting at `a` with width `w`, strip coordinates.
    virtual QRect captionOrigin(int a, int w) const;
    // The font of captions: bold for the selected tab with that style; "Arial" for vertical
    // captions when the font cannot be rotated smoothly.
    virtual QFont prepareFont(bool selected) const;
    // True when the selection may move from the current tab to `index`.
    virtual bool askSelectionChange(int index);
    virtual void scrollBy(int n);
    virtual void scrollToFit();
    virtual void setFirstVisible(int index);

signals:
    // Asked before the user moves the selection; setting *refuse keeps the current tab.
    void currentChanging(int from, int to, bool* refuse);
    // After every change of the selected tab, however it came about; -1 when none is left.
    void currentChanged(int index);

protected:
    // Visible tabs from the last to the first, the selected one last, on top.
    std::vector<int> paintOrder() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setSlant(int slant) { m_slant = slant; }
    int stripLength() const;
    QTransform stripTransform() const;
    // Moves the selection by `step` tabs, wrapping around with `wrap`.
    void stepSelection(int step, bool wrap);

private:
    void onScrollRequest(int code);
    // Width of the tabs from `from` to the end as they lie overlapped.
    int extentFrom(int from) const;
    int tabsSpace() const;
    void ensureVisible(int index);
    void placeChildren();

    CKtTabCommandBar* m_leftBar = nullptr;
    CKtTabCommandBar* m_rightBar = nullptr;
    QList<QPixmap> m_images;
    QSize m_imageSize;
    int m_firstVisible = 0;
    int m_tabHeight = 0;
    int m_slant = 0;
    int m_vMargin = 1;
    int m_hMargin = 16;
    int m_imageMargin = 2;
    std::vector<int> m_starts; // strip start of each tab, -1 when not visible
    std::vector<int> m_widths;
    bool m_inLayout = false;
};
