#pragma once
// "Score Sheets": one sheet per entry and routine, for coaches and judges: every judge's mark of
// both panels with the marks the trimmed mean dropped in parentheses, both panel scores, each
// penalty by its kind, the team bonus, every correction with its time and reason, the routine
// total and the routine weighted by its percentage: how the marks became the result.

#include "audit/AuditRecord.h"
#include "reports/CGenericPrintOut.h"

namespace reports {

class CSorvPOScoreSheets : public CGenericPrintOut
{
public:
    // Rows of each routine by DRAW_ORDER; change records of each routine in the order written
    // (only the corrections among them are printed).
    CSorvPOScoreSheets(const ReportEvent& event, const std::vector<tagDRAWREC>& techRows,
                       const std::vector<tagDRAWREC>& freeRows,
                       const std::vector<audit::AuditRecord>& techRecords,
                       const std::vector<audit::AuditRecord>& freeRecords,
                       const AffiliationNames& affiliations,
                       const TeamMembers& members = TeamMembers(),
                       const i18n::Words& words = i18n::Words());

private:
    // "Technical Routine" or "Free Routine" in the report's language.
    std::string routineHeading(int routine) const;
    void appendRoutine(const ReportEvent& event, int routine, const std::vector<tagDRAWREC>& rows,
                       const std::vector<audit::AuditRecord>& records,
                       const AffiliationNames& affiliations, const TeamMembers& members);
    void appendSheet(const ReportEvent& event, int routine, const tagDRAWREC& row,
                     const std::string& team, const std::string& teamMembers,
                     const std::vector<const audit::AuditRecord*>& corrections);
};

} // namespace reports
