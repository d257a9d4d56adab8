/*
 * Sets up the grid's horizontal header: clickable, left-aligned, vertically centred sections with
 * no frame or highlight, drawn flat on the button colour with thin right and bottom lines.
 */
#include "controls/CFlatHdrCtrl.h"

CFlatHdrCtrl::CFlatHdrCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("flatHeader"));
    setHighlightSections(false);
    setSectionsClickable(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFrameStyle(QFrame::NoFrame);
    setStyleSheet(QStringLiteral(
        "QHeaderView::section { background: palette(button); border: none;"
        " border-right: 1px solid palette(mid); border-bottom: 1px solid palette(mid);"
        " padding: 2px 4px; }"));
}
