#include "judges/JudgeDevices.h"

#include "scoring/PanelCaptions.h"
#include "web/LiveServer.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

namespace judges {

namespace {
const std::vector<std::string> kPostPaths = {"/judge/pair", "/judge/state", "/judge/mark"};

web::PostReply error(int status, const std::string& text)
{
    nlohmann::json j;
    j["error"] = text;
    return {status, j.dump()};
}

// A body that is a JSON object, or none.
std::optional<nlohmann::json> objectOf(const std::string& body)
{
    nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    return j;
}

QSettings store()
{
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Aquavox"));
}

QString sourceKey(const Seat& seat)
{
    return QStringLiteral("judges/marksFrom/") + QString::fromStdString(seatParam(seat));
}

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
    return "device of judge " + std::to_string(seat.judge) + ", panel " +
           std::to_string(seat.panel + 1);
}

std::string seatCaption(const Seat& seat, int routine)
{
    return "Judge " + std::to_string(seat.judge) + " \u2014 " +
           scoring::panelCaption(routine, seat.panel);
}

JudgeDevices::JudgeDevices(MarkDesk& desk, QObject* parent) : QObject(parent), m_desk(desk)
{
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
    timer->start(1000);
}

void JudgeDevices::setSource(const Seat& seat, MarkSource source)
{
    m_seats.setSource(seat, source);
    store().setValue(sourceKey(seat), QString::fromStdString(sourceName(source)));
}

void JudgeDevices::revoke(const Seat& seat)
{
    m_seats.revoke(seat);
    checkPresence();
}

SeatDevices JudgeDevices::seatDevices() const
{
    SeatDevices out{};
    // Asked of the desk only while some seat has a device: the check runs every second.
    std::optional<ScoredEntry> entry;
    bool asked = false;
    const std::int64_t t = now();
    for (int panel = 0; panel < kSeatPanels; ++panel)
        for (int judge = 1; judge <= kSeatJudges; ++judge) {
            const Seat seat{panel, judge};
            SeatDevice& d = out[panel * kSeatJudges + judge - 1];
            if (!m_seats.paired(seat))
                continue;
            if (!asked) {
                entry = m_desk.scoredEntry();
                asked = true;
            }
            d.state = m_seats.present(seat, t) ? DeviceState::Present : DeviceState::Lost;
            d.marked = entry && !m_seats.landedText(seat, entry->key).empty();
        }
    return out;
}

void JudgeDevices::checkPresence()
{
    const SeatDevices now = seatDevices();
    if (now == m_reported)
        return;
    m_reported = now;
    if (m_presenceListener)
        m_presenceListener();
}

std::int64_t JudgeDevices::now() const
{
    return m_clock ? m_clock() : m_started.elapsed();
}

void JudgeDevices::attach(web::LiveServer& server)
{
    m_server = &server;
    server.setPage("/judge", "text/html; charset=utf-8", kJudgePageHtml);
    server.setPage("/judge.js", "text/javascript; charset=utf-8", kJudgePageJs);
    server.setPage("/judge.css", "text/css; charset=utf-8", kJudgePageCss);
    server.setPostHandler(kPostPaths, [this](const std::string& path, const web::RequestHead& head,
                                             const std::string& body, const std::string& address) {
        return handle(path, head, body, address);
    });
}

void JudgeDevices::detach()
{
    if (!m_server)
        return;
    for (const char* p : {"/judge", "/judge.js", "/judge.css"})
        m_server->removePage(p);
    m_server->setPostHandler({}, nullptr);
    m_server = nullptr;
}

std::string JudgeDevices::newPin(const Seat& seat)
{
    // Never the PIN of another seat: a PIN names its seat.
    std::string pin;
    do {
        pin = pinFromRandom(QRandomGenerator::system()->generate());
    } while (m_seats.pinTaken(pin));
    m_seats.setPin(seat, pin);
    return pin;
}

std::string JudgeDevices::bearer(const web::RequestHead& head) const
{
    const std::string value = head.header("authorization");
    static constexpr std::string_view kScheme = "Bearer ";
    if (value.size() <= kScheme.size() || value.compare(0, kScheme.size(), kScheme) != 0)
        return {};
    return value.substr(kScheme.size());
}

web::PostReply JudgeDevices::handle(const std::string& path, const web::RequestHead& head,
                                    const std::string& body, const std::string& address)
{
    web::PostReply reply = answer(path, head, body, address);
    checkPresence();
    return reply;
}

web::PostReply JudgeDevices::answer(const std::string& path, const web::RequestHead& head,
                                    const std::string& body, const std::string& address)
{
    if (path == "/judge/pair")
        return pair(body, address);
    const std::string token = bearer(head);
    if (!isToken(token) || !m_seats.seatOf(token))
        return error(401, "This device is not paired with a seat. Ask the desk for a PIN.");
    if (path == "/judge/state")
        return state(token);
    return mark(token, body);
}

web::PostReply JudgeDevices::pair(const std::string& body, const std::string& address)
{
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
            return error(400, "The seat could not be read.");
    }
    std::array<quint32, kTokenBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    std::array<std::uint8_t, kTokenBytes> bytes{};
    std::memcpy(bytes.data(), words.data(), bytes.size());
    const std::string token = tokenFromBytes(bytes);
    Seat seat;
    switch (m_seats.pair(address, pin, token, now(), seat, expected)) {
    case PairResult::Paired:
        break;
    case PairResult::WrongPin:
        return error(403, "Wrong PIN.");
    case PairResult::LockedOut:
        return error(429, "Too many wrong PINs. Try again in a minute.");
    }
    nlohmann::json out;
    out["token"] = token;
    out["seat"] = seatCaption(seat, m_desk.seatRoutine());
    out["seatId"] = seatParam(seat);
    return {200, out.dump()};
}

