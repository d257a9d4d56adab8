/*
 * Draws a new start order for one routine of an event and keeps a record of it. drawStartOrder
 * repeats the drawRefusal checks inside its transaction. For non-random methods it matches each
 * entry to the same person's technical routine row, so drawOrder can use that order and score. It
 * then renumbers the draw rows and adds a draw record holding the order as tab-separated lines,
 * committing only if both writes succeed. drawnEntries parses those lines back, and drawRecordPage
 * renders them as a translated HTML page.
 */
#include "interchange/StartDraw.h"

#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "interchange/Wording.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/NameCase.h"
#include "platform/velado/Transaction.h"
#include "reports/HtmlText.h"
#include "reports/PageFrame.h"
#include "scoring/RoutineScore.h"

#include <ctime>
#include <map>
#include <sstream>

namespace interchange {

namespace {

// Matches the same swimmer across routines by folded names plus affiliation id. The \x1f separator
// keeps last name "Ab" with first name "c" from matching "A" with "bc".
std::string personKey(const tagDRAWREC& r)
{
    return velado::foldNameCase(r.lastName) + '\x1f' + velado::foldNameCase(r.firstName) + '\x1f' +
           std::to_string(r.affilId);
}

// A row counts as marked if the routine is scored or any judge mark is zero or more; negative
// marks count as empty.
bool hasMarks(const tagDRAWREC& r)
{
    if (scoring::isRoutineScored(r.technical, r.artistic))
        return true;
    for (const double m : r.judges) {
        if (m >= 0.0)
            return true;
    }
    return false;
}

// The current time in UTC as year-month-day, "T", hours:minutes:seconds, then "Z", stored in the
// draw record.
std::string utcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// Every routine other than kFreeRoutine is named "Technical".
std::string routineName(int routine)
{
    return routine == kFreeRoutine ? "Free" : "Technical";
}

} // namespace

// Returns the untranslated source text of the first refusal found, in this order: scoring open, a
// non-random method for a routine other than Free, no entries, any entry already marked. Empty
// means the draw may go ahead.
std::string drawRefusal(CVelADOConnection& c, const DrawRequest& req)
{
    if (req.scoringOpen)
        return kMsgDrawScoringOpen;
    if (req.method != DrawMethod::Random && req.routine != kFreeRoutine)
        return kMsgDrawTechnicalOnly;
    const std::vector<tagDRAWREC> rows = data::readDrawOrders(c, req.eventId, req.routine);
    if (rows.empty())
        return kMsgDrawEmpty;
    for (const tagDRAWREC& r : rows) {
        if (hasMarks(r))
            return kMsgDrawScored;
    }
    return {};
}

DrawOutcome drawStartOrder(CVelADOConnection& c, const DrawRequest& req, const i18n::Words& words)
{
    DrawOutcome out;
    velado::Transaction t(c);
    if (!t.active()) {
        out.error = worded(
            words, AQ_TRANSLATE_NOOP("interchange", "The start order could not be drawn: %1"),
            {c.GetLastError()});
        return out;
    }
    // Checked inside the transaction that writes: what was checked is what is drawn.
    out.error = drawRefusal(c, req);
    // The refusal arrives as source text and is put into the words' language here.
    if (!out.error.empty())
        out.error = worded(words, out.error.c_str());
    if (!out.error.empty())
        return out;
    const std::vector<tagDRAWREC> rows = data::readDrawOrders(c, req.eventId, req.routine);
    std::map<std::string, const tagDRAWREC*> technical;
    std::vector<tagDRAWREC> techRows;
    // techRows must outlive the lookup, because the map holds pointers into it. When one key
    // appears twice, emplace keeps the first row.
    if (req.method != DrawMethod::Random) {
        techRows = data::readDrawOrders(c, req.eventId, kTechRoutine);
        for (const tagDRAWREC& r : techRows)
            technical.emplace(personKey(r), &r);
    }
    std::vector<DrawEntry> entries;
    for (const tagDRAWREC& r : rows) {
        DrawEntry e;
        // An entry with no technical match keeps DrawEntry's defaults. Its technical total is set
        // only when that routine has been scored.
        if (const auto it = technical.find(personKey(r)); it != technical.end()) {
            e.technicalOrder = it->second->drawOrder;
            if (scoring::isRoutineScored(it->second->technical, it->second->artistic))
                e.technicalTotal = scoring::ComputeRoutineResult(*it->second);
        }
        entries.push_back(e);
    }
    // The code uses order[i] as the index into rows of the entry starting at position i + 1.
    const std::vector<std::size_t> order = drawOrder(entries, req.method, req.seed);

    std::map<int, std::string> teams;
    for (const tagAFFILREC& a : data::readAffiliations(c))
        teams.emplace(a.affilId, a.name);
    std::vector<int> oldOrders;
    std::ostringstream text;
    // oldOrders lists the existing draw order values in the new sequence for reorderDrawRecs. Each
    // text line holds position, last name, first name and team name (empty if unknown), separated
    // by tabs, which is the layout drawnEntries reads back.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const tagDRAWREC& r = rows[order[i]];
        oldOrders.push_back(r.drawOrder);
        const auto team = teams.find(r.affilId);
        text << (i + 1) << '\t' << r.lastName << '\t' << r.firstName << '\t'
             << (team == teams.end() ? std::string() : team->second) << '\n';
    }
    out.record.eventId = req.eventId;
    out.record.routine = req.routine;
    out.record.seed = std::to_string(req.seed);
    out.record.method = methodText(req.method);
    out.record.drawnAt = utcNow();
    out.record.order = text.str();
    int id = 0;
    // The steps short-circuit, so a failed reorder skips the record and the commit. recordId is
    // set only after a successful commit.
    if (!data::reorderDrawRecs(c, req.eventId, req.routine, oldOrders) ||
        !data::addDrawRecord(c, out.record, id) || !t.commit()) {
        out.error = worded(words,
                           AQ_TRANSLATE_NOOP("interchange", "The start order could not be drawn; "
                                                            "nothing was changed. %1"),
                           {c.GetLastError()});
        return out;
    }
    out.record.recordId = id;
    return out;
}

