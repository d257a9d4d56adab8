#include "reports/CSorvReportsDlg.h"

#include "data/EventTable.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportFolder.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using reports::EventChoice;

CSorvReportsDlg::CSorvReportsDlg(CVelADOConnection& connection, reports::PageOpener open,
                                 QWidget* parent)
    : QDialog(parent), m_conn(connection), m_open(std::move(open))
{
    setObjectName(QStringLiteral("reportsDialog"));
    setWindowTitle(QStringLiteral("View Reports"));

    m_reports = new QComboBox(this);
    m_reports->setObjectName(QStringLiteral("reportCombo"));
    m_reports->setAccessibleName(QStringLiteral("Report"));
    for (const reports::CatalogueEntry& entry : reports::kCatalogue)
        m_reports->addItem(QString::fromLatin1(entry.dialogName));
    m_reports->setPlaceholderText(QStringLiteral("Choose a report"));
    m_reports->setCurrentIndex(-1);
    connect(m_reports, &QComboBox::activated, this, [this] { onReportChosen(); });

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("eventList"));
    m_list->setAccessibleName(QStringLiteral("Events"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHeaderLabels({QStringLiteral("Event")});
    m_list->header()->resizeSection(0, 240);
    m_list->setMinimumWidth(260);
    connect(m_list, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { m_clickedRow = item; });
    for (const data::EventRow& row : data::listEvents(m_conn)) {
        m_events.push_back(EventChoice{row.eventId, row.setup.title});
        new QTreeWidgetItem(m_list, {QString::fromStdString(row.setup.title)});
    }

    m_folder = new QLineEdit(reports::loadReportFolder(), this);
    m_folder->setObjectName(QStringLiteral("reportFolderEdit"));
    m_folder->setAccessibleName(QStringLiteral("Report folder"));
    m_browse = new QPushButton(QStringLiteral("Browse..."), this);
    m_browse->setObjectName(QStringLiteral("browseFolderButton"));
    m_browse->setAccessibleName(QStringLiteral("Choose the report folder"));
    m_browse->setAutoDefault(false);
    connect(m_browse, &QPushButton::clicked, this, [this] { onBrowse(); });

    m_create = new QPushButton(QStringLiteral("Create"), this);
    m_create->setObjectName(QStringLiteral("createButton"));
    m_create->setAccessibleName(QStringLiteral("Create the report"));
    m_create->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setAccessibleName(QStringLiteral("Cancel"));
    m_cancel->setAutoDefault(false);
    connect(m_create, &QPushButton::clicked, this, [this] { onCreate(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Report:"), m_reports);
    form->addRow(QStringLiteral("Report &folder:"), folderRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_create);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
}

std::vector<EventChoice> CSorvReportsDlg::chosenEvents() const
{
    std::vector<EventChoice> chosen;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        if (m_list->topLevelItem(row)->isSelected())
            chosen.push_back(m_events[static_cast<std::size_t>(row)]);
    }
    return chosen;
}

void CSorvReportsDlg::onCreate()
{
    QString folder = m_folder->text().trimmed();
    if (folder.isEmpty()) {
        folder = reports::defaultReportFolder();
        m_folder->setText(folder);
    }
    reports::saveReportFolder(folder);
    reports::ReportRun run(m_conn, folder, m_open, this);
    m_lastWritten = run.create(m_reports->currentIndex(), chosenEvents());
}

void CSorvReportsDlg::onReportChosen()
{
    m_list->setFocus();
    if (m_clickedRow)
        m_list->setCurrentItem(m_clickedRow, 0, QItemSelectionModel::NoUpdate);
}

void CSorvReportsDlg::onBrowse()
{
    const QString chosen =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Report Folder"), m_folder->text());
    if (!chosen.isEmpty())
        m_folder->setText(chosen);
}
