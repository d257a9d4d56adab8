/*
 * Shows the ranking in a grid list through a filter proxy over the rank model, with a drop-down
 * that narrows it to one age group. showRanks first rebuilds the drop-down's entries, but only
 * when the named groups have changed, and then refills the model. Every change of the drop-down's
 * index runs applyFilter, which passes the chosen entry's data to the proxy, or no group for the
 * first entry. On a language change, retranslate renames the fixed entries and the model's texts.
 */
#include "app/CSorvDlgRank.h"

#include "app/RankFilterModel.h"
#include "app/RankModel.h"
#include "controls/CKtGridListCtrl.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The filter's entries besides the age groups: every record, and those without an age group.
const char* const kAllAgeGroups = QT_TRANSLATE_NOOP("CSorvDlgRank", "All age groups");
const char* const kOpenAgeGroup = QT_TRANSLATE_NOOP("CSorvDlgRank", "Open age group");
} // namespace

CSorvDlgRank::CSorvDlgRank(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rankPage"));
    setAccessibleName(QStringLiteral("Rank"));
    m_model = new RankModel(this);
    m_shown = new RankFilterModel(this);
    // The list shows the proxy rather than the model, so filtering hides rows without touching the
    // model's records.
    m_shown->setSourceModel(m_model);
    m_list = new CKtGridListCtrl(this);
    m_list->setObjectName(QStringLiteral("rankList"));
    m_list->setAccessibleName(QStringLiteral("Ranking"));
    m_list->setExtendedStyle(CKtGridListCtrl::kWholeRow);
    m_list->setModel(m_shown);
    m_list->setColumnHidden(RankModel::kHiddenColumn, true);
    const int widths[] = {0, 25, 110, 110, 110, 85, 75, 75, 75, 75};
    // The loop starts at column 1, so widths[0] is never read.
    for (int column = 1; column < RankModel::kColumnCount; ++column)
        m_list->setColumnWidth(column, widths[column]);

    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("rankAgeGroup"));
    m_filter->setAccessibleName(QStringLiteral("Age group shown"));
    m_filter->addItem(tr(kAllAgeGroups));
    m_caption = new QLabel(this);
    m_caption->setBuddy(m_filter);
    // This fires on every index change, including those made while rebuilding; offerAgeGroups
    // blocks it then and calls applyFilter once itself.
    connect(m_filter, &QComboBox::currentIndexChanged, this, [this] { applyFilter(); });

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(m_caption);
    filterRow->addWidget(m_filter);
    filterRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(m_list);
    retranslate();
}

void CSorvDlgRank::retranslate()
{
    m_caption->setText(tr("&Age group:"));
    // The filter's own entries, first and (once the event's groups are offered) last.
    m_filter->setItemText(0, tr(kAllAgeGroups));
    // With only "All age groups" (count 1) there is no open-group entry yet. Once groups are
    // offered, the last entry is always the open age group.
    if (m_filter->count() > 1)
        m_filter->setItemText(m_filter->count() - 1, tr(kOpenAgeGroup));
    m_model->retranslate();
}

void CSorvDlgRank::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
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
    // Empty names are dropped before comparing, so {"A", "", "B"} matches a stored {"A", "B"} and
    // the filter keeps its choice without refiltering.
    if (named == m_ageGroups)
        return;
    m_ageGroups = named;
    // The event's groups in its order, then the open age group, as the reports group them.
    const QString chosen = m_filter->currentIndex() > 0 ? m_filter->currentText() : QString();
    const QSignalBlocker quiet(m_filter);
    m_filter->clear();
    m_filter->addItem(tr(kAllAgeGroups));
    for (const QString& g : named)
        m_filter->addItem(g, g);
    // The open group's data is an empty string, which the proxy gets as a group, unlike the
    // no-group value used for "All age groups".
    m_filter->addItem(tr(kOpenAgeGroup), QString());
    // A remembered group the event no longer offers gives -1 from findText, and the next line
    // falls back to "All age groups".
    const int keep = chosen.isEmpty() ? 0 : m_filter->findText(chosen);
    m_filter->setCurrentIndex(keep < 0 ? 0 : keep);
    applyFilter();
}

void CSorvDlgRank::applyFilter()
{
    const int at = m_filter->currentIndex();
    // Index 0 ("All age groups") or -1 (an empty drop-down) shows every record.
    if (at <= 0)
        m_shown->setAgeGroup(std::nullopt);
    else
        m_shown->setAgeGroup(m_filter->itemData(at).toString());
}
