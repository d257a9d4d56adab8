/*
 * Judges' devices pair with seats by one-time PIN and send marks over the live server's POST
 * paths; handle sends each request to pair, state or a queued landMark. The seat table, the desk
 * view and the last accepted marks sit behind one mutex, because requests run on the server's
 * thread while deskChanged, landMark and checkPresence run on this object's thread. Pair and state
 * requests call presenceSoon, which queues at most one checkPresence; a one-second timer runs it
 * too, so the listener hears of devices falling silent. Each seat's mark source is kept in
 * QSettings and read back on construction.
 */
#include "judges/JudgeDevices.h"

#include "judges/JudgePage.h"
#include "scoring/PanelCaptions.h"
#include "web/LiveServer.h"

#include <QMetaObject>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

namespace judges {

namespace {
// Registered in attach; handle tells pair and state apart by exact path and treats any other path
// the server passes as a mark.
const std::vector<std::string> kPostPaths = {"/judge/pair", "/judge/state", "/judge/mark"};

// The refusal in English ("error"), with a code the judge's page shows in its own language
// ("code", and "value" for the text a judge typed that the message quotes).
web::PostReply error(int status, const char* code, const std::string& text,
                     const std::string& value = {})
{
    nlohmann::json j;
    j["error"] = text;
    j["code"] = code;
    if (!value.empty())
        j["value"] = value;
    // The page picks a translated text by "code" and falls back to "error"; the replace handler
    // puts U+FFFD for invalid UTF-8 in a quoted value instead of letting dump throw.
    return {status, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// A body that is a JSON object, or none.
std::optional<nlohmann::json> objectOf(const std::string& body)
{
    // Parsing without exceptions gives a discarded value on malformed input; arrays, strings and
    // numbers are refused too, so callers may look up fields by key.
    nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    return j;
}

// The same two names on every call, so setSource's writes and the constructor's reads reach one
// store.
QSettings store()
{
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Aquavox"));
}

QString sourceKey(const Seat& seat)
{
    // One key per seat, "judges/marksFrom/" followed by seatParam's text for it.
    return QStringLiteral("judges/marksFrom/") + QString::fromStdString(seatParam(seat));
}

// Only the exact, case-sensitive "Bearer " scheme followed by at least one character yields a
// token; a shorter header or another scheme yields an empty string.
std::string bearer(const std::string& value)
{
    static constexpr std::string_view kScheme = "Bearer ";
    if (value.size() <= kScheme.size() || value.compare(0, kScheme.size(), kScheme) != 0)
        return {};
    return value.substr(kScheme.size());
}

// Shared by handle, state and landMark so each not-paired answer reads the same; the page's
// data-t-err-not-paired attribute carries this text for translation.
const char* const kNotPaired = "This device is not paired with a seat. Ask the desk for a PIN.";

bool intField(const nlohmann::json& j, const char* name, int& out)
{
    const auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer())
        return false;
    out = it->get<int>();
    return true;
}
} // namespace

std::string deviceSource(const Seat& seat)
{
    // seat.panel counts from 0 and is shown from 1: panel 0, judge 3 gives "device of judge 3,
    // panel 1".
    return "device of judge " + std::to_string(seat.judge) + ", panel " +
           std::to_string(seat.panel + 1);
}

std::string seatCaption(const Seat& seat, int routine)
{
    // The page rebuilds this caption in its own language from seatId and seatRoutine; this English
    // text is what it shows when it cannot.
    return "Judge " + std::to_string(seat.judge) + " \u2014 " +
           scoring::panelCaption(routine, seat.panel);
}

JudgeDevices::JudgeDevices(MarkDesk& desk, QObject* parent) : QObject(parent), m_desk(desk)
{
    // Started first, so now() counts milliseconds from construction. A stored name that
    // sourceFromName does not recognise, or no stored name, leaves the table's own source for that
    // seat.
    m_started.start();
    const QSettings settings = store();
    for (int panel = 0; panel < kSeatPanels; ++panel)
        for (int judge = 1; judge <= kSeatJudges; ++judge) {
            const Seat seat{panel, judge};
            const std::optional<MarkSource> source =
                sourceFromName(settings.value(sourceKey(seat)).toString().toStdString());
            if (source)
                m_seats.setSource(seat, *source);
        }
    // A device that stops pinging is seen as lost without any request arriving.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &JudgeDevices::checkPresence);
    // With one check a second, a device passing the table's silence limit is reported about a
    // second later at most.
    timer->start(1000);
}

SeatTable JudgeDevices::seats() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_seats;
}

PinState JudgeDevices::pinState(const Seat& seat) const
{
    const std::int64_t t = now();
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_seats.pinState(seat, t);
}

MarkSource JudgeDevices::source(const Seat& seat) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_seats.source(seat);
}