// Splits each line at tabs into four fields. Fields a short line lacks stay empty, and anything
// after a fourth tab is dropped. An empty order yields no entries.
std::vector<DrawnEntry> drawnEntries(const data::DrawRecordRow& record)
{
    std::vector<DrawnEntry> out;
    std::istringstream in(record.order);
    std::string line;
    while (std::getline(in, line)) {
        DrawnEntry e;
        std::istringstream fields(line);
        std::getline(fields, e.drawNumber, '\t');
        std::getline(fields, e.lastName, '\t');
        std::getline(fields, e.firstName, '\t');
        std::getline(fields, e.team, '\t');
        out.push_back(e);
    }
    return out;
}

// For example, kFreeRoutine gives "Free Draw Record.html".
std::string drawRecordFileName(int routine)
{
    return routineName(routine) + " Draw Record.html";
}

std::string drawRecordPage(const std::string& eventTitle, const data::DrawRecordRow& record,
                           const std::string& madeAt, const i18n::Words& words)
{
    using reports::htmlEscape;
    // The words of the page escaped, then the escaped values put in their places.
    const auto say = [&](const char* source, std::initializer_list<std::string> values = {}) {
        return filled(htmlEscape(words.translate(kWordingContext, source)), values);
    };
    const char* heading = record.routine == kFreeRoutine
                              ? AQ_TRANSLATE_NOOP("interchange", "%1 - Free Routine")
                              : AQ_TRANSLATE_NOOP("interchange", "%1 - Technical Routine");
    std::string body =
        "<TR><TD COLSPAN=2><H2>" + say(heading, {htmlEscape(eventTitle)}) + "</H2></TD></TR>";
    body += "<TR><TD COLSPAN=2><Table>";
    body += "<TR><TD>" + say(AQ_TRANSLATE_NOOP("interchange", "Seed:")) + "</TD><TD>" +
            htmlEscape(record.seed) + "</TD></TR>";
    // The method is stored in English; the page names it in its language.
    body += "<TR><TD>" + say(AQ_TRANSLATE_NOOP("interchange", "Method:")) + "</TD><TD>" +
            htmlEscape(words.translate(kWordingContext, record.method.c_str())) + "</TD></TR>";
    body += "<TR><TD>" + say(AQ_TRANSLATE_NOOP("interchange", "Drawn at (UTC):")) + "</TD><TD>" +
            htmlEscape(record.drawnAt) + "</TD></TR>";
    body += "</Table><Table><TR><TH Align=LEFT>" + say(AQ_TRANSLATE_NOOP("interchange", "Order")) +
            "</TH><TH Align=LEFT>" + say(AQ_TRANSLATE_NOOP("interchange", "Last Name")) +
            "</TH><TH Align=LEFT>" + say(AQ_TRANSLATE_NOOP("interchange", "First Name")) +
            "</TH><TH Align=LEFT>" + say(AQ_TRANSLATE_NOOP("interchange", "Affiliation")) +
            "</TH></TR>";
    for (const DrawnEntry& e : drawnEntries(record))
        body += "<TR><TD>" + htmlEscape(e.drawNumber) + "</TD><TD>" + htmlEscape(e.lastName) +
                "</TD><TD>" + htmlEscape(e.firstName) + "</TD><TD>" + htmlEscape(e.team) +
                "</TD></TR>";
    body += "</Table></TD></TR>";
    std::string page = reports::composePage(
        words.translate(kWordingContext, AQ_TRANSLATE_NOOP("interchange", "Draw Record")), body,
        madeAt, words.translate("reports", AQ_TRANSLATE_NOOP("reports", "Made %1")));
    // The lang attribute is added only for a language other than the source language, and only
    // when the page starts with exactly "<HTML>"; otherwise the page is returned unchanged.
    if (!words.isSource() && page.compare(0, 6, "<HTML>") == 0)
        page.replace(0, 6, "<HTML lang=\"" + words.tag() + "\">");
    return page;
}

} // namespace interchange
