#pragma once
// The "Rank" page's rows: one per rank record in order, with its shared rank number, names,
// affiliation, age group and the three weighted parts and overall total to three decimals. A
// view over the rank list's own table: texts are made when a cell is drawn, so the ranking is
// held once however many rows it has.

#include <QAbstractTableModel>
#include <memory>

class RankList;
struct RankTable;

class RankModel : public QAbstractTableModel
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

    // The overall total of a row as a number (the rank numbers compare these exactly).
    static constexpr int kTotalRole = Qt::UserRole + 1;

    explicit RankModel(QObject* parent = nullptr);
    ~RankModel() override;
    // Shows the list: after a change of some rows (one record moved, added or removed, others
    // redrawn in place) only those rows are told (the selection and scroll position stay);
    // otherwise the whole list is reset.
    void fill(const RankList& ranks);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display and accessible texts; the scores are centred under their headings, the other
    // columns left-aligned; the user role holds the row's position.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The column headings follow the language: the views are told to show them again.
    void retranslate();

private:
    QString text(int row, int column) const;

    std::shared_ptr<const RankTable> m_table;
    int m_rows = 0; // as the views were last told
};
