#pragma once
// The "Rank" page's age-group filter over the rank model: the records of one age group (or the
// open age group), in the ranking's own order, ranked among themselves as the whole list is
// (equal totals share a rank, the next total takes its position). Without a filter every row
// passes and the ranks are the list's.

#include <QSortFilterProxyModel>
#include <optional>
#include <vector>

class RankFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit RankFilterModel(QObject* parent = nullptr);

    // The age group whose records pass; an empty name is the open age group (no age group);
    // none: every record.
    void setAgeGroup(std::optional<QString> ageGroup);
    const std::optional<QString>& ageGroup() const { return m_ageGroup; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // The ranks of the rows that pass, computed when first asked after a change.
    const std::vector<int>& ranks() const;

    std::optional<QString> m_ageGroup;
    mutable std::vector<int> m_ranks;
    mutable bool m_ranksValid = false;
};