web::PostReply JudgeDevices::state(const std::string& token)
{
    m_seats.heartbeat(token, now());
    const Seat seat = *m_seats.seatOf(token);
    nlohmann::json out;
    out["seat"] = seatCaption(seat, m_desk.seatRoutine());
    out["seatId"] = seatParam(seat);
    const std::optional<ScoredEntry> entry = m_desk.scoredEntry();
    if (entry) {
        out["entry"] = {{"event", entry->key.eventId},
                        {"routine", entry->key.routine},
                        {"draw", entry->key.drawOrder},
                        {"title", entry->title}};
        // Only this seat's own mark: nothing of another judge reaches a device.
        const std::string own = m_seats.landedText(seat, entry->key);
        if (!own.empty())
            out["received"] = own;
    } else {
        out["entry"] = nullptr;
        // Between Accept and the next entry the page shows what was accepted from this seat.
        if (m_accepted && seat.judge >= 1 && seat.judge <= kSeatJudges) {
            const std::string& mark = m_accepted->marks[seat.panel * kSeatJudges + seat.judge - 1];
            if (!mark.empty())
                out["accepted"] = {{"entry", m_accepted->title}, {"mark", mark}};
        }
    }
    return {200, out.dump()};
}

void JudgeDevices::markPresence(consolelink::JudgeStatusRecords& records) const
{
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
    if (panel < 0 || panel >= kSeatPanels || judge < 1 || judge > kSeatJudges)
        return true;
    return takesConsole(source({panel, judge}));
}

void JudgeDevices::entryAccepted()
{
    Accepted a;
    a.title = m_desk.currentEntryTitle();
    const int panels = std::clamp(m_desk.seatPanels(), 1, kSeatPanels);
    const int judges = std::clamp(m_desk.seatJudges(), 0, kSeatJudges);
    for (int panel = 0; panel < panels; ++panel)
        for (int judge = 1; judge <= judges; ++judge)
            a.marks[panel * kSeatJudges + judge - 1] = m_desk.markBoxText(panel, judge);
    m_accepted = std::move(a);
}

web::PostReply JudgeDevices::mark(const std::string& token, const std::string& body)
{
    m_seats.heartbeat(token, now());
    const std::optional<nlohmann::json> j = objectOf(body);
    EntryKey given;
    if (!j || !intField(*j, "event", given.eventId) || !intField(*j, "routine", given.routine) ||
        !intField(*j, "draw", given.drawOrder) || !j->contains("mark") ||
        !(*j)["mark"].is_string() || (*j)["mark"].get<std::string>().size() > 8)
        return error(400, "The mark could not be read.");
    const std::string text = (*j)["mark"].get<std::string>();
    const std::optional<ScoredEntry> entry = m_desk.scoredEntry();
    const std::optional<EntryKey> scoring =
        entry ? std::optional<EntryKey>(entry->key) : std::nullopt;
    Seat seat;
    std::string boxText;
    switch (m_seats.judgeMark(token, given, scoring, m_desk.seatJudges(), m_desk.seatPanels(), text,
                              seat)) {
    case MarkVerdict::NotPaired:
        return error(401, "This device is not paired with a seat. Ask the desk for a PIN.");
    case MarkVerdict::NotScoring:
        return error(409, "No entry is being scored; the mark was not recorded.");
    case MarkVerdict::WrongEntry:
        return error(409, "That entry is no longer being scored; the mark was not recorded.");
    case MarkVerdict::SeatNotInUse:
        return error(403, "This seat does not judge the routine being scored.");
    case MarkVerdict::NoDevices:
        return error(403,
                     "This seat takes marks from its console only; the mark was not recorded.");
    case MarkVerdict::Duplicate:
        boxText = m_seats.landedText(seat, given);
        break;
    case MarkVerdict::Land:
        switch (m_desk.landDeviceMark(seat.panel, seat.judge, text, deviceSource(seat), boxText)) {
        case Landing::Landed:
            m_seats.landed(seat, given, text, boxText);
            break;
        case Landing::NotScoring:
            return error(409, "No entry is being scored; the mark was not recorded.");
        case Landing::NotInUse:
            return error(403, "This seat does not judge the routine being scored.");
        case Landing::Refused:
            return error(400, "\"" + text + "\" is not a mark.");
        }
        break;
    }
    nlohmann::json out;
    out["received"] = boxText;
    out["entry"] = entry->title;
    return {200, out.dump()};
}

} // namespace judges
