#include "app/RankModel.h"

#include "app/RankList.h"
#include "scoring/MarkText.h"
#include "scoring/RankTab.h"

namespace {

QStringList headers()
{
    return {QString(),
            QString(),
            QStringLiteral("First Name"),
            QStringLiteral("Last Name"),
            QStringLiteral("Affiliation"),
            QStringLiteral("Age Group"),
            QStringLiteral("Figures"),
            QStringLiteral("Technical"),
            QStringLiteral("Free"),
            QStringLiteral("Total Score")};
}

QString score(double value)
{
    return QString::fromStdString(scoring::FormatScore(value));
}

} // namespace

RankModel::RankModel(QObject* parent) : controls::GridTableModel(parent)
{
    setContents(headers(), {});
}

void RankModel::fill(const RankList& ranks)
{
    std::vector<controls::GridRow> rows;
    const std::vector<tagRankRec>& records = ranks.records();
    rows.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const tagRankRec& r = records[i];
        controls::GridRow row;
        row.cells = {QString(),
                     QString::number(ranks.ranks()[i]),
                     QString::fromStdString(r.firstName),
                     QString::fromStdString(r.lastName),
                     QString::fromStdString(ranks.affiliationName(r.affilId)),
                     QString::fromStdString(r.ageGroup),
                     score(r.figures),
                     score(r.technical),
                     score(r.free),
                     score(scoring::rankTotal(r))};
        row.value = static_cast<int>(i);
        rows.push_back(std::move(row));
    }
    setRows(std::move(rows));
}

QVariant RankModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole && index.column() >= kFiguresColumn)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return controls::GridTableModel::data(index, role);
}
