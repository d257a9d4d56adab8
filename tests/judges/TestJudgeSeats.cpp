/*
 * Checks the judges' seat rules without a window or network: PIN and token text formats, pairing
 * with per-address lock-outs and per-PIN try budgets, PIN lifetime, heartbeats, mark verdicts,
 * seat parameters in page addresses, mark sources and how a typed device mark is read. Each
 * SeatTable case builds a fresh table, sets PINs, pairs tokens and then asks questions about it.
 * Every call takes the time in milliseconds as an argument, so the boundaries are tested to the
 * exact millisecond with no clock involved. PinLockout is also tested on its own, for how it
 * behaves when its table of addresses is full.
 */
#include "judges/JudgeSeats.h"

#include <gtest/gtest.h>

using namespace judges;

namespace {
std::string token(std::uint8_t fill)
{
    // Every byte takes the same fill value, so a test can refer to the same device's token again
    // just by repeating its fill number.
    std::array<std::uint8_t, kTokenBytes> b{};
    b.fill(fill);
    return tokenFromBytes(b);
}
} // namespace

struct PinCase
{
    const char* text;
    bool valid;
};
class PinRule : public ::testing::TestWithParam<PinCase>
{
};
TEST_P(PinRule, SixDigitsOnly)
{
    // The case text is printed when a check fails, so a failing row can be told apart from the
    // others.
    EXPECT_EQ(isPin(GetParam().text), GetParam().valid) << GetParam().text;
}
// Only exactly six characters that are all digits count as a PIN, all zeros included; a length of
// five or seven, a letter, a leading blank or an empty text is refused.
INSTANTIATE_TEST_SUITE_P(Texts, PinRule,
                         ::testing::Values(PinCase{"123456", true}, PinCase{"000000", true},
                                           PinCase{"12345", false}, PinCase{"1234567", false},
                                           PinCase{"12345a", false}, PinCase{" 12345", false},
                                           PinCase{"", false}));

TEST(PinFromRandom, AlwaysSixDigitsWithLeadingZeros)
{
    // The inputs are picked for their edges: 0 and 7 need zero padding, 999999 is the largest PIN,
    // 1000000 wraps round to 000000, and 4294967295 (the largest uint32) gives 967295.
    for (std::uint32_t r : {0u, 7u, 999999u, 1000000u, 4294967295u}) {
        const std::string pin = pinFromRandom(r);
        EXPECT_TRUE(isPin(pin)) << r;
        // Together with the isPin check above, this pins the PIN down as the six-digit,
        // zero-padded remainder of r modulo one million.
        EXPECT_EQ(std::stoul(pin), r % 1000000u);
    }
}

TEST(Token, HexOf128Bits)
{
    std::array<std::uint8_t, kTokenBytes> b{};
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(i * 17);
    const std::string t = tokenFromBytes(b);
    EXPECT_TRUE(isToken(t));
    EXPECT_EQ(t.substr(0, 6), "001122");
    // Dropping one character leaves an odd length, which is refused.
    EXPECT_FALSE(isToken(t.substr(1)));
    // Thirty-two copies of a non-hex letter are refused too, so the characters are checked as well
    // as the length.
    EXPECT_FALSE(isToken(std::string(32, 'G')));
}

