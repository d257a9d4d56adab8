#include "interchange/ImportEntriesDialog.h"

#include "data/EventTable.h"
#include "interchange/ImportPreviewModel.h"
#include "platform/FileFolders.h"
#include "platform/prompts/Prompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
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
    : QDialog(parent), m_conn(connection)
{
    setObjectName(QStringLiteral("importEntriesDialog"));
    setWindowTitle(QStringLiteral("Import Entries"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    auto* file = new QLabel(QStringLiteral("File: ") + path, this);
    file->setObjectName(QStringLiteral("importFile"));
    file->setAccessibleName(QStringLiteral("File"));
    layout->addWidget(file);

    // For a file that names no event or no routine: one for all its lines.
    auto* choices = new QFormLayout;
    m_event = new QComboBox(this);
    m_event->setObjectName(QStringLiteral("importEvent"));
    m_event->setAccessibleName(QStringLiteral("Event for lines that name none"));
    for (const data::EventRow& e : data::listEvents(m_conn))
        m_event->addItem(qs(e.setup.title));
    if (const int open = m_event->findText(openEvent); open >= 0)
        m_event->setCurrentIndex(open);
    m_routine = new QComboBox(this);
    m_routine->setObjectName(QStringLiteral("importRoutine"));
    m_routine->setAccessibleName(QStringLiteral("Routine for lines that name none"));
    m_routine->addItem(QStringLiteral("Technical"), QStringLiteral("technical"));
    m_routine->addItem(QStringLiteral("Free"), QStringLiteral("free"));
    m_routine->addItem(QStringLiteral("Both"), QStringLiteral("both"));
    m_routine->setCurrentIndex(2);
    choices->addRow(QStringLiteral("&Event:"), m_event);
    choices->addRow(QStringLiteral("&Routine:"), m_routine);
    layout->addLayout(choices);
    m_columns = new QLabel(this);
    m_columns->setObjectName(QStringLiteral("importColumns"));
    m_columns->setAccessibleName(QStringLiteral("How the columns were read"));
    m_columns->setWordWrap(true);
    layout->addWidget(m_columns);

    m_model = new ImportPreviewModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("importPreview"));
    m_table->setAccessibleName(QStringLiteral("Lines of the file and what each will do"));
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setResizeContentsPrecision(kSizingRows);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("importSummary"));
    m_summary->setAccessibleName(QStringLiteral("Summary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    auto* buttons = new QDialogButtonBox(this);
    m_import = buttons->addButton(QStringLiteral("Import"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("importButton"));
    m_import->setAccessibleName(QStringLiteral("Import"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    connect(m_import, &QPushButton::clicked, this, &ImportEntriesDialog::runImport);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(900, 500);

    m_loadError = loadImportFile(path.toStdString(), m_bytes);
    readFile();
    connect(m_event, &QComboBox::currentIndexChanged, this, [this] { readFile(); });
    connect(m_routine, &QComboBox::currentIndexChanged, this, [this] { readFile(); });
}

void ImportEntriesDialog::readFile()
{
    if (!m_loadError.empty()) {
        m_lines = EntryLines{};
        m_lines.fileError = m_loadError;
    } else {
        LineDefaults defaults;
        defaults.event = m_event->currentText().toStdString();
        defaults.routine = m_routine->currentData().toString().toStdString();
        m_lines = readEntryLines(m_bytes, defaults);
    }
    // The choices count only for a file that lacks the column.
    m_event->setEnabled(m_lines.eventFromDefaults);
    m_routine->setEnabled(m_lines.routineFromDefaults);
    m_columns->setText(qs(describeColumns(m_lines)));
    m_plan = planImport(m_conn, m_lines);
    showPlan();
}

void ImportEntriesDialog::showPlan()
{
    m_model->setLines(m_plan.lines);
    m_table->resizeColumnsToContents();
    m_summary->setText(qs(planSummary(m_plan)));
    m_import->setEnabled(m_plan.canImport());
}

void ImportEntriesDialog::runImport()
{
    std::string error;
    m_plan = importEntries(m_conn, m_lines, error);
    if (!error.empty()) {
        showPlan();
        Prompts::message(this, qs(error));
        return;
    }
    m_imported = m_plan.changes() > 0;
    accept();
}

bool importEntriesCommand(QWidget* parent, CVelADOConnection& connection, const QString& openEvent)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, QStringLiteral("Import Entries"), platform::startFolder(QStringLiteral("import")),
        QStringLiteral("Entries (*.csv *.txt);;All files (*)"));
    if (path.isEmpty())
        return false;
    platform::rememberFolder(QStringLiteral("import"), path);
    ImportEntriesDialog dlg(connection, path, parent, openEvent);
    dlg.exec();
    return dlg.imported();
}

} // namespace interchange
