#pragma once
// The CSV file written beside every page, for spreadsheets: RFC 4180 (CRLF after every record,
// a field holding a comma, a double quote, CR or LF between double quotes with its quotes
// doubled), UTF-8 with a byte-order mark so spreadsheet programs read names right. A text
// beginning with = + - @, tab or CR that is not a plain number gets a leading apostrophe, so a
// spreadsheet shows it instead of running it as a formula.

#include <string>
#include <string_view>
#include <vector>

namespace reports {

using CsvRow = std::vector<std::string>;

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string csvField(std::string_view text);
std::string csvText(const std::vector<CsvRow>& rows);

} // namespace reports
