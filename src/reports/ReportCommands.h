#pragma once
// The main window's "Reports" menu: "View Reports..." opens the reports dialog over the window.

#include "reports/ReportRun.h"

class CVelADOConnection;
class QWidget;

class ReportCommands
{
public:
    // Pages go to the desktop's browser unless another opener is given.
    // The pages' record verdicts come from `verifier` when given (ReportRun::setRecordVerifier).
    ReportCommands(CVelADOConnection& connection, QWidget* parent, reports::PageOpener open = {},
                   data::RecordVerifier* verifier = nullptr);

    void viewReports();

private:
    CVelADOConnection& m_conn;
    QWidget* m_parent;
    reports::PageOpener m_open;
    data::RecordVerifier* m_verifier;
};
