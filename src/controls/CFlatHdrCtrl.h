#pragma once
// The grid list's column header, drawn flat: plain sections with a thin line between them, no
// raised bevel and no highlight of the selected column. Tooltips show the column's text (the
// model's header tooltip).

#include <QHeaderView>

class CFlatHdrCtrl : public QHeaderView
{
    Q_OBJECT
public:
    explicit CFlatHdrCtrl(QWidget* parent = nullptr);
};
