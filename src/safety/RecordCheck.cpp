#include "safety/RecordCheck.h"

#include "data/AuditTable.h"
#include "data/EventTable.h"
#include "data/RecordVerifier.h"
#include "data/Schema.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/ReadSnapshot.h"

#include <map>

namespace safety {

RecordCheck::RecordCheck(std::string databasePath,
                         std::function<void(const RecordCheckResult&)> done,
                         data::RecordVerifier* verifier)
{
    m_worker =
        std::thread([this, path = std::move(databasePath), done = std::move(done), verifier] {
            // Without a head kept the quick check would be the whole one: only the whole runs.
            if (const std::optional<RecordCheckResult> quick = runQuick(path))
                m_window.post([done, result = *quick] { done(result); });
            RecordCheckResult file;
            {
                CVelADOConnection c;
                if (!c.ConnectMSAccess(path, 0, "") || !data::checkMeetFile(c))
                    file.fileProblem = c.GetLastError();
            }
            if (!file.fileProblem.empty()) {
                m_window.post([done, file] { done(file); });
                return;
            }
            const RecordCheckResult whole = run(path, verifier);
            m_window.post([done, whole] { done(whole); });
        });
}

RecordCheck::~RecordCheck()
{
    // The check only reads; it ends by itself. What it posts afterwards dies with the inbox.
    if (m_worker.joinable())
        m_worker.join();
}

namespace {

RecordCheckResult notChecked(CVelADOConnection& c)
{
    RecordCheckResult result;
    result.status = "Change record: not checked (" + c.GetLastError() + ")";
    result.problem = "The meet's change record could not be checked: " + c.GetLastError();
    return result;
}

RecordCheckResult resultOf(CVelADOConnection& c, const data::ChainCheck& check);

} // namespace

RecordCheckResult RecordCheck::run(const std::string& databasePath, data::RecordVerifier* verifier)
{
    CVelADOConnection c;
    if (!c.ConnectMSAccess(databasePath, 0, ""))
        return notChecked(c);
    // One snapshot of the record and the rows: the window writes meanwhile.
    const velado::ReadSnapshot snapshot(c);
    const data::ChainCheck check = verifier ? verifier->checkFull(c) : data::checkRecord(c);
    RecordCheckResult result = resultOf(c, check);
    result.verified = data::verifiedHeadOf(check);
    result.refutesHead = check.readable && (check.brokenAt != 0 || !check.mismatches.empty());
    return result;
}

void keepVerifiedHead(CVelADOConnection& c, const RecordCheckResult& whole)
{
    if (whole.verified)
        data::writeVerifiedHead(c, *whole.verified);
    else if (whole.refutesHead)
        data::forgetVerifiedHead(c);
}

std::optional<RecordCheckResult> RecordCheck::runQuick(const std::string& databasePath)
{
    CVelADOConnection c;
    if (!c.ConnectMSAccess(databasePath, 0, ""))
        return notChecked(c);
    // One snapshot of the record and the rows: the window writes meanwhile.
    const velado::ReadSnapshot snapshot(c);
    if (!data::readVerifiedHead(c))
        return std::nullopt;
    RecordCheckResult result = resultOf(c, data::checkRecordSinceVerified(c));
    result.whole = false;
    return result;
}

namespace {

RecordCheckResult resultOf(CVelADOConnection& c, const data::ChainCheck& check)
{
    RecordCheckResult result;
    const std::string verdict = data::chainVerdict(check);
    result.status = "Change record: " + verdict;
    if (check.readable && check.brokenAt == 0)
        result.status += ", head " + data::headText(check.records, check.headHash);
    result.holds = check.readable && check.brokenAt == 0 && check.mismatches.empty();
    if (result.holds)
        return result;
    if (!check.readable || check.brokenAt != 0) {
        result.problem = "The meet's change record does not hold: " + verdict +
                         ". Results printed from this meet cannot be proved by it; "
                         "aquavox check says more.";
        return result;
    }
    std::map<int, std::string> titles;
    for (const data::EventRow& e : data::listEvents(c))
        titles[e.eventId] = e.setup.title;
    const audit::ReplayMismatch& m = check.mismatches.front();
    const std::string entry = m.firstName.empty() ? m.lastName : m.firstName + " " + m.lastName;
    result.problem =
        "The stored scores do not match the meet's change record: " +
        std::to_string(check.mismatches.size()) +
        (check.mismatches.size() == 1 ? " value differs" : " values differ") + ", the first in " +
        titles[m.eventId] + " (" + (m.routine == kFreeRoutine ? "free" : "technical") +
        " routine), " + entry + ": " + m.field + " is " + (m.stored.empty() ? "none" : m.stored) +
        ", the record says " + (m.recorded.empty() ? "none" : m.recorded) +
        ". The meet file was changed outside the station; aquavox check lists every value.";
    return result;
}

} // namespace

} // namespace safety
