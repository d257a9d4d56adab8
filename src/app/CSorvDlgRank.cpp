#include "app/CSorvDlgRank.h"

#include "app/RankFilterModel.h"
#include "app/RankModel.h"
#include "controls/CKtGridListCtrl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The filter's entries besides the age groups: every record, and those without an age group.
const char* const kAllAgeGroups = "All age groups";
const char* const kOpenAgeGroup = "Open age group";
} // namespace

CSorvDlgRank::CSorvDlgRank(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rankPage"));
    setAccessibleName(QStringLiteral("Rank"));
    m_model = new RankModel(this);
    m_shown = new RankFilterModel(this);
    m_shown->setSourceModel(m_model);
    m_list = new CKtGridListCtrl(this);
    m_list->setObjectName(QStringLiteral("rankList"));
    m_list->setAccessibleName(QStringLiteral("Ranking"));
    m_list->setExtendedStyle(CKtGridListCtrl::kWholeRow);
    m_list->setModel(m_shown);
    m_list->setColumnHidden(RankModel::kHiddenColumn, true);
    const int widths[] = {0, 25, 110, 110, 110, 85, 75, 75, 75, 75};
    for (int column = 1; column < RankModel::kColumnCount; ++column)
        m_list->setColumnWidth(column, widths[column]);

    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("rankAgeGroup"));
    m_filter->setAccessibleName(QStringLiteral("Age group shown"));
    m_filter->addItem(QString::fromLatin1(kAllAgeGroups));
    auto* caption = new QLabel(QStringLiteral("&Age group:"), this);
    caption->setBuddy(m_filter);
    connect(m_filter, &QComboBox::currentIndexChanged, this, [this] { applyFilter(); });

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(caption);
    filterRow->addWidget(m_filter);
    filterRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(m_list);
}

void CSorvDlgRank::showRanks(const RankList& ranks, const QStringList& ageGroups)
{
    offerAgeGroups(ageGroups);
    m_model->fill(ranks);
}

void CSorvDlgRank::offerAgeGroups(const QStringList& ageGroups)
{
    QStringList named;
    for (const QString& g : ageGroups)
        if (!g.isEmpty())
            named << g;
    if (named == m_ageGroups)
        return;
    m_ageGroups = named;
    // The event's groups in its order, then the open age group, as the reports group them.
    const QString chosen = m_filter->currentIndex() > 0 ? m_filter->currentText() : QString();
    const QSignalBlocker quiet(m_filter);
    m_filter->clear();
    m_filter->addItem(QString::fromLatin1(kAllAgeGroups));
    for (const QString& g : named)
        m_filter->addItem(g, g);
    m_filter->addItem(QString::fromLatin1(kOpenAgeGroup), QString());
    const int keep = chosen.isEmpty() ? 0 : m_filter->findText(chosen);
    m_filter->setCurrentIndex(keep < 0 ? 0 : keep);
    applyFilter();
}

void CSorvDlgRank::applyFilter()
{
    const int at = m_filter->currentIndex();
    if (at <= 0)
        m_shown->setAgeGroup(std::nullopt);
    else
        m_shown->setAgeGroup(m_filter->itemData(at).toString());
}
