/*
 * Paints through QStyledItemDelegate with a copy of the style option. The copy always loses its
 * focus state, and also loses its selected state when the row gives a background. Such a selected
 * row then gets two 2-pixel highlight lines.
 */
#include "controls/GridCellDelegate.h"

#include <QPainter>

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant background = index.data(Qt::BackgroundRole);
    const bool ownColours = background.isValid();
    const bool selected = (opt.state & QStyle::State_Selected) != 0;
    if (ownColours)
        opt.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, opt, index);
    if (ownColours && selected) {
        painter->save();
        // The original option supplies the palette and rect; only the copy's state was altered.
        // The top line sits one pixel below the rect's top edge.
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
        painter->drawLine(option.rect.topLeft() + QPoint(0, 1),
                          option.rect.topRight() + QPoint(0, 1));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
}
