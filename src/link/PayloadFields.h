#pragma once
// Field writers shared by the payload builders. Each appends exactly its width in bytes.

#include "data/Records.h"
#include "link/Payloads.h"

#include <string>
#include <string_view>
#include <vector>

namespace consolelink {

inline constexpr std::size_t kEntryBlockSize = 52; // draw number, name, team, age group
inline constexpr std::size_t kPanelBlockSize = 43; // nine marks of 4, result of 7

// UTF-8 `text` converted to Windows-1252 and written "%-<width>.<width>s".
void appendText(std::string& out, std::string_view text, std::size_t width);

// "%4d" draw number, name and team by the display settings, age group: 52 bytes. Blank when
// `row` is null.
void appendEntryBlock(std::string& out, const tagDRAWREC* row, const TimerSettings& settings,
                      const std::vector<tagAFFILREC>& affiliations);

// Both panels: each mark box "%4.4s", then the result box "%7s" cut to 7 bytes: 86 bytes.
void appendPanels(std::string& out, const MarkBoxTexts& boxes);

} // namespace consolelink
