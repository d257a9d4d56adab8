/*
 * Implements the scroll-and-close button strip on the shared item container. setButtons rebuilds
 * the items, giving each a button kind. layoutItems places them as fixed kButtonWidth cells along
 * the strip. activateItem turns a click into scrollRequested or the Close command. Hot tracking is
 * on, so the base mouse handling marks the hovered button. drawItem frames only hot or pressed
 * buttons, then draws a vector glyph for the kind.
 */
#include "controls/CKtTabCommandBar.h"

#include "controls/CKtTabAccessible.h"
#include "controls/CKtTabBlend.h"
#include "controls/CKtTabWndBase.h"

#include <QPainter>

namespace {
// Any kind other than the four scroll kinds, including kTab, gets the Close caption.
QString buttonCaption(int kind)
{
    switch (kind) {
    case CKtTabItem::kFirst:
        return QStringLiteral("Scroll First");
    case CKtTabItem::kPrevious:
        return QStringLiteral("Scroll Previous");
    case CKtTabItem::kNext:
        return QStringLiteral("Scroll Next");
    case CKtTabItem::kLast:
        return QStringLiteral("Scroll Last");
    default:
        return QStringLiteral("Close");
    }
}
} // namespace

CKtTabCommandBar::CKtTabCommandBar(const QString& title, QWidget* parent)
    : CKtTabItemContainer(parent)
{
    // Registers the accessibility factory so the bar is presented as a tool bar of push buttons.
    CKtTabAccessible::install();
    setObjectName(title);
    setWindowTitle(title);
    setAccessibleName(QStringLiteral("Tab buttons"));
    setStyle(style() | kHotTrack);
    // The base constructor could only use the base defaultColours, so the colours are reset again
    // here.
    resetColours();
}

CKtTabItemContainer::Colours CKtTabCommandBar::defaultColours() const
{
    Colours c = CKtTabItemContainer::defaultColours();
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor window = palette().color(QPalette::Base);
    c.outline = highlight; // frame of a hot or pressed button
    // Weight 205 mixes about 80% window colour into the highlight for hot buttons. Weight 150
    // mixes about 59%, giving pressed buttons a stronger highlight.
    c.hot = ktTabBlend(highlight, window, 205);
    c.pressed = ktTabBlend(highlight, window, 150);
    c.hotSelected = c.hot;
    return c;
}

void CKtTabCommandBar::setButtons(const QList<int>& kinds)
{
    deleteAllItems();
    for (int kind : kinds) {
        // Index -1 appends. Only Close carries a command id; the others get 0, so activating them
        // emits no command.
        const int i = insertItem(-1, buttonCaption(kind), -1,
                                 kind == CKtTabItem::kClose ? kCloseCommandId : 0);
        item(i).setButtonKind(kind);
        // insertItem selects the first item when nothing is selected. Clearing the bit here and
        // the index below keeps all buttons unselected.
        item(i).set(CKtTabItem::kSelected, false); // buttons never stay selected
    }
    setSelectedIndex(-1);
    layoutItems();
}

int CKtTabCommandBar::buttonIndex(int kind) const
{
    for (int i = 0; i < itemCount(); ++i)
        if (item(i).buttonKind() == kind)
            return i;
    return -1;
}

void CKtTabCommandBar::setButtonEnabled(int kind, bool on)
{
    const int i = buttonIndex(kind);
    // Nothing changes, and nothing is repainted, when the kind is absent or already in the
    // requested state.
    if (i < 0 || isButtonEnabled(kind) == on)
        return;
    item(i).set(CKtTabItem::kDisabled, !on);
    // A disabled button also stops hot tracking, so hovering over it draws no frame.
    item(i).set(CKtTabItem::kNoHotTrack, !on);
    update();
}

bool CKtTabCommandBar::isButtonEnabled(int kind) const
{
    const int i = buttonIndex(kind);
    return i >= 0 && !item(i).has(CKtTabItem::kDisabled);
}

