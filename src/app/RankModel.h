#pragma once
// The "Rank" page's rows: one per rank record in order, with its shared rank number, names,
// affiliation, age group and the three weighted parts and overall total to three decimals.

#include "controls/GridTableModel.h"

class RankList;

class RankModel : public controls::GridTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        kHiddenColumn,
        kRankColumn,
        kFirstNameColumn,
        kLastNameColumn,
        kAffiliationColumn,
        kAgeGroupColumn,
        kFiguresColumn,
        kTechnicalColumn,
        kFreeColumn,
        kTotalColumn,
        kColumnCount
    };

    explicit RankModel(QObject* parent = nullptr);
    void fill(const RankList& ranks);
    // The scores are centred under their headings.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
