/*
 * Builds the import preview dialog and keeps it in step with the file and the two choices. The
 * constructor loads the file's bytes once. Every later change of event, routine or language runs
 * readFile, which reads the lines with the current defaults, plans them against the meet through
 * planImport and shows the plan. m_lines and m_plan are replaced whole on each reading. runImport
 * writes through importEntries and closes the dialog only when no error comes back.
 * importEntriesCommand wraps the file picker, the modal run and its result.
 */
#include "interchange/ImportEntriesDialog.h"

#include "data/EventTable.h"
#include "i18n/Translators.h"
#include "interchange/ImportPreviewModel.h"
#include "platform/FileFolders.h"
#include "platform/prompts/Prompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace interchange {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Columns are sized from this many rows around the visible ones, not from every line.
constexpr int kSizingRows = 200;

} // namespace

ImportEntriesDialog::ImportEntriesDialog(CVelADOConnection& connection, const QString& path,
                                         QWidget* parent, const QString& openEvent)
    : QDialog(parent), m_conn(connection), m_path(path)
{
    setObjectName(QStringLiteral("importEntriesDialog"));
    auto* layout = new QVBoxLayout(this);
    m_file = new QLabel(this);
    m_file->setObjectName(QStringLiteral("importFile"));
    m_file->setWordWrap(true);
    layout->addWidget(m_file);

    // For a file that names no event or no routine: one for all its lines.
    auto* choices = new QFormLayout;
    // The combo lists every event title of the meet. The event open at the station is picked when
    // its title is found; otherwise the first stays current.
    m_event = new QComboBox(this);
    m_event->setObjectName(QStringLiteral("importEvent"));
    for (const data::EventRow& e : data::listEvents(m_conn))
        m_event->addItem(qs(e.setup.title));
    if (const int open = m_event->findText(openEvent); open >= 0)
        m_event->setCurrentIndex(open);
    m_routine = new QComboBox(this);
    m_routine->setObjectName(QStringLiteral("importRoutine"));
    // The items' texts are set by retranslate, but their data stays the English word that readFile
    // passes as the default routine, so a language switch never changes what is read.
    m_routine->addItem(QString(), QStringLiteral("technical"));
    m_routine->addItem(QString(), QStringLiteral("free"));
    m_routine->addItem(QString(), QStringLiteral("both"));
    // Index 2 is "both", the default routine.
    m_routine->setCurrentIndex(2);
    m_eventLabel = new QLabel(this);
    m_eventLabel->setBuddy(m_event);
    m_routineLabel = new QLabel(this);
    m_routineLabel->setBuddy(m_routine);
    choices->addRow(m_eventLabel, m_event);
    choices->addRow(m_routineLabel, m_routine);
    layout->addLayout(choices);
    m_columns = new QLabel(this);
    m_columns->setObjectName(QStringLiteral("importColumns"));
    m_columns->setWordWrap(true);
    layout->addWidget(m_columns);

    m_model = new ImportPreviewModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("importPreview"));
    m_table->setModel(m_model);
    // Hands kSizingRows to the header's precision, so resizeColumnsToContents in showPlan measures
    // that many rows around the visible ones rather than every line of a large file.
    m_table->horizontalHeader()->setResizeContentsPrecision(kSizingRows);
    // With fixed row heights the view does not measure each row's contents.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The Line column carries the file's own line number, so the view's row numbers are hidden.
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("importSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    auto* buttons = new QDialogButtonBox(this);
    m_import = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("importButton"));
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_import, &QPushButton::clicked, this, &ImportEntriesDialog::runImport);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(900, 500);

    retranslate();
    // The bytes are read once, at most kMaxImportBytes of them. A failure leaves its message in
    // m_loadError, and readFile turns that message into the file error of an empty reading.
    m_loadError = loadImportFile(path.toStdString(), m_bytes, kMaxImportBytes, i18n::shownWords());
    readFile();
    // These are connected only after the first reading. Adding the items above already changes the
    // current index, and a reading then would run before the bytes were loaded and the model was
    // set.
    connect(m_event, &QComboBox::currentIndexChanged, this, [this] { readFile(); });
    connect(m_routine, &QComboBox::currentIndexChanged, this, [this] { readFile(); });
}

void ImportEntriesDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (!m_loadError.empty()) // a file that could not be read: say why again
            m_loadError =
                loadImportFile(m_path.toStdString(), m_bytes, kMaxImportBytes, i18n::shownWords());
        // The refusals and the summary are written in the language: read and plan again (the
        // file's bytes are kept; nothing is written).
        readFile();
        // readFile has already reset the model's rows; this refreshes its headings and its
        // translated cells.
        m_model->retranslate();
    }
    QDialog::changeEvent(event);
}

void ImportEntriesDialog::retranslate()
{
    setWindowTitle(tr("Import Entries"));
    setAccessibleName(windowTitle());
    m_file->setText(tr("File: %1").arg(m_path));
    m_file->setAccessibleName(tr("File"));
    m_event->setAccessibleName(tr("Event for lines that name none"));
    m_routine->setAccessibleName(tr("Routine for lines that name none"));
    m_routine->setItemText(0, tr("Technical"));
    m_routine->setItemText(1, tr("Free"));
    m_routine->setItemText(2, tr("Both"));
    m_eventLabel->setText(tr("&Event:"));
    m_routineLabel->setText(tr("&Routine:"));
    m_columns->setAccessibleName(tr("How the columns were read"));
    m_table->setAccessibleName(tr("Lines of the file and what each will do"));
    m_summary->setAccessibleName(tr("Summary"));
    m_import->setText(tr("Import"));
    m_import->setAccessibleName(m_import->text());
    m_cancel->setAccessibleName(tr("Cancel"));
}

void ImportEntriesDialog::readFile()
{
    // A file that could not be loaded gives no lines, only its error. Both choices then end
    // disabled, and the plan has nothing to import.
    if (!m_loadError.empty()) {
        m_lines = EntryLines{};
        m_lines.fileError = m_loadError;
    } else {
        LineDefaults defaults;
        // The event's title as shown, and the routine's English data word ("both" unless changed).
        defaults.event = m_event->currentText().toStdString();
        defaults.routine = m_routine->currentData().toString().toStdString();
        m_lines = readEntryLines(m_bytes, defaults, i18n::shownWords());
    }
    // The choices count only for a file that lacks the column.
    m_event->setEnabled(m_lines.eventFromDefaults);
    m_routine->setEnabled(m_lines.routineFromDefaults);
    // Planning reads the meet through m_conn and writes nothing.
    m_plan = planImport(m_conn, m_lines, i18n::shownWords());
    showPlan();
}

void ImportEntriesDialog::showTexts()
{
    const i18n::Words words = i18n::shownWords();
    m_columns->setText(qs(describeColumns(m_lines, words)));
    m_summary->setText(qs(planSummary(m_plan, words)));
}

void ImportEntriesDialog::showPlan()
{
    m_model->setLines(m_plan.lines);
    m_table->resizeColumnsToContents();
    showTexts();
    // Import is re-enabled or disabled with each new plan, so changing a choice can switch it
    // either way.
    m_import->setEnabled(m_plan.canImport());
}

void ImportEntriesDialog::runImport()
{
    std::string error;
    // importEntries works from the lines already read and returns the plan it carried out. A
    // non-empty error leaves the dialog open, with that plan shown and the message over it.
    m_plan = importEntries(m_conn, m_lines, error, i18n::shownWords());
    if (!error.empty()) {
        showPlan();
        Prompts::message(this, qs(error));
        return;
    }
    // The dialog is accepted even when nothing changed. imported() is true only for at least one
    // change, so the caller reloads its lists only then.
    m_imported = m_plan.changes() > 0;
    accept();
}

bool importEntriesCommand(QWidget* parent, CVelADOConnection& connection, const QString& openEvent)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, ImportEntriesDialog::tr("Import Entries"),
        platform::startFolder(QStringLiteral("import")),
        ImportEntriesDialog::tr("Entries (*.csv *.txt);;All files (*)"));
    // An empty path means the picker was cancelled, and no dialog is shown.
    if (path.isEmpty())
        return false;
    // The folder is kept so that the next picker opens there.
    platform::rememberFolder(QStringLiteral("import"), path);
    ImportEntriesDialog dlg(connection, path, parent, openEvent);
    dlg.exec();
    // exec blocks until Import or Cancel closes the dialog. The result comes from the dialog, not
    // from exec's return code.
    return dlg.imported();
}

} // namespace interchange
