/*
 * Builds and drives the reports dialog, where the user picks a catalogue report, a report
 * language, one or more events and a report folder, then writes, saves as PDF or prints. The
 * constructor makes every widget, reads the meet's identity and fills the event list. It calls
 * retranslate last, and changeEvent calls it again whenever the language changes. Each button ends
 * in run, which checks the folder through reportFolder and builds a fresh ReportRun for that
 * click. It passes the run the verifier, the words and chosenEvents, then fills the result line
 * from what the run reports. m_events must keep one entry per list row in row order, because
 * chosenEvents maps selected rows to it by index.
 */
#include "reports/CSorvReportsDlg.h"

#include "data/EventTable.h"
#include "data/MeetTable.h"
#include "i18n/Languages.h"
#include "i18n/Translators.h"
#include "platform/prompts/Prompts.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportFolder.h"
#include "reports/ReportLanguage.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

using reports::EventChoice;

CSorvReportsDlg::CSorvReportsDlg(CVelADOConnection& connection, reports::PageOpener open,
                                 QWidget* parent, reports::PrinterChooser choosePrinter)
    : QDialog(parent), m_conn(connection), m_open(std::move(open)),
      m_choosePrinter(std::move(choosePrinter))
{
    // The fallback asks with a modal print dialog owned by this dialog and counts only Accepted as
    // a yes, so closing it any other way leaves nothing printed.
    if (!m_choosePrinter)
        m_choosePrinter = [this](QPrinter& printer) {
            QPrintDialog dialog(&printer, this);
            dialog.setWindowTitle(tr("Print Report"));
            return dialog.exec() == QDialog::Accepted;
        };
    setObjectName(QStringLiteral("reportsDialog"));

    m_reports = new QComboBox(this);
    m_reports->setObjectName(QStringLiteral("reportCombo"));
    m_reports->setAccessibleName(QStringLiteral("Report"));
    // One empty item per catalogue entry, so combo index i is kCatalogue[i]. run passes
    // currentIndex straight on, and retranslate writes the texts by that same index.
    for (std::size_t i = 0; i < reports::kCatalogue.size(); ++i)
        m_reports->addItem(QString());
    // No report is chosen at first, so the placeholder text shows.
    m_reports->setCurrentIndex(-1);
    // activated fires only on a user's choice, not on the programmatic index change above.
    connect(m_reports, &QComboBox::activated, this, [this] { onReportChosen(); });

    // The language the pages are written in, each in its own name; the meet remembers it.
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("reportLanguageCombo"));
    m_language->setAccessibleName(QStringLiteral("Report language"));
    // Each item shows the native name and carries the language code as its data, and that code is
    // what gets saved and looked up.
    for (const i18n::Language& l : i18n::shippedLanguages())
        m_language->addItem(QString::fromUtf8(l.nativeName), QString::fromLatin1(l.code));
    // Read once, so the language is loaded and saved under the meet that was open when the dialog
    // was built.
    m_meetId = data::readMeetIdentity(m_conn).meetId;
    // findData gives -1 when the remembered code is not among the shipped languages. max turns
    // that into 0, the first shipped language.
    m_language->setCurrentIndex(std::max(
        0, m_language->findData(QString::fromStdString(reports::loadReportLanguage(m_meetId)))));
    // Saving on activated rather than on every index change keeps the setCurrentIndex above from
    // writing the loaded value back.
    connect(m_language, &QComboBox::activated, this, [this] {
        reports::saveReportLanguage(m_meetId, m_language->currentData().toString().toStdString());
    });

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("eventList"));
    m_list->setAccessibleName(QStringLiteral("Events"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->header()->resizeSection(0, 240);
    m_list->setMinimumWidth(260);
    // Remembers the last row the mouse clicked, so onReportChosen can return the keyboard's
    // current row to it.
    connect(m_list, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { m_clickedRow = item; });
    // The vector and the list rows are filled in the same order, so list row k is m_events[k].
    for (const data::EventRow& row : data::listEvents(m_conn)) {
        m_events.push_back(EventChoice{row.eventId, row.setup.title});
        new QTreeWidgetItem(m_list, {QString::fromStdString(row.setup.title)});
    }

    m_folder = new QLineEdit(reports::loadReportFolder(), this);
    m_folder->setObjectName(QStringLiteral("reportFolderEdit"));
    m_folder->setAccessibleName(QStringLiteral("Report folder"));
    m_browse = new QPushButton(this);
    m_browse->setObjectName(QStringLiteral("browseFolderButton"));
    m_browse->setAccessibleName(QStringLiteral("Choose the report folder"));
    // Only Create is the default button. With the others not auto-default, Enter keeps meaning
    // Create even while another button has focus.
    m_browse->setAutoDefault(false);
    connect(m_browse, &QPushButton::clicked, this, [this] { onBrowse(); });

    m_create = new QPushButton(this);
    m_create->setObjectName(QStringLiteral("createButton"));
    m_create->setAccessibleName(QStringLiteral("Create the report"));
    m_create->setDefault(true);
    m_pdf = new QPushButton(this);
    m_pdf->setObjectName(QStringLiteral("savePdfButton"));
    m_pdf->setAccessibleName(QStringLiteral("Save the report as PDF"));
    m_pdf->setAutoDefault(false);
    m_print = new QPushButton(this);
    m_print->setObjectName(QStringLiteral("printButton"));
    m_print->setAccessibleName(QStringLiteral("Print the report"));
    m_print->setAutoDefault(false);
    connect(m_pdf, &QPushButton::clicked, this, [this] { run(Output::Pdf); });
    connect(m_print, &QPushButton::clicked, this, [this] { run(Output::Print); });
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setAccessibleName(QStringLiteral("Cancel"));
    m_cancel->setAutoDefault(false);
    connect(m_create, &QPushButton::clicked, this, [this] { onCreate(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);
    // What the last Create wrote and where, with a way to the folder (the pages stay there
    // whether or not a browser shows them).
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("resultLine"));
    m_result->setAccessibleName(QStringLiteral("Last created"));
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_openFolder = new QPushButton(this);
    m_openFolder->setObjectName(QStringLiteral("openFolderButton"));
    m_openFolder->setAccessibleName(QStringLiteral("Open the folder of the reports written"));
    m_openFolder->setAutoDefault(false);
    // When no opener was given, the button does nothing. When the opener fails, the user is told
    // which folder it was.
    connect(m_openFolder, &QPushButton::clicked, this, [this] {
        if (m_open && !m_open(m_resultFolder))
            Prompts::message(this, tr("The folder could not be opened: %1").arg(m_resultFolder));
    });
    // Both stay hidden until a run has something to report.
    m_result->hide();
    m_openFolder->hide();

    auto* form = new QFormLayout;
    m_reportLabel = new QLabel(this);
    m_reportLabel->setBuddy(m_reports);
    form->addRow(m_reportLabel, m_reports);
    // The label's "&" names its Alt key, which takes the keyboard to the folder box.
    m_folderLabel = new QLabel(this);
    m_folderLabel->setBuddy(m_folder);
    form->addRow(m_folderLabel, folderRow);
    m_languageLabel = new QLabel(this);
    m_languageLabel->setBuddy(m_language);
    form->addRow(m_languageLabel, m_language);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_create);
    buttons->addWidget(m_pdf);
    buttons->addWidget(m_print);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_list, 1);
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(m_result, 1);
    resultRow->addWidget(m_openFolder);
    layout->addLayout(resultRow);
    layout->addLayout(buttons);
    // Called last because it sets text on every widget made above.
    retranslate();
}

