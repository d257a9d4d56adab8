#pragma once
// Display of an event's time limits (deck, routine, allowance, team time).

#include <string>

namespace scoring {

// A time code with ":" before its last two digits: 5 -> "0:05", 75 -> "0:75" (the digits, not a
// count of seconds), 230 -> "2:30", 1030 -> "10:30". A negative code keeps its sign in front.
std::string formatTimeLimit(long long code);

} // namespace scoring
