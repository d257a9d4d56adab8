#pragma once
// The "Rank" page: the open event's overall ranking on a grid list, redrawn from the station's
// rank list whenever the ranks are refreshed.

#include <QWidget>

class CKtGridListCtrl;
class RankList;
class RankModel;

class CSorvDlgRank : public QWidget
{
    Q_OBJECT
public:
    explicit CSorvDlgRank(QWidget* parent = nullptr);
    void showRanks(const RankList& ranks);
    RankModel* model() const { return m_model; }
    CKtGridListCtrl* list() const { return m_list; }

private:
    RankModel* m_model;
    CKtGridListCtrl* m_list;
};