void CKtTabCommandBar::layoutItems()
{
    const bool vertical = hasStyle(kVertical);
    for (int i = 0; i < itemCount(); ++i) {
        // Each button is a kButtonWidth cell along the strip. Horizontally, the third button spans
        // x 28 to 41 at full height.
        const QRect r = vertical ? QRect(0, i * kButtonWidth, width(), kButtonWidth)
                                 : QRect(i * kButtonWidth, 0, kButtonWidth, height());
        // The shape is the closed polygon of the rectangle, so the hit region equals the cell.
        item(i).setGeometry(r, QPolygon(r, true));
        item(i).set(CKtTabItem::kVisible, true);
    }
}

// Unlike the base version, this never changes the selection, so a button does not stay selected.
// notify is ignored.
bool CKtTabCommandBar::activateItem(int index, bool)
{
    if (index < 0 || index >= itemCount() || item(index).has(CKtTabItem::kDisabled))
        return false;
    const Qt::Orientation o = hasStyle(kVertical) ? Qt::Vertical : Qt::Horizontal;
    switch (item(index).buttonKind()) {
    case CKtTabItem::kFirst:
        emit scrollRequested(o, CKtTabWndBase::kScrollTop);
        break;
    case CKtTabItem::kPrevious:
        emit scrollRequested(o, CKtTabWndBase::kScrollLineUp);
        break;
    case CKtTabItem::kNext:
        emit scrollRequested(o, CKtTabWndBase::kScrollLineDown);
        break;
    case CKtTabItem::kLast:
        emit scrollRequested(o, CKtTabWndBase::kScrollBottom);
        break;
    default:
        break;
    }
    // Only Close has a positive command id, so only it emits commandIssued here.
    if (item(index).commandId() > 0)
        emit commandIssued(item(index).commandId());
    return true;
}

void CKtTabCommandBar::drawItem(QPainter& p, int index)
{
    const CKtTabItem& it = item(index);
    // Shrinking by one pixel keeps the one-pixel frame inside the cell.
    const QRect r = it.rect().adjusted(0, 0, -1, -1);
    const bool pressed = index == pressedIndex();
    const bool hot = it.has(CKtTabItem::kHot);
    if (pressed || hot) {
        p.setPen(colours().outline);
        p.setBrush(fillColour(index));
        p.drawRect(r);
    }
    const bool off = it.has(CKtTabItem::kDisabled);
    drawGlyph(p, r, it.buttonKind(), off ? colours().shadow3d : colours().text);
}

void CKtTabCommandBar::drawGlyph(QPainter& p, const QRect& r, int kind, const QColor& c) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(QRectF(r).center());
    // Glyphs are drawn pointing along the strip: right for horizontal tabs, down for vertical.
    if (hasStyle(kVertical))
        p.rotate(90);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Half-size of the glyph in pixels around the cell centre.
    const qreal s = 3.5;
    if (kind == CKtTabItem::kClose) {
        p.setPen(QPen(c, 1.5));
        p.drawLine(QPointF(-s, -s), QPointF(s, s));
        p.drawLine(QPointF(-s, s), QPointF(s, -s));
    } else {
        const bool forward = kind == CKtTabItem::kNext || kind == CKtTabItem::kLast;
        const qreal d = forward ? 1 : -1;
        // First and Last move their triangle one pixel backwards and add a bar after the tip. For
        // kLast, d=1 and shift=-1, so the tip is at 1.75 and the bar spans 1.75 to 3.25.
        const qreal shift = (kind == CKtTabItem::kFirst || kind == CKtTabItem::kLast) ? -d : 0;
        QPolygonF tri;
        tri << QPointF(shift - d * s / 2, -s) << QPointF(shift + d * s / 2 + d, 0)
            << QPointF(shift - d * s / 2, s);
        p.drawPolygon(tri);
        if (shift != 0)
            p.drawRect(QRectF(shift + d * s / 2 + d, -s, d * 1.5, 2 * s));
    }
    p.restore();
}
