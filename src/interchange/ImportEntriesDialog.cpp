#include "interchange/ImportEntriesDialog.h"

#include "platform/prompts/Prompts.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace interchange {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

ImportEntriesDialog::ImportEntriesDialog(CVelADOConnection& connection, const QString& path,
                                         QWidget* parent)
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
    m_table = new QTableWidget(0, 7, this);
    m_table->setObjectName(QStringLiteral("importPreview"));
    m_table->setAccessibleName(QStringLiteral("Lines of the file and what each will do"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Line"), QStringLiteral("Outcome"),
                                        QStringLiteral("Event"), QStringLiteral("Routine"),
                                        QStringLiteral("Entry"), QStringLiteral("Team"),
                                        QStringLiteral("Detail")});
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

    std::string bytes;
    const std::string loadError = loadImportFile(path.toStdString(), bytes);
    if (!loadError.empty())
        m_lines.fileError = loadError;
    else
        m_lines = readEntryLines(bytes);
    m_plan = planImport(m_conn, m_lines);
    showPlan();
}

void ImportEntriesDialog::showPlan()
{
    m_table->setRowCount(static_cast<int>(m_plan.lines.size()));
    for (int r = 0; r < static_cast<int>(m_plan.lines.size()); ++r) {
        const PlanLine& l = m_plan.lines[static_cast<size_t>(r)];
        const QString cells[] = {QString::number(l.line),
                                 qs(outcomeText(l.outcome)),
                                 qs(l.event),
                                 qs(l.routine),
                                 qs(l.entry),
                                 qs(l.team),
                                 qs(l.detail)};
        for (int col = 0; col < 7; ++col)
            m_table->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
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

bool importEntriesCommand(QWidget* parent, CVelADOConnection& connection)
{
    const QString path =
        QFileDialog::getOpenFileName(parent, QStringLiteral("Import Entries"), QString(),
                                     QStringLiteral("Entries (*.csv *.txt);;All files (*)"));
    if (path.isEmpty())
        return false;
    ImportEntriesDialog dlg(connection, path, parent);
    dlg.exec();
    return dlg.imported();
}

} // namespace interchange
