#pragma once
// The rules behind judges marking on their own devices: seats, one-time PINs, the lock-out of an
// address that guesses, the token a paired device holds, and which marks a token may send.
// Pure: the caller supplies the clock (milliseconds) and the random bytes, so every rule can be
// checked without waiting or guessing.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace judges {

inline constexpr int kSeatPanels = 2;
inline constexpr int kSeatJudges = 9;
inline constexpr int kLockAfterWrongPins = 5;
inline constexpr std::int64_t kLockMs = 60000;
// A PIN takes at most this many wrong tries, from all addresses together, before it is voided.
inline constexpr int kPinTries = 10;
// A PIN not used within this time no longer pairs.
inline constexpr std::int64_t kPinLifeMs = 5 * 60000;
// Addresses the lock-out remembers at once; while that many are remembered, others are refused.
inline constexpr std::size_t kLockoutAddresses = 4096;
inline constexpr std::int64_t kHeartbeatLostMs = 5000;
inline constexpr std::size_t kTokenBytes = 16; // 128 bits

struct Seat
{
    int panel = 0; // 0 first, 1 second
    int judge = 1; // 1 to 9
    bool operator==(const Seat& o) const { return panel == o.panel && judge == o.judge; }
};

// The entry a mark was given for: a late mark must never land in the next entry.
struct EntryKey
{
    int eventId = -1;
    int routine = -1; // the routine in force (technical or free)
    int drawOrder = -1;
    bool operator==(const EntryKey& o) const
    {
        return eventId == o.eventId && routine == o.routine && drawOrder == o.drawOrder;
    }
    bool operator!=(const EntryKey& o) const { return !(*this == o); }
};

// Where a seat takes its marks from, chosen per seat by the operator.
enum class MarkSource
{
    Console,
    Device,
    Both,
};
// "Console", "Device", "Both"
std::string sourceName(MarkSource source);
// The source of that name; none for any other text.
std::optional<MarkSource> sourceFromName(std::string_view name);
inline bool takesConsole(MarkSource source)
{
    return source != MarkSource::Device;
}
inline bool takesDevice(MarkSource source)
{
    return source != MarkSource::Console;
}

// The seat in the judge's page address, "1-3" for judge 3 of the first panel.
std::string seatParam(const Seat& seat);
// The seat of such a text; none unless it is exactly panel 1 or 2, a dash, and judge 1 to 9.
std::optional<Seat> seatFromParam(std::string_view text);
// The judge's page for one seat: "http://10.0.0.2:8080/judge?seat=1-3" from the page address.
std::string seatAddress(const std::string& pageAddress, const Seat& seat);

// A PIN is exactly six ASCII digits.
bool isPin(std::string_view text);
// Six digits from 20 random bits or more (`random` is reduced modulo 10^6).
std::string pinFromRandom(std::uint32_t random);
// A mark as a judge's device sends it, exactly: 0.0 to 10.0 in tenths, with a point or a comma
// ("7", "7.5", "7,5", "10", "10.0"); the box text it stands for ("7.0", "7.5", "10.0"). None for
// anything else, the empty text included: never the console keypad's shorthand ("75" is no 7.5).
std::optional<std::string> deviceMark(std::string_view text);

// 32 lower-case hex digits of 16 random bytes.
std::string tokenFromBytes(const std::array<std::uint8_t, kTokenBytes>& bytes);
bool isToken(std::string_view text);

// Wrong PINs per address (an IPv6 address counts by its /64): the fifth within a minute locks the
// address for a minute. The table is bounded and cannot be flushed: an address is forgotten only
// once its minute is over, and while the table is full every address it does not hold is refused
// as if locked, so many addresses guessing once each cannot free a locked one.
class PinLockout
{
public:
    // Refused now: locked, or unknown while the table is full.
    bool locked(const std::string& address, std::int64_t nowMs);
    // Counts a wrong PIN; true when this one locked the address.
    bool wrongPin(const std::string& address, std::int64_t nowMs);
    void forget(const std::string& address) { m_addresses.erase(address); }
    std::size_t tracked() const { return m_addresses.size(); }

private:
    struct State
    {
        int wrong = 0;
        std::int64_t since = 0;       // the first wrong PIN counted
        std::int64_t lockedUntil = 0; // 0: not locked
    };
    static bool over(const State& s, std::int64_t nowMs);
    void dropOver(std::int64_t nowMs);
    std::map<std::string, State> m_addresses;
};