// Every user-visible text is set here and nowhere else, so a language change refreshes all of
// them. Catalogue names go through tr by index to match the combo items.
void CSorvReportsDlg::retranslate()
{
    setWindowTitle(tr("View Reports"));
    for (std::size_t i = 0; i < reports::kCatalogue.size(); ++i)
        m_reports->setItemText(static_cast<int>(i), tr(reports::kCatalogue[i].dialogName));
    m_reports->setPlaceholderText(tr("Choose a report"));
    m_list->setHeaderLabels({tr("Event")});
    m_browse->setText(tr("Browse..."));
    m_create->setText(tr("Create"));
    m_pdf->setText(tr("Save &PDF"));
    m_print->setText(tr("P&rint..."));
    m_cancel->setText(tr("Cancel"));
    m_openFolder->setText(tr("&Open Folder"));
    m_reportLabel->setText(tr("&Report:"));
    m_folderLabel->setText(tr("Report &folder:"));
    m_languageLabel->setText(tr("Report &language:"));
}

// LanguageChange arrives when the application's translator changes. The event is still passed on
// to QDialog.
void CSorvReportsDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Rows are collected in list order, not the order they were selected: selecting rows 2 then 0
// gives m_events[0], m_events[2].
std::vector<EventChoice> CSorvReportsDlg::chosenEvents() const
{
    std::vector<EventChoice> chosen;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        if (m_list->topLevelItem(row)->isSelected())
            chosen.push_back(m_events[static_cast<std::size_t>(row)]);
    }
    return chosen;
}