bool JudgeDevices::present(const Seat& seat) const
{
    const std::int64_t t = now();
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_seats.present(seat, t);
}

// The table changes under the lock; the settings write waits until the lock is released, so
// requests waiting on m_mutex are not held up by it.
void JudgeDevices::setSource(const Seat& seat, MarkSource source)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_seats.setSource(seat, source);
    }
    store().setValue(sourceKey(seat), QString::fromStdString(sourceName(source)));
}

void JudgeDevices::revoke(const Seat& seat)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_seats.revoke(seat);
    }
    checkPresence();
}

SeatDevices JudgeDevices::seatDevices() const
{
    // Slot panel * kSeatJudges + judge - 1: panel 1, judge 2 lands at kSeatJudges + 1, matching
    // the status bars. An unpaired seat keeps None and false; a paired one is Present or Lost by
    // the table's clock rule, and marked only when the view's entry has a landed text from that
    // seat.
    SeatDevices out{};
    const std::int64_t t = now();
    const std::lock_guard<std::mutex> lock(m_mutex);
    const std::optional<ScoredEntry>& entry = m_view.entry;
    for (int panel = 0; panel < kSeatPanels; ++panel)
        for (int judge = 1; judge <= kSeatJudges; ++judge) {
            const Seat seat{panel, judge};
            SeatDevice& d = out[panel * kSeatJudges + judge - 1];
            if (!m_seats.paired(seat))
                continue;
            d.state = m_seats.present(seat, t) ? DeviceState::Present : DeviceState::Lost;
            d.marked = entry && !m_seats.landedText(seat, entry->key).empty();
        }
    return out;
}

void JudgeDevices::deskChanged()
{
    // The desk is read before the lock is taken, so no MarkDesk call runs while m_mutex is held;
    // only the swap of the view is guarded.
    DeskView view;
    view.entry = m_desk.scoredEntry();
    view.routine = m_desk.seatRoutine();
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_view = std::move(view);
}

void JudgeDevices::checkPresence()
{
    // Cleared first, so a request arriving while this check runs queues a fresh one instead of
    // being swallowed. The listener is told only when some slot's state or marked flag differs
    // from m_reported.
    m_presenceAsked = false;
    deskChanged();
    const SeatDevices now = seatDevices();
    if (now == m_reported)
        return;
    m_reported = now;
    if (m_presenceListener)
        m_presenceListener();
}

void JudgeDevices::presenceSoon()
{
    // exchange returns the earlier flag: only the first caller since the last check queues one.
    // Queued, so checkPresence runs on this object's thread rather than the server's.
    if (m_presenceAsked.exchange(true))
        return;
    QMetaObject::invokeMethod(this, &JudgeDevices::checkPresence, Qt::QueuedConnection);
}

std::int64_t JudgeDevices::now() const
{
    // Milliseconds since construction, or the test clock when one is set.
    return m_clock ? m_clock() : m_started.elapsed();
}

void JudgeDevices::attach(web::LiveServer& server)
{
    m_server = &server;
    // The view is taken before the pages and handler go live, so the first state request already
    // sees the desk. The handler captures this, so detach must remove it before the object is
    // destroyed.
    deskChanged();
    setJudgePages(server);
    server.setPostHandler(kPostPaths,
                          [this](const web::PostRequest& request,
                                 const web::PostResponder& respond) { handle(request, respond); });
}

