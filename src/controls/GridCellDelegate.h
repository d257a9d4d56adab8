#pragma once
// Draws a grid cell. A row with colours of its own keeps them when selected (a current entry
// stays yellow) and shows the selection as a highlight line above and below; the view's own
// focus frame is left out, since the grid draws its focus rectangle itself.

#include <QStyledItemDelegate>

class GridCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
