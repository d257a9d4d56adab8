/*
 * Keeps the connection, parent, opener and verifier for the menu command; each viewReports call
 * builds a fresh modal reports dialog from them.
 */
#include "reports/ReportCommands.h"

#include "platform/Shell.h"
#include "reports/CSorvReportsDlg.h"

ReportCommands::ReportCommands(CVelADOConnection& connection, QWidget* parent,
                               reports::PageOpener open, data::RecordVerifier* verifier)
    : m_conn(connection), m_parent(parent),
      m_open(open ? std::move(open) : reports::PageOpener(&Shell::openFile)), m_verifier(verifier)
{
}

void ReportCommands::viewReports()
{
    CSorvReportsDlg dialog(m_conn, m_open, m_parent);
    dialog.setRecordVerifier(m_verifier);
    dialog.exec();
}
