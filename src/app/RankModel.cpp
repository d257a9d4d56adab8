#include "app/RankModel.h"

#include "app/RankList.h"
#include "scoring/MarkText.h"
#include "scoring/RankTab.h"

namespace {

const char* const kHeaders[RankModel::kColumnCount] = {
    "",          "",        "First Name", "Last Name", "Affiliation",
    "Age Group", "Figures", "Technical",  "Free",      "Total Score"};

QString score(double value)
{
    return QString::fromStdString(scoring::FormatScore(value));
}

QVariant alignment(int column)
{
    if (column >= RankModel::kFiguresColumn)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignLeft);
}

} // namespace

RankModel::RankModel(QObject* parent) : QAbstractTableModel(parent) {}

RankModel::~RankModel() = default;

void RankModel::fill(const RankList& ranks)
{
    const RankList::Change& change = ranks.lastChange();
    const std::shared_ptr<const RankTable> table = ranks.table();
    const int rows = static_cast<int>(table->records.size());
    if (change.whole || table != m_table || change.first < 0 || change.last >= rows ||
        change.first > change.last) {
        beginResetModel();
        m_table = table;
        endResetModel();
        return;
    }
    emit dataChanged(index(change.first, 0), index(change.last, kColumnCount - 1));
}

int RankModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_table ? 0 : static_cast<int>(m_table->records.size());
}

int RankModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QString RankModel::text(int row, int column) const
{
    const tagRankRec& r = m_table->records[static_cast<std::size_t>(row)];
    switch (column) {
    case kRankColumn:
        return QString::number(m_table->ranks[static_cast<std::size_t>(row)]);
    case kFirstNameColumn:
        return QString::fromStdString(r.firstName);
    case kLastNameColumn:
        return QString::fromStdString(r.lastName);
    case kAffiliationColumn:
        return QString::fromStdString(m_table->affiliationName(r.affilId));
    case kAgeGroupColumn:
        return QString::fromStdString(r.ageGroup);
    case kFiguresColumn:
        return score(r.figures);
    case kTechnicalColumn:
        return score(r.technical);
    case kFreeColumn:
        return score(r.free);
    case kTotalColumn:
        return score(scoring::rankTotal(r));
    default:
        return QString();
    }
}

QVariant RankModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return alignment(index.column());
    case Qt::UserRole:
        return index.row();
    case kTotalRole:
        return scoring::rankTotal(m_table->records[static_cast<std::size_t>(index.row())]);
    default:
        return {};
    }
}

QVariant RankModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The header answers a tooltip request with the column's text.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return QString::fromLatin1(kHeaders[section]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignLeft);
    return {};
}

Qt::ItemFlags RankModel::flags(const QModelIndex& index) const
{
    // Rows are selected, never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
