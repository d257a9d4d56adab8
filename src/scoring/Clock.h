#pragma once
// Text arithmetic of the three routine clocks (routine, deck, team time). A clock shows minutes,
// a colon and two digits of seconds; its time code is that text without the colon (2:35 is 235).

#include <string>
#include <string_view>

namespace scoring {

// The text a clock is reset to; it shows as "00:00".
inline constexpr std::string_view kClockResetDigits = "0000";

// Clock text of a run of digits: 1 digit "0:0d", 2 "0:dd", 3 "d:dd", 4 "dd:dd", else empty.
std::string formatClockDigits(std::string_view digits);

// The clock's time code: its text without colons read as a decimal integer; 0 for a text that is
// not a time (empty, or not starting with a digit).
int clockTimeCode(std::string_view clockText);

// The clock one second later, as shown. Carries run seconds -> tens of seconds (past 5) ->
// minutes -> tens of minutes, each checked in turn; past 59:59 the clock stays at 59:59. A text
// that is not a time of at most four digits (leading blanks count 0) counts from 0:00.
std::string advanceClock(std::string_view clockText);

// Seconds of a time code: codes of one or two digits are seconds already; otherwise the last two
// digits are seconds and the digits before them minutes (235 -> 155, 1030 -> 630). A negative code
// gives the negative of its magnitude's seconds.
long long TimeCodeToSeconds(long long code);

} // namespace scoring