// Wrong PINs: the fifth locks the address for a minute, the correct PIN included; other
// addresses are not touched; after the minute the address may try again.
TEST(Pairing, FiveWrongPinsLockTheAddressForAMinute)
{
    SeatTable seats;
    seats.setPin({0, 3}, "482913");
    Seat seat;
    // The first kLockAfterWrongPins-1 wrong guesses only answer WrongPin; the next one answers
    // LockedOut itself.
    for (int i = 1; i < kLockAfterWrongPins; ++i)
        EXPECT_EQ(seats.pair("10.0.0.9", "111111", token(1), 1000, seat), PairResult::WrongPin);
    EXPECT_EQ(seats.pair("10.0.0.9", "111111", token(1), 1000, seat), PairResult::LockedOut);
    // While the lock holds, even the seat's correct PIN is refused, up to one millisecond before
    // the minute ends.
    EXPECT_EQ(seats.pair("10.0.0.9", "482913", token(1), 1000 + kLockMs - 1, seat),
              PairResult::LockedOut);
    EXPECT_FALSE(seats.paired({0, 3}));
    // The lock applies to one address only, so another address pairs at once with the same PIN.
    EXPECT_EQ(seats.pair("10.0.0.8", "482913", token(2), 1000, seat), PairResult::Paired);
    EXPECT_EQ(seat, (Seat{0, 3}));
    EXPECT_EQ(seats.seatOf(token(2)), (Seat{0, 3}));

    // The minute is over; the spent PIN no longer pairs anything.
    EXPECT_EQ(seats.pair("10.0.0.9", "482913", token(1), 1000 + kLockMs, seat),
              PairResult::WrongPin);
    EXPECT_FALSE(seats.seatOf(token(1)));
}

TEST(Pairing, RepairingAndRevokingEndTheOldToken)
{
    SeatTable seats;
    Seat seat;
    seats.setPin({1, 2}, "100200");
    // Pairing the same seat again under a new PIN moves the seat to the new token, and the old
    // token no longer maps to any seat.
    ASSERT_EQ(seats.pair("a", "100200", token(1), 0, seat), PairResult::Paired);
    seats.setPin({1, 2}, "300400");
    ASSERT_EQ(seats.pair("b", "300400", token(2), 0, seat), PairResult::Paired);
    EXPECT_FALSE(seats.seatOf(token(1)));
    EXPECT_EQ(seats.seatOf(token(2)), (Seat{1, 2}));
    seats.revoke({1, 2});
    EXPECT_FALSE(seats.seatOf(token(2)));
    EXPECT_FALSE(seats.paired({1, 2}));
    // An empty token maps to no seat.
    EXPECT_FALSE(seats.seatOf(""));
}

TEST(Heartbeat, SeatIsLostAfterFiveSecondsWithoutOne)
{
    SeatTable seats;
    Seat seat;
    seats.setPin({0, 1}, "123123");
    ASSERT_EQ(seats.pair("a", "123123", token(3), 0, seat), PairResult::Paired);
    // The pairing at time 0 counts as the first heartbeat. The seat stays present at exactly
    // kHeartbeatLostMs and is lost one millisecond later.
    EXPECT_TRUE(seats.present(seat, kHeartbeatLostMs));
    EXPECT_FALSE(seats.present(seat, kHeartbeatLostMs + 1));
    // A heartbeat from the paired token returns true and restarts the count; a token no seat holds
    // returns false.
    EXPECT_TRUE(seats.heartbeat(token(3), 9000));
    EXPECT_TRUE(seats.present(seat, 9000 + kHeartbeatLostMs));
    EXPECT_FALSE(seats.heartbeat(token(4), 9000));
    // Revoking ends presence even straight after a heartbeat.
    seats.revoke(seat);
    EXPECT_FALSE(seats.present(seat, 9000));
}

