#pragma once
// "Marks and Corrections": for each routine the event weighs, each entry in draw order with
// every judge's accepted mark of each panel (a mark the trimmed mean dropped in parentheses),
// the panel scores, penalties and total, and under it the entry's corrections from the change
// record. The page's foot and the CSV's last line give the verdict on the record's hash chain.

#include "audit/AuditRecord.h"
#include "reports/CGenericPrintOut.h"

namespace reports {

class CSorvPOMarksAndCorrections : public CGenericPrintOut
{
public:
    // Rows of each routine by DRAW_ORDER; records of each routine in the order written;
    // `verdict` as data::chainVerdict says it ("record verified", "record broken at ...").
    CSorvPOMarksAndCorrections(const ReportEvent& event, const std::vector<tagDRAWREC>& techRows,
                               const std::vector<tagDRAWREC>& freeRows,
                               const std::vector<audit::AuditRecord>& techRecords,
                               const std::vector<audit::AuditRecord>& freeRecords,
                               const AffiliationNames& affiliations, const std::string& verdict,
                               const std::string& head = std::string(),
                               const i18n::Words& words = i18n::Words());

private:
    void appendRoutine(const ReportEvent& event, int routine, const std::vector<tagDRAWREC>& rows,
                       const std::vector<audit::AuditRecord>& records,
                       const AffiliationNames& affiliations);
};

} // namespace reports