void JudgeDevices::detach()
{
    // Safe to call twice: the destructor calls it, and m_server is a QPointer, null after an
    // earlier detach or once the server is destroyed.
    if (!m_server)
        return;
    for (const char* p : {"/judge", "/judge.js", "/judge.css"})
        m_server->removePage(p);
    // Returns once no request runs in handle() any more.
    m_server->setPostHandler({}, nullptr);
    m_server = nullptr;
}

std::string JudgeDevices::newPin(const Seat& seat)
{
    const std::int64_t t = now();
    // Drawn under the lock, so no other seat can take the same PIN between the pinTaken check and
    // setPin.
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Never the PIN of another seat: a PIN names its seat.
    std::string pin;
    do {
        pin = pinFromRandom(QRandomGenerator::system()->generate());
    } while (m_seats.pinTaken(pin));
    m_seats.setPin(seat, pin, t);
    return pin;
}

void JudgeDevices::handle(const web::PostRequest& request, const web::PostResponder& respond)
{
    // Pairing needs no token. Every other path needs a Bearer token that names a paired seat, else
    // 401. A state request is answered here; anything else is a mark, checked on this thread and
    // landed on the object's thread.
    if (request.path == "/judge/pair") {
        respond(pair(request.body, request.group));
        presenceSoon();
        return;
    }
    const std::string token = bearer(request.authorization);
    bool paired = false;
    if (isToken(token)) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        paired = m_seats.seatOf(token).has_value();
    }
    if (!paired) {
        respond(error(401, "not-paired", kNotPaired));
        return;
    }
    if (request.path == "/judge/state") {
        respond(state(token));
        presenceSoon();
        return;
    }
    // A mark: read here, landed by the desk's thread against the entry it scores then.
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // The mark counts as a sign of life even if it is refused below.
        m_seats.heartbeat(token, now());
    }
    const std::optional<nlohmann::json> j = objectOf(request.body);
    EntryKey given;
    // The body must be an object with integer event, routine and draw and a string mark; anything
    // else is one "mark-unreadable" refusal.
    if (!j || !intField(*j, "event", given.eventId) || !intField(*j, "routine", given.routine) ||
        !intField(*j, "draw", given.drawOrder) || !j->contains("mark") ||
        !(*j)["mark"].is_string()) {
        respond(error(400, "mark-unreadable", "The mark could not be read."));
        return;
    }
    const std::string typed = (*j)["mark"].get<std::string>();
    const std::optional<std::string> mark = deviceMark(typed);
    if (!mark) {
        // At most 8 bytes of a rejected text are quoted, then an ellipsis: "123456789" shows as
        // "12345678…". An empty text gets its own code so the page can say that no mark was sent.
        const std::string shown = typed.size() > 8 ? typed.substr(0, 8) + "\u2026" : typed;
        respond(typed.empty()
                    ? error(400, "no-mark", "No mark was sent: a mark is 0.0 to 10.0 in tenths.")
                    : error(400, "not-a-mark",
                            "\"" + shown + "\" is not a mark: a mark is 0.0 to 10.0 in tenths.",
                            shown));
        return;
    }
    // token, given, the checked mark and respond are copied into the lambda, since the request's
    // own objects are gone by the time the queued call runs.
    QMetaObject::invokeMethod(
        this,
        [this, token, given, mark = *mark, respond] { respond(landMark(token, given, mark)); },
        Qt::QueuedConnection);
}

