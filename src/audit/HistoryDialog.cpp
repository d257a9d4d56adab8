/*
 * Shows one entry's change records in a read-only table, newest first. showEntryHistory reads the
 * entry's records of both routines, merges them in write order and runs a modal HistoryDialog. The
 * dialog hands the records to a HistoryModel, which reverses them. The model translates the
 * window's own words, such as what changed, the routine and the correction mark, each time a cell
 * is asked for. On a language change the dialog resets its own texts and then has the model signal
 * every header and cell as changed so the view asks again.
 */
#include "audit/HistoryDialog.h"

#include "audit/RecordValues.h"

#include "data/AuditTable.h"
#include "data/Records.h"
#include "scoring/EntryNames.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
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

// This must equal the context given to QT_TRANSLATE_NOOP below, or translate would find none of
// those names.
constexpr const char* kModelContext = "audit::HistoryModel";

// What a record changed, as the record stores it (in English, never rewritten); the window
// names it in the language shown, from the stored value each time it is drawn.
constexpr const char* kWhatNames[] = {
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Mark"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Panel score"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Technical penalty"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Time penalty"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Team penalty"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Figures score"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Team bonus"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Accept"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Draw order"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Draw number"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Age group"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Names"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Results confirmed"),
    QT_TRANSLATE_NOOP("audit::HistoryModel", "Confirmation withdrawn"),
};

// describeWhat in the language shown; a name the window does not know shows as stored.
QString shownWhat(const AuditRecord& r)
{
    // The stored English text is matched against the list; only a known name is translated, and
    // anything else goes through describeWhat unchanged.
    const auto known = std::find_if(std::begin(kWhatNames), std::end(kWhatNames),
                                    [&](const char* name) { return r.what == name; });
    if (known == std::end(kWhatNames))
        return qs(describeWhat(r));
    const QString what = QCoreApplication::translate(kModelContext, *known);
    // Same layout as describeWhat, built from translatable patterns: judge before panel, and a
    // bare name when both are 0.
    if (r.judge > 0)
        return QCoreApplication::translate("audit::HistoryModel", "%1, panel %2, judge %3")
            .arg(what, QString::number(r.panel), QString::number(r.judge));
    if (r.panel > 0)
        return QCoreApplication::translate("audit::HistoryModel", "%1 %2")
            .arg(what, QString::number(r.panel));
    return what;
}

} // namespace

// Copying through reverse iterators turns the written order into newest first, so row 0 is the
// latest record.
HistoryModel::HistoryModel(std::vector<AuditRecord> records, QObject* parent)
    : QAbstractTableModel(parent), m_records(records.rbegin(), records.rend())
{
}

// A flat table: no index has children.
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
    // Only the display and accessible-text roles get text. Rows past the end and any other role
    // get an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const AuditRecord& r = m_records[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case Time:
        return qs(r.timeLocal);
    case What:
        return shownWhat(r);
    case Old:
        // A screen reader says "none" where the table shows an empty cell.
        return r.oldValue.empty() && role == Qt::AccessibleTextRole
                   ? tr("none")
                   : qs(audit::shownValue(r, r.oldValue));
    case New:
        return r.newValue.empty() && role == Qt::AccessibleTextRole
                   ? tr("none")
                   : qs(audit::shownValue(r, r.newValue));
    case Source:
        // The source is stored and shows as written; the mark of a correction is the window's.
        return r.correction ? tr("%1 (correction)").arg(qs(r.source)) : qs(r.source);
    case Reason:
        return qs(r.reason);
    case Routine:
        // Any routine other than free is shown as Technical.
        return r.routine == kFreeRoutine ? tr("Free") : tr("Technical");
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 in the vertical header, and 1 is the newest record.
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char* const names[] = {
        QT_TR_NOOP("Time"),   QT_TR_NOOP("What"),   QT_TR_NOOP("Old"),    QT_TR_NOOP("New"),
        QT_TR_NOOP("Source"), QT_TR_NOOP("Reason"), QT_TR_NOOP("Routine")};
    // A section outside the columns gets an empty QVariant instead of reading past the names
    // array.
    return section >= 0 && section < ColumnCount ? tr(names[section]) : QVariant();
}

// No record changes, but every header and cell text may depend on the language, so signalling all
// of them makes the view ask again.
void HistoryModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // Skipped when there are no rows, since index(rowCount() - 1, ...) would be index(-1, ...).
    if (!m_records.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

HistoryDialog::HistoryDialog(const QString& entryName, std::vector<AuditRecord> records,
                             QWidget* parent)
    : QDialog(parent), m_entryName(entryName), m_empty(records.empty())
{
    setObjectName(QStringLiteral("historyDialog"));
    auto* layout = new QVBoxLayout(this);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("historyCaption"));
    m_caption->setWordWrap(true);
    layout->addWidget(m_caption);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("historyTable"));
    // The model is parented to the table, so it is deleted along with it.
    m_model = new HistoryModel(std::move(records), m_table);
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of stepping through cells, so focus can reach the Close button.
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->resizeColumnsToContents();
    m_caption->setBuddy(m_table);
    layout->addWidget(m_table);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so it closes the dialog by reject.
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
    // retranslate uses the caption, table and buttons, so it must come after all three are
    // created.
    retranslate();
    resize(760, 420);
    m_table->setFocus();
}

void HistoryDialog::changeEvent(QEvent* event)
{
    // The dialog's own texts are reset before the model signals its cells, then the event goes on
    // to QDialog.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        m_model->retranslate();
    }
    QDialog::changeEvent(event);
}

void HistoryDialog::retranslate()
{
    // The entry name is inserted as given and never translated.
    setWindowTitle(tr("History - %1").arg(m_entryName));
    m_caption->setText(m_empty ? tr("No changes recorded for %1.").arg(m_entryName)
                               : tr("Changes of %1, newest first:").arg(m_entryName));
    m_table->setAccessibleName(tr("Changes of %1, newest first").arg(m_entryName));
    m_buttons->button(QDialogButtonBox::Close)->setAccessibleName(tr("Close"));
}

void showEntryHistory(CVelADOConnection& c, int eventId, int routine, const tagDRAWREC& row,
                      QWidget* parent)
{
    // The entry's records of both routines (a figures score or an age group is changed on
    // both rows), in the order written.
    std::vector<AuditRecord> records =
        data::readEntryAudit(c, eventId, routine, row.firstName, row.lastName);
    // The other routine is technical when `routine` is free, and free otherwise.
    std::vector<AuditRecord> other =
        data::readEntryAudit(c, eventId, routine == kFreeRoutine ? kTechRoutine : kFreeRoutine,
                             row.firstName, row.lastName);
    records.insert(records.end(), std::make_move_iterator(other.begin()),
                   std::make_move_iterator(other.end()));
    // Sorting by recordId merges the two lists back into write order; stable_sort keeps the read
    // order of any equal ids.
    std::stable_sort(
        records.begin(), records.end(),
        [](const AuditRecord& a, const AuditRecord& b) { return a.recordId < b.recordId; });
    HistoryDialog dialog(qs(scoring::fullName(row.firstName, row.lastName)), std::move(records),
                         parent);
    // exec blocks until the window closes; the dialog lives on the stack and goes when the
    // function returns.
    dialog.exec();
}

} // namespace audit
