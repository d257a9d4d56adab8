#include "reports/CsvText.h"

namespace reports {

namespace {

// A number as the pages print it ("-1.500", "+2"): safe to leave as it is.
bool plainNumber(std::string_view text)
{
    std::size_t i = text.size() > 1 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

} // namespace

std::string csvField(std::string_view text)
{
    // A cell a spreadsheet would run as a formula (a name typed as "=HYPERLINK(...)") is kept
    // as text by a leading apostrophe.
    std::string guarded;
    if (!text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos &&
        !plainNumber(text)) {
        guarded = "'" + std::string(text);
        text = guarded;
    }
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string csvText(const std::vector<CsvRow>& rows)
{
    std::string out(kUtf8Bom);
    for (const CsvRow& row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0)
                out += ',';
            out += csvField(row[k]);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace reports
