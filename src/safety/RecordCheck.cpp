/*
 * Runs the meet file's start-up checks on a worker thread and hands each result back on the
 * creating thread through a ThreadInbox. The worker tries the quick check from a stored verified
 * head, then the engine's file check, and only when that passes the whole record check. run and
 * runQuick each open their own connection and read under one ReadSnapshot. resultOf turns a
 * ChainCheck into a verdict, and when the record does not hold it writes a translated sentence
 * naming the first mismatch. keepVerifiedHead stores or forgets the head after a whole check, and
 * status builds the status line in a chosen language.
 */
#include "safety/RecordCheck.h"

#include "data/AuditTable.h"
#include "data/EventTable.h"
#include "data/RecordVerifier.h"
#include "data/Schema.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/ReadSnapshot.h"

#include <QCoreApplication>
#include <map>

namespace safety {

RecordCheck::RecordCheck(std::string databasePath,
                         std::function<void(const RecordCheckResult&)> done,
                         data::RecordVerifier* verifier)
{
    // The thread posts through m_window, which is declared before m_worker. It therefore exists
    // before the thread starts and outlives the join in the destructor.
    m_worker =
        std::thread([this, path = std::move(databasePath), done = std::move(done), verifier] {
            // Without a head kept the quick check would be the whole one: only the whole runs.
            if (const std::optional<RecordCheckResult> quick = runQuick(path))
                m_window.post([done, result = *quick] { done(result); });
            RecordCheckResult file;
            {
                // This connection goes out of scope before run opens its own.
                CVelADOConnection c;
                if (!c.ConnectMSAccess(path, 0, "") || !data::checkMeetFile(c))
                    file.fileProblem = c.GetLastError();
            }
            if (!file.fileProblem.empty()) {
                // A damaged file skips the whole check. `done` gets a result with `holds` false
                // and only `fileProblem` filled.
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

// What the window says, in the language installed; what the record and the files say stays as
// they say it.
std::string say(const char* source, const QString& a)
{
    return QCoreApplication::translate("safety::RecordCheck", source).arg(a).toStdString();
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Marks the check as not run. `unchecked` keeps the connection's raw words, `problem` is the
// translated sentence, and `holds` stays false.
RecordCheckResult notChecked(CVelADOConnection& c)
{
    RecordCheckResult result;
    result.opened = false;
    result.unchecked = c.GetLastError();
    result.problem = say(QT_TRANSLATE_NOOP("safety::RecordCheck",
                                           "The meet's change record could not be checked: %1"),
                         qs(c.GetLastError()));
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
    // With a verifier the whole check runs through it, so its verified records carry over into the
    // window's later checks.
    const data::ChainCheck check = verifier ? verifier->checkFull(c) : data::checkRecord(c);
    RecordCheckResult result = resultOf(c, check);
    result.verified = data::verifiedHeadOf(check);
    // Set only when the record was readable and found broken or mismatching. An unreadable record
    // neither keeps nor forgets the head.
    result.refutesHead = check.readable && (check.brokenAt != 0 || !check.mismatches.empty());
    return result;
}

void keepVerifiedHead(CVelADOConnection& c, const RecordCheckResult& whole)
{
    // A verified head wins. When there is neither one nor a refutation, the head kept earlier is
    // left as it is.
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
    // No head kept means no quick result, and the worker goes on to the other checks.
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
    result.check = check;
    // Cleared so the result copied to the window thread stays small.
    result.check.chainHashes.clear(); // a hash for every record: the status line needs none
    result.holds = check.readable && check.brokenAt == 0 && check.mismatches.empty();
    if (result.holds)
        return result;
    // An unreadable or broken chain is told by its verdict alone. The mismatch sentence below is
    // only reached when the chain is intact.
    if (!check.readable || check.brokenAt != 0) {
        result.problem = say(QT_TRANSLATE_NOOP("safety::RecordCheck",
                                               "The meet's change record does not hold: %1. "
                                               "Results printed from this meet cannot be proved "
                                               "by it; aquavox check says more."),
                             qs(verdict));
        return result;
    }
    // operator[] inserts an empty title for an event that is not listed, so the sentence then
    // shows an empty name.
    std::map<int, std::string> titles;
    for (const data::EventRow& e : data::listEvents(c))
        titles[e.eventId] = e.setup.title;
    // Not empty here: the record was readable and unbroken yet did not hold, so at least one
    // mismatch exists.
    const audit::ReplayMismatch& m = check.mismatches.front();
    // With no first name the entry is the last name alone.
    const std::string entry = m.firstName.empty() ? m.lastName : m.firstName + " " + m.lastName;
    const QString none = QCoreApplication::translate("safety::RecordCheck", "none");
    const QString routine = QCoreApplication::translate(
        "safety::RecordCheck", m.routine == kFreeRoutine
                                   ? QT_TRANSLATE_NOOP("safety::RecordCheck", "free routine")
                                   : QT_TRANSLATE_NOOP("safety::RecordCheck", "technical routine"));
    // One form for one value, the language's plural forms for more.
    const int count = static_cast<int>(check.mismatches.size());
    // One mismatch uses its own text. For example, three mismatches go through "%n values differ"
    // with n = 3, giving "3 values differ" in the installed language's plural form.
    const QString differ =
        count == 1 ? QCoreApplication::translate("safety::RecordCheck", "1 value differs")
                   : QCoreApplication::translate("safety::RecordCheck", "%n values differ", nullptr,
                                                 count);
    // An empty stored or recorded value is shown as the translated "none".
    result.problem =
        QCoreApplication::translate(
            "safety::RecordCheck",
            "The stored scores do not match the meet's change record: %1, the first in %2 (%3), "
            "%4: %5 is %6, the record says %7. The meet file was changed outside the station; "
            "aquavox check lists every value.")
            .arg(differ, qs(titles[m.eventId]), routine, qs(entry), qs(m.field),
                 m.stored.empty() ? none : qs(m.stored), m.recorded.empty() ? none : qs(m.recorded))
            .toStdString();
    return result;
}

} // namespace

std::string RecordCheckResult::status(const i18n::Words& words) const
{
    constexpr const char* kContext = "safety::RecordCheck";
    // "%1" and "%2" put in at once: a connection's or a fault's words may hold a "%".
    const auto filled = [](const std::string& text, const std::string& first,
                           const std::string& second) {
        std::string out;
        // Walks the text once, so what is put in is never scanned again. For example, a first
        // value of "50%2" stays "50%2". A "%" followed by anything else, such as "%3", is copied
        // as it stands.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '%' && i + 1 < text.size() &&
                (text[i + 1] == '1' || text[i + 1] == '2')) {
                out += text[i + 1] == '1' ? first : second;
                ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    // A check that never opened the file shows only its reason.
    if (!opened)
        return filled(
            words.translate(kContext, AQ_TRANSLATE_NOOP("safety::RecordCheck",
                                                        "Change record: not checked (%1)")),
            unchecked, {});
    const std::string verdict = data::chainVerdict(check, words);
    // The head is shown whenever the chain is readable and unbroken, even when stored values
    // differ from it.
    if (check.readable && check.brokenAt == 0)
        return filled(words.translate(kContext, AQ_TRANSLATE_NOOP("safety::RecordCheck",
                                                                  "Change record: %1, head %2")),
                      verdict, data::headText(check.records, check.headHash));
    return filled(
        words.translate(kContext, AQ_TRANSLATE_NOOP("safety::RecordCheck", "Change record: %1")),
        verdict, {});
}

} // namespace safety
