#include "app/CSorvDlgRank.h"

#include "app/RankModel.h"
#include "controls/CKtGridListCtrl.h"

#include <QVBoxLayout>

CSorvDlgRank::CSorvDlgRank(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rankPage"));
    setAccessibleName(QStringLiteral("Rank"));
    m_model = new RankModel(this);
    m_list = new CKtGridListCtrl(this);
    m_list->setObjectName(QStringLiteral("rankList"));
    m_list->setAccessibleName(QStringLiteral("Ranking"));
    m_list->setExtendedStyle(CKtGridListCtrl::kWholeRow);
    m_list->setModel(m_model);
    m_list->setColumnHidden(RankModel::kHiddenColumn, true);
    const int widths[] = {0, 25, 110, 110, 110, 85, 75, 75, 75, 75};
    for (int column = 1; column < RankModel::kColumnCount; ++column)
        m_list->setColumnWidth(column, widths[column]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
}

void CSorvDlgRank::showRanks(const RankList& ranks)
{
    m_model->fill(ranks);
}
