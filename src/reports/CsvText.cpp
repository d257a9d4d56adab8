#include "reports/CsvText.h"

namespace reports {

std::string csvField(std::string_view text)
{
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