// A seat's PIN as the desk shows it.
enum class PinState
{
    None,    // no PIN given, or it paired a device
    Open,    // waiting to be used
    Expired, // unused for five minutes
    Voided,  // ten wrong tries
};

enum class PairResult
{
    Paired,
    WrongPin,
    LockedOut,
};

enum class MarkVerdict
{
    Land,         // put it in the box
    Duplicate,    // the same mark for the same entry again: answered, nothing changes
    NotPaired,    // the token holds no seat (never paired, revoked or re-paired)
    NotScoring,   // no entry is open for scoring
    WrongEntry,   // given for another entry than the one being scored
    SeatNotInUse, // the seat's judge or panel is beyond the routine's
    NoDevices,    // the seat takes marks from its console only
};

// The eighteen seats and what a device may do with each.
class SeatTable
{
public:
    // A new one-time PIN for the seat, given at `nowMs`; pairing with it ends any earlier device
    // of the seat.
    void setPin(const Seat& seat, std::string pin, std::int64_t nowMs = 0);
    std::string pin(const Seat& seat) const { return slot(seat).pin; }
    PinState pinState(const Seat& seat, std::int64_t nowMs) const;
    // Pairs the seat whose open PIN this is with `token`; the PIN is spent. Wrong or locked:
    // nothing changes but the counts: the address's, and each open PIN's it may have been
    // meant for (the expected seat's, else every seat's), which is voided at its tenth. With
    // `expected` (the seat the page was opened for), a PIN of another seat counts as wrong.
    PairResult pair(const std::string& address, std::string_view pin, const std::string& token,
                    std::int64_t nowMs, Seat& seat, const std::optional<Seat>& expected = {});
    void revoke(const Seat& seat);
    bool paired(const Seat& seat) const { return !slot(seat).token.empty(); }
    std::optional<Seat> seatOf(std::string_view token) const;

    // The page's ping; false for a token that holds no seat.
    bool heartbeat(std::string_view token, std::int64_t nowMs);
    // A paired device heard from within the last five seconds.
    bool present(const Seat& seat, std::int64_t nowMs) const;

    // What to do with a mark sent with `token` for `given`, while `scoring` is the entry open for
    // scoring (none when idle) and the routine has `judges` judges and `panels` panels.
    MarkVerdict judgeMark(std::string_view token, const EntryKey& given,
                          const std::optional<EntryKey>& scoring, int judges, int panels,
                          const std::string& text, Seat& seat) const;
    // The mark `text` landed as `boxText`: a resend of it is a duplicate.
    void landed(const Seat& seat, const EntryKey& entry, const std::string& text,
                const std::string& boxText);
    // What the seat's last mark for `entry` showed in the box; empty when none landed.
    std::string landedText(const Seat& seat, const EntryKey& entry) const;
    // Some seat holds this PIN unspent.
    bool pinTaken(std::string_view pin) const;

    const PinLockout& lockout() const { return m_lockout; }
    PinLockout& lockout() { return m_lockout; }

    // Both until the operator chooses; pairing and revoking keep it.
    void setSource(const Seat& seat, MarkSource source) { m_sources[index(seat)] = source; }
    MarkSource source(const Seat& seat) const { return m_sources[index(seat)]; }

private:
    struct Slot
    {
        std::string pin;
        std::int64_t pinGiven = 0;
        int wrongTries = 0;
        bool voided = false;
        std::string token;
        std::int64_t lastHeard = 0;
        bool heard = false;
        std::optional<EntryKey> lastEntry;
        std::string lastText;
        std::string lastBox;
    };
    static std::size_t index(const Seat& seat);
    bool open(const Slot& s, std::int64_t nowMs) const;
    Slot& slot(const Seat& seat) { return m_slots[index(seat)]; }
    const Slot& slot(const Seat& seat) const { return m_slots[index(seat)]; }

    std::array<Slot, kSeatPanels * kSeatJudges> m_slots{};
    std::array<MarkSource, kSeatPanels* kSeatJudges> m_sources = filledWith(MarkSource::Both);
    static std::array<MarkSource, kSeatPanels * kSeatJudges> filledWith(MarkSource s)
    {
        std::array<MarkSource, kSeatPanels * kSeatJudges> a{};
        a.fill(s);
        return a;
    }
    PinLockout m_lockout;
};

} // namespace judges
