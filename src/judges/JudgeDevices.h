#pragma once
// Judges' devices at the station: serves the judge's page on the live-results server, pairs a
// device with a seat by its one-time PIN, takes the page's pings and marks, and hands each mark
// to the desk, which puts it where a console's mark for that judge and panel goes. No widgets.

#include "judges/JudgeSeats.h"
#include "link/JudgeStatus.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <string>

namespace web {
class LiveServer;
struct PostReply;
struct RequestHead;
} // namespace web

namespace judges {

// The entry open for scoring, as the page shows it.
struct ScoredEntry
{
    EntryKey key;
    std::string title; // "7. Anna Berg (Delfin)"
};

enum class Landing
{
    Landed,
    NotScoring, // no entry open for scoring
    NotInUse,   // judge or panel beyond the routine's
    Refused,    // not a mark by the mark text rule
};

// Implemented by the station: the same checks and mark rule as a console's mark.
class MarkDesk
{
public:
    virtual ~MarkDesk() = default;
    virtual std::optional<ScoredEntry> scoredEntry() const = 0;
    virtual int seatJudges() const = 0;  // judges per panel of the routine in force
    virtual int seatPanels() const = 0;  // 1 or 2
    virtual int seatRoutine() const = 0; // the routine in force: its panels name the seats
    // What the box of `judge` of `panel` (0 first) shows, and the current entry's title
    // ("7. Anna Berg (Delfin)"): read when a score was accepted, before the desk moves on.
    virtual std::string markBoxText(int panel, int judge) const = 0;
    virtual std::string currentEntryTitle() const = 0;
    // Puts `text` into the box of `judge` of `panel` (0 first) by the mark text rule, recording
    // `source` as the mark's origin; `boxText` is what the box then shows.
    virtual Landing landDeviceMark(int panel, int judge, const std::string& text,
                                   const std::string& source, std::string& boxText) = 0;
};

// A seat's device as the station's judges' status bars show it.
enum class DeviceState
{
    None,    // no device paired
    Present, // heard from within the last five seconds
    Lost,    // paired, silent for five seconds or more
};
struct SeatDevice
{
    DeviceState state = DeviceState::None;
    bool marked = false; // its mark for the entry being scored has landed
    bool operator==(const SeatDevice& o) const { return state == o.state && marked == o.marked; }
    bool operator!=(const SeatDevice& o) const { return !(*this == o); }
};
// Indexed panel * kSeatJudges + judge - 1, as the status bars' slots.
using SeatDevices = std::array<SeatDevice, kSeatPanels * kSeatJudges>;

// "device of judge 3, panel 1": the origin the record of marks names.
std::string deviceSource(const Seat& seat);
// "Judge 3 — Execution": the seat's panel named as the routine names it.
std::string seatCaption(const Seat& seat, int routine);

class JudgeDevices : public QObject
{
public:
    // PINs and tokens come from the system's random source.
    explicit JudgeDevices(MarkDesk& desk, QObject* parent = nullptr);
    ~JudgeDevices() override { detach(); }

    // Serves the page and its POST paths on `server` (which must outlive this object until
    // detach); the server listens only when the operator turned it on.
    void attach(web::LiveServer& server);
    void detach();

    // A fresh one-time PIN for the seat (shown in the dialog); pairing ends the seat's earlier
    // device.
    std::string newPin(const Seat& seat);
    void revoke(const Seat& seat);
    const SeatTable& seats() const { return m_seats; }
    // Where the seat takes marks from; remembered in the settings store (judges/marksFrom/1-3).
    void setSource(const Seat& seat, MarkSource source);
    MarkSource source(const Seat& seat) const { return m_seats.source(seat); }
    bool present(const Seat& seat) const { return m_seats.present(seat, now()); }

    // The clock the rules use (milliseconds); tests may move it on.
    void setClock(std::function<std::int64_t()> clock) { m_clock = std::move(clock); }

    // Every seat's device now.
    SeatDevices seatDevices() const;
    // Writes each seat's device into the judges' status records the bars are drawn from.
    void markPresence(consolelink::JudgeStatusRecords& records) const;
    // False for a seat the operator gave to its judge's device alone: its console's marks are
    // dropped. `panel` 0 first; seats outside the table take the console's marks.
    bool takesConsoleMark(int panel, int judge) const;
    // Called whenever seatDevices() changes: after a request or a revoke at once, and within a
    // second of a device falling silent.
    void setPresenceListener(std::function<void()> listener)
    {
        m_presenceListener = std::move(listener);
    }
    // Compares the seats' devices with the last ones reported and tells the listener of a change;
    // runs every second and after every request.
    void checkPresence();

    // A score was accepted: each seat's page shows the mark its box held ("accepted") until the
    // desk moves to another entry (entryMoved).
    void entryAccepted();
    void entryMoved() { m_accepted.reset(); }

    web::PostReply handle(const std::string& path, const web::RequestHead& head,
                          const std::string& body, const std::string& address);

private:
    std::int64_t now() const;
    web::PostReply answer(const std::string& path, const web::RequestHead& head,
                          const std::string& body, const std::string& address);
    std::string bearer(const web::RequestHead& head) const;
    web::PostReply pair(const std::string& body, const std::string& address);
    web::PostReply state(const std::string& token);
    web::PostReply mark(const std::string& token, const std::string& body);

    MarkDesk& m_desk;
    SeatTable m_seats;
    QPointer<web::LiveServer> m_server;
    QElapsedTimer m_started;
    std::function<std::int64_t()> m_clock;
    std::function<void()> m_presenceListener;
    SeatDevices m_reported{};
    struct Accepted
    {
        std::string title;
        std::array<std::string, kSeatPanels * kSeatJudges> marks; // as SeatDevices
    };
    std::optional<Accepted> m_accepted;
};

// The judge's page and its script and style, built in.
extern const char* const kJudgePageHtml;
extern const char* const kJudgePageJs;
extern const char* const kJudgePageCss;

} // namespace judges
