/*
 * Carries out team and swimmer edits on a database connection. Each function checks the
 * affiliation or roster rows for clashes, writes through the data layer, and returns an empty
 * QString on success or the message to show. Names are compared through velado::sameName. addTeam
 * runs saveTeam and the new-row insert under one velado::Transaction and commits only when both
 * succeed.
 */
#include "events/TeamRules.h"

#include "data/AffiliationTable.h"
#include "data/Columns.h"
#include "data/RosterTable.h"
#include "events/EventWords.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/NameCase.h"
#include "platform/velado/Transaction.h"

namespace events {

namespace {

bool sameText(const std::string& a, const QString& b)
{
    return velado::sameName(a, b.toStdString());
}

QString failed()
{
    return events::eventsText(kMsgFailed);
}

} // namespace

QString saveTeam(CVelADOConnection& c, int affilId, const QString& name,
                 const QString& abbreviation)
{
    // An id of 0 or less means no team is chosen; the empty result lets addTeam go on to add the
    // new row.
    if (affilId <= 0)
        return {};
    // The team's own row never blocks it: a team may change the letter case of its name.
    for (const tagAFFILREC& a : data::readAffiliations(c)) {
        if (a.affilId != affilId && sameText(a.name, name))
            return events::eventsText(kMsgTeamExists);
    }
    return data::updateAffiliation(c, affilId, name.toStdString(), abbreviation.toStdString())
               ? QString()
               : failed();
}

QString addTeam(CVelADOConnection& c, int affilId, const QString& name, const QString& abbreviation,
                int& newId)
{
    // The transaction covers the save and the insert; every early return below skips commit().
    velado::Transaction t(c);
    if (!t.active())
        return failed();
    const QString saved = saveTeam(c, affilId, name, abbreviation);
    if (!saved.isEmpty())
        return saved;
    // The message names the team: the fields just saved may hold another name.
    if (data::findAffiliation(c, kNewTeam) >= 0)
        return events::eventsText(kMsgTeamExists) + QStringLiteral(": ") +
               QString::fromLatin1(kNewTeam);
    int id = -1;
    // Both the insert and the commit must succeed before newId is set; on any failure the caller's
    // newId is left as it was.
    if (!data::addAffiliation(c, kNewTeam, "", id) || !t.commit())
        return failed();
    newId = id;
    return {};
}

bool isUnattached(const QString& name)
{
    return velado::sameName(name.toStdString(), data::kUnattached);
}

QString deleteTeam(CVelADOConnection& c, int affilId)
{
    return data::deleteAffiliation(c, affilId) ? QString() : failed();
}

QString newSwimmer(CVelADOConnection& c, int affilId, int& newId)
{
    // Only one placeholder per team: a row named kNewSwimmer with an empty first name blocks
    // another. This comparison is exact, not case-folded.
    for (const tagROSTERREC& r : data::readAffiliationRoster(c, affilId)) {
        if (r.lastName == kNewSwimmer && r.firstName.empty())
            return events::eventsText(kMsgPlaceholderExists);
    }
    tagROSTERREC r;
    r.affilId = affilId;
    r.lastName = kNewSwimmer;
    int id = -1;
    // newId changes only when the row was added.
    if (!data::addRosterRow(c, r, false, id))
        return failed();
    newId = id;
    return {};
}

QString saveSwimmer(CVelADOConnection& c, int affilId, int swimmerId, const QString& oldLast,
                    const QString& oldFirst, const QString& last, const QString& first,
                    int eventType)
{
    // Example: changing Smith, Ann to Smith, Anna changes only the first name, so a namesake
    // blocks only if registered for the same event type; changing both names blocks on any
    // namesake.
    const bool bothChanged = last != oldLast && first != oldFirst;
    for (const tagROSTERREC& r : data::readAffiliationRoster(c, affilId)) {
        // The swimmer's own row is skipped, so saving unchanged names is never refused.
        if (r.swimmerId == swimmerId || !sameText(r.lastName, last) ||
            !sameText(r.firstName, first))
            continue;
        if (bothChanged || r.eventType == eventType)
            return events::eventsText(kMsgSwimmerExists);
    }
    return data::updateRosterRow(c, swimmerId, last.toStdString(), first.toStdString(), eventType)
               ? QString()
               : failed();
}

QString deleteSwimmer(CVelADOConnection& c, int swimmerId)
{
    return data::deleteRosterRow(c, swimmerId) ? QString() : failed();
}

} // namespace events
