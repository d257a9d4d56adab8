/*
 * Holds the rules for judges marking on their own devices: PIN, token and mark text formats, a
 * lock-out of addresses that guess PINs, and an eighteen-slot seat table. The caller passes every
 * time in. In pair, the lock-out is checked before any PIN is compared and counts only misses. A
 * successful pair spends the PIN and stores the device's token in the seat's slot. seatOf finds
 * that token again for heartbeat, present and judgeMark. After judgeMark answers Land, the caller
 * calls landed, so a resend of the same mark comes back as Duplicate.
 */
#include "judges/JudgeSeats.h"

#include <algorithm>

namespace judges {

namespace {
bool allDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Compares without stopping at the first difference, so the time taken says nothing about
// how much of a guessed token was right.
bool sameSecret(std::string_view a, std::string_view b)
{
    // Empty never matches, so an empty token in an unpaired slot cannot be claimed with empty
    // text.
    if (a.size() != b.size() || a.empty())
        return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

bool isPin(std::string_view text)
{
    return text.size() == 6 && allDigits(text);
}

std::string pinFromRandom(std::uint32_t random)
{
    // The remainder is below 10^6, so it has at most six digits and the padding is never negative:
    // 42 gives "42", then "000042".
    std::string pin = std::to_string(random % 1000000u);
    return std::string(6 - pin.size(), '0') + pin;
}

std::optional<std::string> deviceMark(std::string_view text)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string_view whole = text;
    std::string_view tenth;
    // Only the first point or comma splits: "7,5" gives whole "7" and tenth "5", while "7.5.1"
    // leaves tenth "5.1", which is refused for its length.
    const std::size_t point = text.find_first_of(".,");
    if (point != std::string_view::npos) {
        whole = text.substr(0, point);
        tenth = text.substr(point + 1);
        if (tenth.size() != 1 || !digit(tenth[0]))
            return std::nullopt;
    }
    const bool oneDigit = whole.size() == 1 && digit(whole[0]);
    // "10" and "10.0" pass, "10.5" does not. The empty text has an empty whole, so it fails both
    // tests.
    const bool ten = whole == "10" && (tenth.empty() || tenth == "0");
    if (!oneDigit && !ten)
        return std::nullopt;
    return std::string(whole) + "." + (tenth.empty() ? std::string("0") : std::string(tenth));
}

std::string tokenFromBytes(const std::array<std::uint8_t, kTokenBytes>& bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(kTokenBytes * 2);
    for (std::uint8_t b : bytes) {
        // High nibble first: byte 0xA7 becomes "a7".
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
    return out;
}

bool isToken(std::string_view text)
{
    return text.size() == kTokenBytes * 2 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool PinLockout::over(const State& s, std::int64_t nowMs)
{
    // A locked entry ends at lockedUntil. An unlocked count ends a minute after its first wrong
    // PIN.
    return s.lockedUntil != 0 ? nowMs >= s.lockedUntil : nowMs >= s.since + kLockMs;
}

void PinLockout::dropOver(std::int64_t nowMs)
{
    for (auto it = m_addresses.begin(); it != m_addresses.end();)
        it = over(it->second, nowMs) ? m_addresses.erase(it) : std::next(it);
}

bool PinLockout::locked(const std::string& address, std::int64_t nowMs)
{
    const auto it = m_addresses.find(address);
    // A known address is judged by its own lock only, even when the table is full.
    if (it != m_addresses.end())
        return it->second.lockedUntil != 0 && nowMs < it->second.lockedUntil;
    if (m_addresses.size() < kLockoutAddresses)
        return false;
    // When the table is full, entries whose minute is over are swept out first. The address is
    // refused only if no room was freed.
    dropOver(nowMs);
    return m_addresses.size() >= kLockoutAddresses;
}

bool PinLockout::wrongPin(const std::string& address, std::int64_t nowMs)
{
    auto it = m_addresses.find(address);
    // The stale count is reset in place, so it needs no free room in the table.
    if (it != m_addresses.end() && over(it->second, nowMs))
        it->second = State{}; // its minute is over: a fresh count
    if (it == m_addresses.end()) {
        if (m_addresses.size() >= kLockoutAddresses)
            dropOver(nowMs);
        if (m_addresses.size() >= kLockoutAddresses)
            return false; // refused by locked() already; nothing to remember it by
        it = m_addresses.emplace(address, State{}).first;
    }
    State& s = it->second;
    if (s.wrong == 0)
        s.since = nowMs;
    // The fifth wrong PIN makes wrong 5, which reaches kLockAfterWrongPins, and the address is
    // locked until nowMs + 60000.
    if (++s.wrong < kLockAfterWrongPins)
        return false;
    s.lockedUntil = nowMs + kLockMs;
    return true;
}

std::size_t SeatTable::index(const Seat& seat)
{
    // Clamping keeps a bad seat inside the array: panel 5, judge 0 becomes index 9 (panel 1, judge
    // 1).
    const int panel = std::clamp(seat.panel, 0, kSeatPanels - 1);
    const int judge = std::clamp(seat.judge, 1, kSeatJudges);
    return static_cast<std::size_t>(panel * kSeatJudges + judge - 1);
}

bool SeatTable::open(const Slot& s, std::int64_t nowMs) const
{
    // A PIN given at time t pairs until t + 299999 and closes at exactly t + 300000.
    return !s.pin.empty() && !s.voided && nowMs - s.pinGiven < kPinLifeMs;
}

void SeatTable::setPin(const Seat& seat, std::string pin, std::int64_t nowMs)
{
    Slot& s = slot(seat);
    // Text that is not a PIN is stored as empty, which pinState reports as None and open refuses.
    s.pin = isPin(pin) ? std::move(pin) : std::string();
    s.pinGiven = nowMs;
    s.wrongTries = 0;
    s.voided = false;
}

PinState SeatTable::pinState(const Seat& seat, std::int64_t nowMs) const
{
    const Slot& s = slot(seat);
    if (s.voided)
        return PinState::Voided;
    if (s.pin.empty())
        return PinState::None;
    return open(s, nowMs) ? PinState::Open : PinState::Expired;
}

PairResult SeatTable::pair(const std::string& address, std::string_view pin,
                           const std::string& token, std::int64_t nowMs, Seat& seat,
                           const std::optional<Seat>& expected)
{
    if (m_lockout.locked(address, nowMs))
        return PairResult::LockedOut;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Slot& s = m_slots[i];
        // A malformed PIN matches no slot, so it falls through to the wrong-PIN counting below.
        if (!isPin(pin) || !open(s, nowMs) || !sameSecret(s.pin, pin))
            continue;
        // The PIN belongs to a seat other than the expected one, so it is treated as wrong. Only
        // the expected seat's tries are spent.
        if (expected && index(*expected) != i)
            break;
        seat.panel = static_cast<int>(i) / kSeatJudges;
        seat.judge = static_cast<int>(i) % kSeatJudges + 1;
        // Resetting the slot spends the PIN, clears its tries and the last mark, and replaces any
        // earlier device's token, so that token no longer finds a seat. The seat's source lives in
        // m_sources and is kept.
        s = Slot{};
        s.token = token;
        s.lastHeard = nowMs;
        s.heard = true;
        // A successful pair clears the address's wrong count.
        m_lockout.forget(address);
        return PairResult::Paired;
    }
    // Each open PIN the guess may have been meant for spends one of its tries.
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Slot& s = m_slots[i];
        if (!open(s, nowMs) || (expected && index(*expected) != i))
            continue;
        // The tenth miss voids the PIN and clears it, so pinTaken stops counting it and pinState
        // reports Voided.
        if (++s.wrongTries >= kPinTries) {
            s.voided = true;
            s.pin.clear();
        }
    }
    // A locked address never reaches this point, because it returned LockedOut at the top.
    return m_lockout.wrongPin(address, nowMs) ? PairResult::LockedOut : PairResult::WrongPin;
}

void SeatTable::revoke(const Seat& seat)
{
    slot(seat) = Slot{};
}

std::optional<Seat> SeatTable::seatOf(std::string_view token) const
{
    std::optional<Seat> found;
    // The loop never stops early, so the time taken does not reveal which slot matched. If two
    // slots held the same token, the later one wins.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (sameSecret(m_slots[i].token, token))
            found = Seat{static_cast<int>(i) / kSeatJudges, static_cast<int>(i) % kSeatJudges + 1};
    return found;
}

bool SeatTable::heartbeat(std::string_view token, std::int64_t nowMs)
{
    const std::optional<Seat> seat = seatOf(token);
    if (!seat)
        return false;
    Slot& s = slot(*seat);
    s.lastHeard = nowMs;
    s.heard = true;
    return true;
}

bool SeatTable::present(const Seat& seat, std::int64_t nowMs) const
{
    const Slot& s = slot(seat);
    // A device is present up to exactly 5000 ms after its last ping. A slot reset sets heard to
    // false until the next ping.
    return !s.token.empty() && s.heard && nowMs - s.lastHeard <= kHeartbeatLostMs;
}

MarkVerdict SeatTable::judgeMark(std::string_view token, const EntryKey& given,
                                 const std::optional<EntryKey>& scoring, int judges, int panels,
                                 const std::string& text, Seat& seat) const
{
    const std::optional<Seat> found = seatOf(token);
    if (!found)
        return MarkVerdict::NotPaired;
    seat = *found;
    // The seat is filled in before the remaining checks, so the caller knows the seat for every
    // verdict after NotPaired.
    if (!scoring)
        return MarkVerdict::NotScoring;
    if (given != *scoring)
        return MarkVerdict::WrongEntry;
    // With 7 judges and 1 panel, seat 1-8 is not in use, and neither is any seat of the second
    // panel.
    if (seat.judge > judges || seat.panel >= panels)
        return MarkVerdict::SeatNotInUse;
    if (!takesDevice(source(seat)))
        return MarkVerdict::NoDevices;
    const Slot& s = slot(seat);
    // Only the same raw text for the same entry is a duplicate. A different mark for that entry
    // lands and replaces the last one.
    if (s.lastEntry && *s.lastEntry == given && s.lastText == text)
        return MarkVerdict::Duplicate;
    return MarkVerdict::Land;
}

void SeatTable::landed(const Seat& seat, const EntryKey& entry, const std::string& text,
                       const std::string& boxText)
{
    Slot& s = slot(seat);
    s.lastEntry = entry;
    s.lastText = text;
    s.lastBox = boxText;
}

std::string SeatTable::landedText(const Seat& seat, const EntryKey& entry) const
{
    const Slot& s = slot(seat);
    // A mark for any other entry gives empty text.
    return s.lastEntry && *s.lastEntry == entry ? s.lastBox : std::string();
}

bool SeatTable::pinTaken(std::string_view pin) const
{
    // Spent and voided PINs are stored empty, so they never count as taken.
    return std::any_of(m_slots.begin(), m_slots.end(),
                       [&](const Slot& s) { return !s.pin.empty() && s.pin == pin; });
}

std::string sourceName(MarkSource source)
{
    switch (source) {
    case MarkSource::Console:
        return "Console";
    case MarkSource::Device:
        return "Device";
    case MarkSource::Both:
        break;
    }
    // Both, and any value outside the enum, fall through to "Both".
    return "Both";
}

std::optional<MarkSource> sourceFromName(std::string_view name)
{
    for (MarkSource s : {MarkSource::Console, MarkSource::Device, MarkSource::Both})
        if (name == sourceName(s))
            return s;
    return std::nullopt;
}

std::string seatParam(const Seat& seat)
{
    return std::to_string(seat.panel + 1) + "-" + std::to_string(seat.judge);
}

std::optional<Seat> seatFromParam(std::string_view text)
{
    // Only panel '1' or '2' and judge '1' to '9' pass: "2-9" gives panel 1, judge 9, which
    // seatParam turns back into "2-9".
    if (text.size() != 3 || text[1] != '-' || (text[0] != '1' && text[0] != '2') || text[2] < '1' ||
        text[2] > '9')
        return std::nullopt;
    return Seat{text[0] - '1', text[2] - '0'};
}

std::string seatAddress(const std::string& pageAddress, const Seat& seat)
{
    // The query is appended as given, so pageAddress must not already carry one.
    return pageAddress + "?seat=" + seatParam(seat);
}

} // namespace judges
