/*
 * Reads the whole affiliations table through one recordset, three columns per row.
 */
#include "data/AffiliationTable.h"

#include "data/Columns.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"

namespace data {

std::vector<tagAFFILREC> readAffiliations(CVelADOConnection& c)
{
    std::vector<tagAFFILREC> rows;
    CVelADORecordset rs;
    // A failed open returns an empty vector.
    if (!rs.Open(formatSql(sql::kSelectAll, {kAffiliations}), c.GetConnection()))
        return rows;
    for (; !rs.GetEOF(); rs.MoveNext()) {
        tagAFFILREC r;
        // The first row with a column that cannot be read ends the loop, and the rows before it
        // are kept.
        if (!rs.GetData(kAffilId, r.affilId) || !rs.GetData(kAffilLoc, r.name) ||
            !rs.GetData(kAffilAbbr, r.abbreviation))
            break;
        rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace data
