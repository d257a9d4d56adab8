#include "data/AffiliationTable.h"

#include "data/Columns.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/Transaction.h"

namespace data {

namespace {

std::vector<tagAFFILREC> readAll(CVelADOConnection& c, const std::string& query)
{
    std::vector<tagAFFILREC> rows;
    CVelADORecordset rs;
    if (!rs.Open(query, c.GetConnection()))
        return rows;
    for (; !rs.GetEOF(); rs.MoveNext()) {
        tagAFFILREC r;
        if (!rs.GetData(kAffilId, r.affilId) || !rs.GetData(kAffilLoc, r.name) ||
            !rs.GetData(kAffilAbbr, r.abbreviation))
            break;
        rows.push_back(std::move(r));
    }
    return rows;
}

std::string byId(int affilId)
{
    return formatSql(sql::kSelectWhereInt, {kAffiliations, kAffilId, affilId});
}

} // namespace

std::vector<tagAFFILREC> readAffiliations(CVelADOConnection& c)
{
    return readAll(c, formatSql(sql::kSelectAll, {kAffiliations}));
}

std::vector<tagAFFILREC> readAffiliationsByName(CVelADOConnection& c)
{
    return readAll(c, formatSql(sql::kSelectAllOrderBy, {kAffiliations, kAffilLoc}));
}

int findAffiliation(CVelADOConnection& c, const std::string& name)
{
    CVelADORecordset rs;
    int id = -1;
    if (!rs.Open(formatSql(sql::kSelectWhereText, {kAffiliations, kAffilLoc, name}),
                 c.GetConnection()) ||
        rs.GetEOF() || !rs.GetData(kAffilId, id))
        return -1;
    return id;
}

int addAffiliation(CVelADOConnection& c, const std::string& name, const std::string& abbreviation,
                   int& newId)
{
    CVelADORecordset rs;
    int id = -1;
    // Opened on a key no row has: the recordset only adds.
    if (!rs.Open(byId(-1), c.GetConnection()) || !rs.AddNew() || !rs.GetData(kAffilId, id) ||
        !rs.SetData(kAffilLoc, name) || !rs.SetData(kAffilAbbr, abbreviation) || !rs.Update())
        return 0;
    newId = id;
    return 1;
}

int updateAffiliation(CVelADOConnection& c, int affilId, const std::string& name,
                      const std::string& abbreviation)
{
    CVelADORecordset rs;
    return rs.Open(byId(affilId), c.GetConnection()) && !rs.GetEOF() &&
           rs.SetData(kAffilLoc, name) && rs.SetData(kAffilAbbr, abbreviation) && rs.Update();
}

int deleteAffiliation(CVelADOConnection& c, int affilId)
{
    velado::Transaction t(c);
    CVelADORecordset rs;
    if (!t.active() || !rs.Open(byId(affilId), c.GetConnection()) || rs.GetEOF())
        return 0;
    rs.Close();
    return c.Execute(formatSql(sql::kDeleteWhereInt, {kAffiliations, kAffilId, affilId})) &&
           c.Execute(formatSql(sql::kDeleteWhereInt, {kRosters, kAffilId, affilId})) && t.commit();
}

} // namespace data
