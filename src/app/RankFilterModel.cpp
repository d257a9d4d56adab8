/*
 * Filters the rank model's rows to one age group and, while a group is set, replaces the rank
 * column's text with ranks recomputed among the rows that pass. Any change to the proxy's rows
 * marks the cached ranks stale, and ranks() rebuilds them the next time data() asks for a rank
 * cell.
 */
#include "app/RankFilterModel.h"

#include "app/RankModel.h"

RankFilterModel::RankFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Any change of the rows shown renumbers them.
    const auto stale = [this] { m_ranksValid = false; };
    connect(this, &QAbstractItemModel::modelReset, this, stale);
    connect(this, &QAbstractItemModel::layoutChanged, this, stale);
    connect(this, &QAbstractItemModel::rowsInserted, this, stale);
    connect(this, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(this, &QAbstractItemModel::dataChanged, this, stale);
}

void RankFilterModel::setAgeGroup(std::optional<QString> ageGroup)
{
    // An unchanged group returns early, so the view is not filtered again for nothing.
    if (ageGroup == m_ageGroup)
        return;
    m_ageGroup = std::move(ageGroup);
    m_ranksValid = false;
    invalidateFilter();
}

bool RankFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!m_ageGroup)
        return true;
    // Age groups match exactly, as the reports group them.
    const QModelIndex at =
        sourceModel()->index(sourceRow, RankModel::kAgeGroupColumn, sourceParent);
    return at.data().toString() == *m_ageGroup;
}

const std::vector<int>& RankFilterModel::ranks() const
{
    if (m_ranksValid)
        return m_ranks;
    const int rows = rowCount();
    m_ranks.assign(static_cast<size_t>(rows), 0);
    double previous = 0.0;
    for (int row = 0; row < rows; ++row) {
        const double total =
            index(row, RankModel::kTotalColumn).data(RankModel::kTotalRole).toDouble();
        // Totals 90, 85, 85, 80 give ranks 1, 2, 2, 4: a tie copies the rank above, otherwise the
        // rank is the row's position plus one. The row > 0 test keeps row 0 from tying with the
        // starting 0.0.
        m_ranks[static_cast<size_t>(row)] =
            row > 0 && total == previous ? m_ranks[static_cast<size_t>(row - 1)] : row + 1;
        previous = total;
    }
    m_ranksValid = true;
    return m_ranks;
}

QVariant RankFilterModel::data(const QModelIndex& index, int role) const
{
    // Ranks are replaced only while filtered. Other roles and columns, and rows past the cache,
    // fall through to the source's own data.
    if (m_ageGroup && index.isValid() && index.column() == RankModel::kRankColumn &&
        (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)) {
        const std::vector<int>& r = ranks();
        if (static_cast<size_t>(index.row()) < r.size())
            return QString::number(r[static_cast<size_t>(index.row())]);
    }
    return QSortFilterProxyModel::data(index, role);
}