web::PostReply JudgeDevices::pair(const std::string& body, const std::string& address)
{
    // A missing or non-string pin is passed on as empty and the table decides. A "seat" that is
    // present but not a readable string is refused before any PIN is tried.
    const std::optional<nlohmann::json> j = objectOf(body);
    std::string pin;
    if (j && j->contains("pin") && (*j)["pin"].is_string())
        pin = (*j)["pin"].get<std::string>();
    // A page opened for one seat pairs only with that seat's PIN.
    std::optional<Seat> expected;
    if (j && j->contains("seat")) {
        const nlohmann::json& v = (*j)["seat"];
        expected = v.is_string() ? seatFromParam(v.get<std::string>()) : std::nullopt;
        if (!expected)
            return error(400, "seat-unreadable", "The seat could not be read.");
    }
    // The token's bytes come from the system generator as 32-bit words, copied out byte by byte,
    // before the lock is taken.
    std::array<quint32, kTokenBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    std::array<std::uint8_t, kTokenBytes> bytes{};
    std::memcpy(bytes.data(), words.data(), bytes.size());
    const std::string token = tokenFromBytes(bytes);
    Seat seat;
    int routine = 0;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Read under the same lock as the pairing, so the caption names the seat by the routine in
        // force at that moment.
        routine = m_view.routine;
        switch (m_seats.pair(address, pin, token, now(), seat, expected)) {
        case PairResult::Paired:
            break;
        case PairResult::WrongPin:
            return error(403, "wrong-pin", "Wrong PIN.");
        case PairResult::LockedOut:
            return error(429, "locked-out", "Too many wrong PINs. Try again in a minute.");
        }
    }
    nlohmann::json out;
    // The token is sent only in this answer; the page keeps it and sends it as a Bearer header
    // afterwards.
    out["token"] = token;
    out["seat"] = seatCaption(seat, routine);
    out["seatId"] = seatParam(seat);
    out["seatRoutine"] = routine; // whose panel captions name the seat, for the page's language
    return {200, out.dump()};
}

web::PostReply JudgeDevices::state(const std::string& token)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // A state request counts as a heartbeat before the seat is looked up and the desk view is
    // reported.
    m_seats.heartbeat(token, now());
    const std::optional<Seat> found = m_seats.seatOf(token);
    if (!found)
        return error(401, "not-paired", kNotPaired);
    const Seat seat = *found;
    nlohmann::json out;
    out["seat"] = seatCaption(seat, m_view.routine);
    out["seatId"] = seatParam(seat);
    out["seatRoutine"] =
        m_view.routine; // whose panel captions name the seat, for the page's language
    const std::optional<ScoredEntry>& entry = m_view.entry;
    if (entry) {
        out["entry"] = {{"event", entry->key.eventId},  {"routine", entry->key.routine},
                        {"draw", entry->key.drawOrder}, {"title", entry->title},
                        {"number", entry->number},      {"name", entry->name},
                        {"team", entry->team}};
        // Only this seat's own mark: nothing of another judge reaches a device.
        const std::string own = m_seats.landedText(seat, entry->key);
        if (!own.empty())
            out["received"] = own;
    } else {
        out["entry"] = nullptr;
        // Between Accept and the next entry the page shows what was accepted from this seat.
        if (m_accepted && seat.judge >= 1 && seat.judge <= kSeatJudges) {
            const std::string& mark = m_accepted->marks[seat.panel * kSeatJudges + seat.judge - 1];
            if (!mark.empty()) {
                out["accepted"] = {{"entry", m_accepted->title}, {"mark", mark}};
                if (m_accepted->entry) {
                    out["accepted"]["number"] = m_accepted->entry->number;
                    out["accepted"]["name"] = m_accepted->entry->name;
                    out["accepted"]["team"] = m_accepted->entry->team;
                }
            }
        }
    }
    return {200, out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

void JudgeDevices::markPresence(consolelink::JudgeStatusRecords& records) const
{
    // Ties the status slots to SeatDevices' size, so the slot loop reads and writes within both
    // arrays.
    static_assert(consolelink::kJudgeStatusSlots == kSeatPanels * kSeatJudges,
                  "a status bar per seat");
    const SeatDevices seats = seatDevices();
    for (int slot = 0; slot < consolelink::kJudgeStatusSlots; ++slot) {
        const SeatDevice& d = seats[static_cast<size_t>(slot)];
        records[static_cast<size_t>(slot)].device =
            d.state == DeviceState::Present ? consolelink::kDevicePresent
            : d.state == DeviceState::Lost  ? consolelink::kDeviceLost
                                            : consolelink::kDeviceNone;
        records[static_cast<size_t>(slot)].deviceMarked = d.marked ? 1 : 0;
    }
}

bool JudgeDevices::takesConsoleMark(int panel, int judge) const
{
    // A seat outside the table answers true, so its console marks are never dropped here.
    if (panel < 0 || panel >= kSeatPanels || judge < 1 || judge > kSeatJudges)
        return true;
    return takesConsole(source({panel, judge}));
}

void JudgeDevices::entryAccepted()
{
    // Read at once, while Accept is still running and the boxes still hold the accepted marks.
    Accepted a;
    a.title = m_desk.currentEntryTitle();
    a.entry = m_desk.scoredEntry();
    // Clamped to 1..kSeatPanels and 0..kSeatJudges, so a desk reporting more cannot index past
    // marks; seats beyond the desk's counts keep empty text.
    const int panels = std::clamp(m_desk.seatPanels(), 1, kSeatPanels);
    const int judges = std::clamp(m_desk.seatJudges(), 0, kSeatJudges);
    for (int panel = 0; panel < panels; ++panel)
        for (int judge = 1; judge <= judges; ++judge)
            a.marks[panel * kSeatJudges + judge - 1] = m_desk.markBoxText(panel, judge);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_accepted = std::move(a);
    }
    // Read again once Accept has run to its end and the desk has moved on.
    QMetaObject::invokeMethod(this, &JudgeDevices::deskChanged, Qt::QueuedConnection);
}