struct MarkCase
{
    const char* name;
    // Seat the test token is paired to; panel is zero-based and judge is one-based, as the
    // seat-parameter cases below show.
    Seat seat;
    bool paired;
    // Entry the device says it is marking, compared part by part with the open entry.
    EntryKey given;
    // Whether an entry is open for scoring.
    bool scoring;
    // Judges on each panel, for the routine being scored.
    int judges;
    // Number of panels, for the routine being scored.
    int panels;
    const char* previous; // mark already landed for the scored entry, or null
    const char* text;
    MarkVerdict expected;
};
class MarkRule : public ::testing::TestWithParam<MarkCase>
{
};
TEST_P(MarkRule, Verdict)
{
    const MarkCase& c = GetParam();
    // Each WrongEntry case below changes just one of the three parts of this key.
    const EntryKey scored{4, 1, 7};
    SeatTable seats;
    Seat seat;
    // In the unpaired case nothing is paired, so token(9) is unknown to the table.
    if (c.paired) {
        seats.setPin(c.seat, "654321");
        ASSERT_EQ(seats.pair("a", "654321", token(9), 0, seat), PairResult::Paired);
    }
    // c.previous is passed as both mark arguments and recorded as already landed for this seat on
    // the scored entry.
    if (c.previous)
        seats.landed(c.seat, scored, c.previous, c.previous);
    const std::optional<EntryKey> open = c.scoring ? std::optional<EntryKey>(scored) : std::nullopt;
    // Starting at {-1, -1} makes a seat that was never written show up in the check below.
    Seat got{-1, -1};
    EXPECT_EQ(seats.judgeMark(token(9), c.given, open, c.judges, c.panels, c.text, got), c.expected)
        << c.name;
    if (c.paired) {
        EXPECT_EQ(got, c.seat) << c.name;
    }
}
// Sending the same text again is a Duplicate, while a different text lands. Judge 6 when there are
// 5 judges, or panel index 1 when there is only one panel, is SeatNotInUse; judge 5 on the second
// panel lands.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkRule,
    ::testing::Values(
        MarkCase{"lands", {0, 3}, true, {4, 1, 7}, true, 5, 2, nullptr, "7.5", MarkVerdict::Land},
        MarkCase{"changed mark lands",
                 {0, 3},
                 true,
                 {4, 1, 7},
                 true,
                 5,
                 2,
                 "7.0",
                 "7.5",
                 MarkVerdict::Land},
        MarkCase{
            "resend", {0, 3}, true, {4, 1, 7}, true, 5, 2, "7.5", "7.5", MarkVerdict::Duplicate},
        MarkCase{"unpaired",
                 {0, 3},
                 false,
                 {4, 1, 7},
                 true,
                 5,
                 2,
                 nullptr,
                 "7.5",
                 MarkVerdict::NotPaired},
        MarkCase{
            "idle", {0, 3}, true, {4, 1, 7}, false, 5, 2, nullptr, "7.5", MarkVerdict::NotScoring},
        MarkCase{"previous entry",
                 {0, 3},
                 true,
                 {4, 1, 6},
                 true,
                 5,
                 2,
                 nullptr,
                 "7.5",
                 MarkVerdict::WrongEntry},
        MarkCase{"other routine",
                 {0, 3},
                 true,
                 {4, 2, 7},
                 true,
                 5,
                 2,
                 nullptr,
                 "7.5",
                 MarkVerdict::WrongEntry},
        MarkCase{"other event",
                 {0, 3},
                 true,
                 {5, 1, 7},
                 true,
                 5,
                 2,
                 nullptr,
                 "7.5",
                 MarkVerdict::WrongEntry},
        MarkCase{"judge beyond N",
                 {0, 6},
                 true,
                 {4, 1, 7},
                 true,
                 5,
                 2,
                 nullptr,
                 "7.5",
                 MarkVerdict::SeatNotInUse},
        MarkCase{"judge N", {1, 5}, true, {4, 1, 7}, true, 5, 2, nullptr, "7.5", MarkVerdict::Land},
        MarkCase{"second panel of a one-panel routine",
                 {1, 1},
                 true,
                 {4, 1, 7},
                 true,
                 5,
                 1,
                 nullptr,
                 "7.5",
                 MarkVerdict::SeatNotInUse}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in parameter names, so "judge
        // beyond N" becomes "judge_beyond_N".
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// The seat in the judge's page address: panel 1 or 2, a dash, judge 1 to 9.
struct SeatParamCase
{
    const char* text;
    bool valid;
    Seat seat;
};
class SeatParamRule : public ::testing::TestWithParam<SeatParamCase>
{
};
TEST_P(SeatParamRule, ReadsOnlyASeat)
{
    const SeatParamCase& c = GetParam();
    const std::optional<Seat> seat = seatFromParam(c.text);
    ASSERT_EQ(seat.has_value(), c.valid) << c.text;
    if (c.valid) {
        EXPECT_EQ(*seat, c.seat) << c.text;
        // The seat turns back into exactly the same text, so each seat has a single text form.
        EXPECT_EQ(seatParam(*seat), c.text);
    }
}
// Refused: panel 0 or 3, judge 0 or 10, a missing dash or another separator, an empty text, or a
// trailing blank.
INSTANTIATE_TEST_SUITE_P(
    Texts, SeatParamRule,
    ::testing::Values(SeatParamCase{"1-1", true, {0, 1}}, SeatParamCase{"1-9", true, {0, 9}},
                      SeatParamCase{"2-3", true, {1, 3}}, SeatParamCase{"0-3", false, {}},
                      SeatParamCase{"3-1", false, {}}, SeatParamCase{"1-0", false, {}},
                      SeatParamCase{"1-10", false, {}}, SeatParamCase{"13", false, {}},
                      SeatParamCase{"1_3", false, {}}, SeatParamCase{"", false, {}},
                      SeatParamCase{"2-3 ", false, {}}));

TEST(SeatAddress, NamesTheSeatAfterThePage)
{
    // seatAddress adds ?seat= and the seat's text to the page address, so panel index 1 and judge
    // 3 give "2-3".
    EXPECT_EQ(seatAddress("http://192.168.1.20:8080/judge", {1, 3}),
              "http://192.168.1.20:8080/judge?seat=2-3");
    EXPECT_EQ(seatFromParam(seatParam({0, 7})), (Seat{0, 7}));
}

// Which marks a seat takes, by its source.
struct SourceCase
{
    MarkSource source;
    const char* name;
    bool console;
    bool device;
};
class SourceRule : public ::testing::TestWithParam<SourceCase>
{
};
TEST_P(SourceRule, TakesItsOwnOrigins)
{
    const SourceCase& c = GetParam();
    // Each source's name converts back to the same source, and the source decides which kinds of
    // mark the seat accepts.
    EXPECT_EQ(sourceName(c.source), c.name);
    EXPECT_EQ(sourceFromName(c.name), c.source);
    EXPECT_EQ(takesConsole(c.source), c.console) << c.name;
    EXPECT_EQ(takesDevice(c.source), c.device) << c.name;
}
// Both takes marks from the console and from a device.
INSTANTIATE_TEST_SUITE_P(Sources, SourceRule,
                         ::testing::Values(SourceCase{MarkSource::Console, "Console", true, false},
                                           SourceCase{MarkSource::Device, "Device", false, true},
                                           SourceCase{MarkSource::Both, "Both", true, true}));

TEST(SourceNames, UnknownNamesAreNoSource)
{
    // Names are matched exactly, with case and blanks counted, so "both" and "Console " are not
    // sources.
    for (const char* name : {"", "both", "Console ", "Phone"})
        EXPECT_FALSE(sourceFromName(name).has_value()) << name;
}

// A console-only seat refuses a device's mark; pairing and revoking keep the seat's choice.
TEST(DeviceSource, ConsoleOnlySeatRefusesTheDevice)
{
    const EntryKey scored{4, 1, 7};
    SeatTable seats;
    // Any seat that was never set defaults to Both.
    EXPECT_EQ(seats.source({0, 3}), MarkSource::Both);
    seats.setSource({0, 3}, MarkSource::Console);
    seats.setPin({0, 3}, "654321");
    Seat seat;
    ASSERT_EQ(seats.pair("a", "654321", token(9), 0, seat), PairResult::Paired);
    // The device is paired and the entry it names is the open one, yet the mark is refused,
    // because the seat takes marks only from the console.
    EXPECT_EQ(seats.judgeMark(token(9), scored, scored, 5, 2, "7.5", seat), MarkVerdict::NoDevices);
    seats.revoke({0, 3});
    EXPECT_EQ(seats.source({0, 3}), MarkSource::Console);
    // The choice survives the revoke, and a seat that was never set is still Both.
    EXPECT_EQ(seats.source({0, 4}), MarkSource::Both);
}

// A page opened for one seat pairs only with that seat's PIN; another seat's PIN counts as a
// wrong guess and leaves that seat unpaired.
TEST(Pairing, PageOpenedForASeatTakesOnlyThatSeatsPin)
{
    SeatTable seats;
    seats.setPin({0, 3}, "482913");
    Seat seat;
    for (int i = 1; i < kLockAfterWrongPins; ++i)
        EXPECT_EQ(seats.pair("a", "482913", token(1), 0, seat, Seat{1, 3}), PairResult::WrongPin);
    EXPECT_FALSE(seats.paired({0, 3}));
    EXPECT_EQ(seats.pair("a", "482913", token(1), 0, seat, Seat{1, 3}), PairResult::LockedOut);
    // A page opened for the PIN's own seat, from another address, pairs.
    EXPECT_EQ(seats.pair("b", "482913", token(1), 0, seat, Seat{0, 3}), PairResult::Paired);
    EXPECT_EQ(seat, (Seat{0, 3}));
}

// A PIN takes ten wrong tries in all, from any number of addresses, and is voided at the tenth:
// even its right value no longer pairs, and the desk sees why.
TEST(PinBudget, TenWrongTriesFromManyAddressesVoidEveryOpenPin)
{
    SeatTable seats;
    seats.setPin({0, 1}, "111111", 0);
    seats.setPin({1, 2}, "222222", 0);
    Seat seat;
    // Every guess comes from a new address, so no address-level lock gets in the way; only the try
    // budget is being spent.
    for (int i = 0; i < kPinTries; ++i) {
        EXPECT_EQ(seats.pinState({0, 1}, 0), PinState::Open) << i;
        EXPECT_EQ(seats.pair("10.0.0." + std::to_string(i), "999999", token(1), 0, seat),
                  PairResult::WrongPin);
    }
    // A guess that names no page seat spends tries from every open PIN, so both seats are voided
    // together.
    for (const Seat s : {Seat{0, 1}, Seat{1, 2}})
        EXPECT_EQ(seats.pinState(s, 0), PinState::Voided);
    // The voided PIN's correct value is now refused as a wrong PIN.
    EXPECT_EQ(seats.pair("10.0.0.99", "111111", token(1), 0, seat), PairResult::WrongPin);
    EXPECT_FALSE(seats.paired({0, 1}));
    // New PIN gives the seat its tries back.
    seats.setPin({0, 1}, "333333", 0);
    EXPECT_EQ(seats.pinState({0, 1}, 0), PinState::Open);
    EXPECT_EQ(seats.pair("10.0.0.99", "333333", token(2), 0, seat), PairResult::Paired);
}

// A page opened for a seat spends that seat's tries only.
TEST(PinBudget, GuessesForOneSeatLeaveTheOthersTries)
{
    SeatTable seats;
    seats.setPin({0, 1}, "111111", 0);
    seats.setPin({0, 2}, "222222", 0);
    Seat seat;
    for (int i = 0; i < kPinTries; ++i)
        seats.pair("10.0.1." + std::to_string(i), "999999", token(1), 0, seat, Seat{0, 2});
    EXPECT_EQ(seats.pinState({0, 2}, 0), PinState::Voided);
    EXPECT_EQ(seats.pinState({0, 1}, 0), PinState::Open);
    // Seat {0,1} keeps all its tries and still pairs from a fresh address.
    EXPECT_EQ(seats.pair("10.0.1.99", "111111", token(1), 0, seat), PairResult::Paired);
}

TEST(PinLife, UnusedFiveMinutesThePinNoLongerPairsAndItPairsOnce)
{
    SeatTable seats;
    seats.setPin({0, 4}, "444444", 1000);
    Seat seat;
    // A PIN set at 1000 stays open until one millisecond before 1000+kPinLifeMs; at exactly that
    // time it has expired and pairs nothing.
    EXPECT_EQ(seats.pinState({0, 4}, 1000 + kPinLifeMs - 1), PinState::Open);
    EXPECT_EQ(seats.pinState({0, 4}, 1000 + kPinLifeMs), PinState::Expired);
    EXPECT_EQ(seats.pair("a", "444444", token(1), 1000 + kPinLifeMs, seat), PairResult::WrongPin);
    seats.setPin({0, 4}, "555555", 1000);
    EXPECT_EQ(seats.pair("a", "555555", token(1), 2000, seat), PairResult::Paired);
    // A PIN pairs only once, so a second device gets WrongPin and the first device's token keeps
    // the seat.
    EXPECT_EQ(seats.pair("b", "555555", token(2), 2000, seat), PairResult::WrongPin);
    EXPECT_EQ(seats.seatOf(token(1)), (Seat{0, 4}));
}

// Thousands of addresses guessing once each cannot free an address that is locked, nor open the
// way for addresses the lock-out has no room to remember: those are refused until room is made
// by minutes running out.
TEST(PinLockoutTable, CannotBeFlushedByManyAddresses)
{
    PinLockout lockout;
    // All of these wrong guesses happen at time 0, which locks this address until kLockMs.
    for (int i = 0; i < kLockAfterWrongPins; ++i)
        lockout.wrongPin("locked", 0);
    ASSERT_TRUE(lockout.locked("locked", 0));
    // Twice as many distinct addresses as the table can hold each make one wrong guess at time 10.
    for (std::size_t i = 0; i < 2 * kLockoutAddresses; ++i)
        lockout.wrongPin("2001:db8:" + std::to_string(i) + "::/64", 10);
    EXPECT_LE(lockout.tracked(), kLockoutAddresses);
    EXPECT_TRUE(lockout.locked("locked", 20));
    // While the table is full, an address it has no room to track is treated as locked.
    EXPECT_TRUE(lockout.locked("a newcomer", 20));
    // Once the minute is over the table makes room again.
    EXPECT_FALSE(lockout.locked("a newcomer", 10 + kLockMs));
    // The first address's lock, set at 0, ends at kLockMs.
    EXPECT_FALSE(lockout.locked("locked", kLockMs));
}

struct DeviceMarkCase
{
    const char* name;
    const char* typed;
    const char* box; // "" when refused
};
class DeviceMarkRule : public ::testing::TestWithParam<DeviceMarkCase>
{
};
TEST_P(DeviceMarkRule, ExactlyTenthsFromZeroToTen)
{
    // A refused mark has no value, so it compares equal to the empty expected box.
    const std::optional<std::string> box = deviceMark(GetParam().typed);
    EXPECT_EQ(box.value_or(""), GetParam().box) << GetParam().typed;
}
// Whole numbers gain ".0" and a comma is read as the decimal point; accepted values run from 0 to
// 10 in tenths. Refused: values above ten, hundredths, a leading zero, a point with no digit on
// one side, blanks, a sign and letters.
INSTANTIATE_TEST_SUITE_P(
    Marks, DeviceMarkRule,
    ::testing::Values(
        DeviceMarkCase{"Whole", "7", "7.0"}, DeviceMarkCase{"Tenth", "7.5", "7.5"},
        DeviceMarkCase{"Comma", "7,5", "7.5"}, DeviceMarkCase{"Ten", "10", "10.0"},
        DeviceMarkCase{"TenPointZero", "10.0", "10.0"}, DeviceMarkCase{"Zero", "0", "0.0"},
        DeviceMarkCase{"ZeroTenth", "0.0", "0.0"}, DeviceMarkCase{"KeypadEleven", "11", ""},
        DeviceMarkCase{"KeypadNinetyNine", "99", ""}, DeviceMarkCase{"Hundredths", "9.75", ""},
        DeviceMarkCase{"SmallHundredths", "0.05", ""}, DeviceMarkCase{"Empty", "", ""},
        DeviceMarkCase{"TenPointFive", "10.5", ""}, DeviceMarkCase{"LeadingZero", "07", ""},
        DeviceMarkCase{"PointOnly", ".5", ""}, DeviceMarkCase{"TrailingPoint", "7.", ""},
        DeviceMarkCase{"Blank", " 7", ""}, DeviceMarkCase{"Negative", "-1", ""},
        DeviceMarkCase{"Letters", "abc", ""}),
    [](const ::testing::TestParamInfo<DeviceMarkCase>& i) { return std::string(i.param.name); });
