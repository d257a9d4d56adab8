#include "audit/HistoryDialog.h"

#include "audit/RecordValues.h"

#include "data/AuditTable.h"
#include "data/Records.h"
#include "scoring/EntryNames.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace audit {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

HistoryModel::HistoryModel(std::vector<AuditRecord> records, QObject* parent)
    : QAbstractTableModel(parent), m_records(records.rbegin(), records.rend())
{
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const AuditRecord& r = m_records[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case Time:
        return qs(r.timeLocal);
    case What:
        return qs(describeWhat(r));
    case Old:
        // A screen reader says "none" where the table shows an empty cell.
        return r.oldValue.empty() && role == Qt::AccessibleTextRole
                   ? QStringLiteral("none")
                   : qs(audit::shownValue(r, r.oldValue));
    case New:
        return r.newValue.empty() && role == Qt::AccessibleTextRole
                   ? QStringLiteral("none")
                   : qs(audit::shownValue(r, r.newValue));
    case Source:
        return r.correction ? qs(r.source) + QStringLiteral(" (correction)") : qs(r.source);
    case Reason:
        return qs(r.reason);
    case Routine:
        return r.routine == kFreeRoutine ? QStringLiteral("Free") : QStringLiteral("Technical");
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char* const names[] = {"Time",   "What",   "Old",    "New",
                                        "Source", "Reason", "Routine"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(names[section]) : QVariant();
}

HistoryDialog::HistoryDialog(const QString& entryName, std::vector<AuditRecord> records,
                             QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("historyDialog"));
    setWindowTitle(QStringLiteral("History - ") + entryName);
    auto* layout = new QVBoxLayout(this);
    auto* caption =
        new QLabel(records.empty() ? QStringLiteral("No changes recorded for %1.").arg(entryName)
                                   : QStringLiteral("Changes of %1, newest first:").arg(entryName),
                   this);
    caption->setObjectName(QStringLiteral("historyCaption"));
    layout->addWidget(caption);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("historyTable"));
    m_table->setAccessibleName(QStringLiteral("Changes of %1, newest first").arg(entryName));
    m_table->setModel(new HistoryModel(std::move(records), m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->resizeColumnsToContents();
    caption->setBuddy(m_table);
    layout->addWidget(m_table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(QStringLiteral("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 420);
    m_table->setFocus();
}

void showEntryHistory(CVelADOConnection& c, int eventId, int routine, const tagDRAWREC& row,
                      QWidget* parent)
{
    // The entry's records of both routines (a figures score or an age group is changed on
    // both rows), in the order written.
    std::vector<AuditRecord> records =
        data::readEntryAudit(c, eventId, routine, row.firstName, row.lastName);
    std::vector<AuditRecord> other =
        data::readEntryAudit(c, eventId, routine == kFreeRoutine ? kTechRoutine : kFreeRoutine,
                             row.firstName, row.lastName);
    records.insert(records.end(), std::make_move_iterator(other.begin()),
                   std::make_move_iterator(other.end()));
    std::stable_sort(
        records.begin(), records.end(),
        [](const AuditRecord& a, const AuditRecord& b) { return a.recordId < b.recordId; });
    HistoryDialog dialog(qs(scoring::fullName(row.firstName, row.lastName)), std::move(records),
                         parent);
    dialog.exec();
}

} // namespace audit
