#pragma once
// The reports dialog: a report from the catalogue, one or more events, the report folder, and
// "Create", which writes the report for every chosen event in list order. The dialog stays open
// after Create; "Cancel" closes it.

#include "reports/ReportRun.h"

#include <QDialog>
#include <string>
#include <vector>

class CVelADOConnection;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CSorvReportsDlg : public QDialog
{
    Q_OBJECT
public:
    // Lists every event of the database in table order. Pages are handed to `open`; "Print..."
    // asks `choosePrinter` (the print dialog when none is given).
    CSorvReportsDlg(CVelADOConnection& connection, reports::PageOpener open,
                    QWidget* parent = nullptr, reports::PrinterChooser choosePrinter = {});

    // Pages written by the last Create.
    int lastWritten() const { return m_lastWritten; }
    // See ReportRun::setRecordVerifier.
    void setRecordVerifier(data::RecordVerifier* verifier) { m_verifier = verifier; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the dialog in the station's language (accessible names stay English).
    void retranslate();
    enum class Output
    {
        Page,
        Pdf,
        Print
    };
    // Create, Save PDF and Print: the chosen report for every chosen event.
    void run(Output output);
    // The report folder typed, or the default; empty (said) when it is not a full path.
    QString reportFolder();
    void onCreate();
    void onReportChosen();
    void onBrowse();
    std::vector<reports::EventChoice> chosenEvents() const;

    CVelADOConnection& m_conn;
    reports::PageOpener m_open;
    data::RecordVerifier* m_verifier = nullptr;
    reports::PrinterChooser m_choosePrinter;
    std::vector<reports::EventChoice> m_events; // one per list row, in list order
    QComboBox* m_reports = nullptr;
    QComboBox* m_language = nullptr; // the report language, remembered per meet
    std::string m_meetId;
    QTreeWidget* m_list = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_create = nullptr;
    QPushButton* m_pdf = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_reportLabel = nullptr;
    QLabel* m_folderLabel = nullptr;
    QLabel* m_languageLabel = nullptr;
    QLabel* m_result = nullptr;          // what the last Create wrote, and where
    QPushButton* m_openFolder = nullptr; // shows that folder
    QString m_resultFolder;
    QTreeWidgetItem* m_clickedRow = nullptr;
    int m_lastWritten = 0;
};
