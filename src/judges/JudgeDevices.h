#pragma once
// Judges' devices at the station: serves the judge's page on the live-results server, pairs a
// device with a seat by its one-time PIN, takes the page's pings and marks, and hands each mark
// to the desk, which puts it where a console's mark for that judge and panel goes. No widgets.
//
// Requests arrive on the server's thread and are answered there from the seats (under a lock)
// and from a view of the desk that the desk's thread keeps current; only a well-formed mark from
// a paired device is handed to the desk's thread, which lands it and answers.

#include "judges/JudgeSeats.h"
#include "link/JudgeStatus.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace web {
class LiveServer;
class PostResponder;
struct PostReply;
struct PostRequest;
} // namespace web

namespace judges {

// The entry open for scoring, as the page shows it.
struct ScoredEntry
{
    EntryKey key;
    std::string title; // "7. Anna Berg (Delfin)"
    // The title's parts, so a page can keep each name in its own direction.
    std::string number; // "7"
    std::string name;   // "Anna Berg"
    std::string team;   // "Delfin"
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
    // The seats as they stand (a copy: requests change them on the server's thread).
    SeatTable seats() const;
    // The seat's PIN: open, expired, or voided by wrong tries (the desk shows which).
    PinState pinState(const Seat& seat) const;
    // Where the seat takes marks from; remembered in the settings store (judges/marksFrom/1-3).
    void setSource(const Seat& seat, MarkSource source);
    MarkSource source(const Seat& seat) const;
    bool present(const Seat& seat) const;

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
    // runs every second and soon after every request. Takes a fresh view of the desk too.
    void checkPresence();
    // The desk moved (an entry opened, accepted, a routine switched): the view requests are
    // answered from is taken again.
    void deskChanged();

    // A score was accepted: each seat's page shows the mark its box held ("accepted") until the
    // desk moves to another entry (entryMoved).
    void entryAccepted();
    void entryMoved();

    // A request of the judge's page, on any thread; answered through `respond`, at once or once
    // the desk's thread has landed the mark.
    void handle(const web::PostRequest& request, const web::PostResponder& respond);

private:
    // What requests are answered from, taken on the desk's thread.
    struct DeskView
    {
        std::optional<ScoredEntry> entry;
        int routine = 0;
    };
    std::int64_t now() const;
    web::PostReply pair(const std::string& body, const std::string& address);
    web::PostReply state(const std::string& token);
    // On the desk's thread: the mark, read and checked already, against the desk as it is now.
    web::PostReply landMark(const std::string& token, const EntryKey& given,
                            const std::string& mark);
    // Asks the desk's thread for a presence check, once until it has run.
    void presenceSoon();

    MarkDesk& m_desk;
    mutable std::mutex m_mutex; // m_seats, m_view, m_accepted: read and changed on both threads
    SeatTable m_seats;
    DeskView m_view;
    std::atomic<bool> m_presenceAsked{false};
    QPointer<web::LiveServer> m_server;
    QElapsedTimer m_started;
    std::function<std::int64_t()> m_clock;
    std::function<void()> m_presenceListener;
    SeatDevices m_reported{};
    struct Accepted
    {
        std::string title;
        std::optional<ScoredEntry> entry; // its parts, when the desk still had it open
        std::array<std::string, kSeatPanels * kSeatJudges> marks; // as SeatDevices
    };
    std::optional<Accepted> m_accepted;
};

// The judge's page's script and style, built in (the page itself: JudgePage.h).
extern const char* const kJudgePageJs;
extern const char* const kJudgePageCss;

} // namespace judges