// An empty box is filled with the default folder, shown back to the user. A relative path is
// refused with a message and focus on the box, and the empty result tells run to stop.
QString CSorvReportsDlg::reportFolder()
{
    QString folder = m_folder->text().trimmed();
    if (folder.isEmpty()) {
        folder = reports::defaultReportFolder();
        m_folder->setText(folder);
    }
    // A relative folder would land wherever the station happened to be started.
    if (QDir::isRelativePath(folder)) {
        Prompts::message(
            this, tr("The report folder must be a full path, starting with \"/\": \"%1\" is not.")
                      .arg(folder));
        m_folder->setFocus();
        return {};
    }
    return folder;
}

void CSorvReportsDlg::onCreate()
{
    run(Output::Page);
}

void CSorvReportsDlg::run(Output output)
{
    // Empty means reportFolder has already told the user why.
    const QString folder = reportFolder();
    if (folder.isEmpty())
        return;
    // The folder is remembered before the run, whether or not writing then succeeds.
    reports::saveReportFolder(folder);
    // A new run per click. writtenPages is read from it below, before it goes out of scope.
    reports::ReportRun run(m_conn, folder, m_open, this);
    run.setRecordVerifier(m_verifier);
    run.setWords(i18n::wordsFor(m_language->currentData().toString().toStdString()));
    const int index = m_reports->currentIndex();
    // Printing leaves m_lastWritten and the result folder untouched and never shows the
    // open-folder button. The line appears only when at least one report printed, e.g. 3 gives
    // "Printed 3 reports".
    if (output == Output::Print) {
        const int printed = run.print(index, chosenEvents(), m_choosePrinter);
        if (printed > 0) {
            m_result->setText(printed == 1 ? tr("Printed the report")
                                           : tr("Printed %1 reports").arg(printed));
            m_result->show();
        }
        return;
    }
    m_lastWritten = output == Output::Pdf ? run.savePdf(index, chosenEvents())
                                          : run.create(index, chosenEvents());
    // Nothing written leaves the previous result line as it was.
    if (m_lastWritten == 0)
        return;
    const std::vector<QString>& pages = run.writtenPages();
    // One event: its folder; several: the report folder that holds theirs.
    m_resultFolder = pages.size() == 1 ? QFileInfo(pages.front()).absolutePath() : folder;
    m_result->setText(pages.size() == 1 ? tr("Wrote %1").arg(pages.front())
                                        : tr("Wrote %1 reports, each in its event's folder in %2")
                                              .arg(pages.size())
                                              .arg(folder));
    m_result->show();
    m_openFolder->show();
}

// After a report is picked, the keyboard moves on to the event list. NoUpdate makes the clicked
// row current without changing which rows are selected.
void CSorvReportsDlg::onReportChosen()
{
    m_list->setFocus();
    if (m_clickedRow)
        m_list->setCurrentItem(m_clickedRow, 0, QItemSelectionModel::NoUpdate);
}

void CSorvReportsDlg::onBrowse()
{
    // An empty answer means the user cancelled, so the typed folder stays.
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Report Folder"), m_folder->text());
    if (!chosen.isEmpty())
        m_folder->setText(chosen);
}