void JudgeDevices::entryMoved()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Cleared before the view is taken again, so no state request shows the old accepted mark
        // alongside the desk's next state.
        m_accepted.reset();
    }
    deskChanged();
}

web::PostReply JudgeDevices::landMark(const std::string& token, const EntryKey& given,
                                      const std::string& text)
{
    // Read once, so the verdict and the reply's entry title come from the same snapshot of the
    // desk.
    const std::optional<ScoredEntry> entry = m_desk.scoredEntry();
    const std::optional<EntryKey> scoring =
        entry ? std::optional<EntryKey>(entry->key) : std::nullopt;
    Seat seat;
    std::string boxText;
    MarkVerdict verdict;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // judgeMark decides against the entry being scored and the current judge and panel counts.
        // A Duplicate answers with the text that landed before, without touching the desk.
        verdict = m_seats.judgeMark(token, given, scoring, m_desk.seatJudges(), m_desk.seatPanels(),
                                    text, seat);
        if (verdict == MarkVerdict::Duplicate)
            boxText = m_seats.landedText(seat, given);
    }
    switch (verdict) {
    case MarkVerdict::NotPaired:
        return error(401, "not-paired", kNotPaired);
    case MarkVerdict::NotScoring:
        return error(409, "not-scoring", "No entry is being scored; the mark was not recorded.");
    case MarkVerdict::WrongEntry:
        return error(409, "wrong-entry",
                     "That entry is no longer being scored; the mark was not recorded.");
    case MarkVerdict::SeatNotInUse:
        return error(403, "seat-not-in-use", "This seat does not judge the routine being scored.");
    case MarkVerdict::NoDevices:
        return error(403, "console-only",
                     "This seat takes marks from its console only; the mark was not recorded.");
    case MarkVerdict::Duplicate:
        break;
    case MarkVerdict::Land:
        // Land goes through the desk's mark rule; the table records it only when the desk says
        // Landed, so a refused text leaves no landed mark behind.
        switch (m_desk.landDeviceMark(seat.panel, seat.judge, text, deviceSource(seat), boxText)) {
        case Landing::Landed: {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_seats.landed(seat, given, text, boxText);
            break;
        }
        case Landing::NotScoring:
            return error(409, "not-scoring",
                         "No entry is being scored; the mark was not recorded.");
        case Landing::NotInUse:
            return error(403, "seat-not-in-use",
                         "This seat does not judge the routine being scored.");
        case Landing::Refused:
            return error(400, "refused-mark", "\"" + text + "\" is not a mark.", text);
        }
        break;
    }
    // Run at once, so the seat's marked flag reaches the status bars without waiting for the
    // timer.
    checkPresence();
    nlohmann::json out;
    out["received"] = boxText;
    out["entry"] = entry->title;
    return {200, out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

} // namespace judges
