/*
 * Reads CSV text into records and loads an import file's bytes under a size limit. readCsv first
 * refuses UTF-16 and any text that is not well-formed UTF-8, naming the line. It then picks the
 * separator from the header line and splits the whole text into records, each tagged with the line
 * it starts on. Malformed quoting or too many columns refuses the whole table: the records are
 * cleared and errorLine and a message are set. Messages are built through `words`, so they come
 * out in its language.
 */
#include "interchange/CsvReader.h"

#include "interchange/Wording.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace interchange {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Offset of the first byte that is not part of well-formed UTF-8 (overlong forms, surrogates
// and NUL included), or npos.
std::size_t firstBadUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == 0)
            return i;
        if (b < 0x80) {
            ++i;
            continue;
        }
        // `extra` is the count of continuation bytes. lo and hi bound only the first of them,
        // which rules out overlong forms (after 0xE0 and 0xF0), surrogates (after 0xED) and code
        // points above 0x10FFFF (after 0xF4). Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF are refused
        // outright.
        int extra = 0;
        unsigned lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF)
            extra = 1;
        else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            if (b == 0xE0)
                lo = 0xA0;
            if (b == 0xED)
                hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            if (b == 0xF0)
                lo = 0x90;
            if (b == 0xF4)
                hi = 0x8F;
        } else
            return i;
        // A sequence cut off by the end of the text is bad at its first byte.
        if (i + static_cast<std::size_t>(extra) >= s.size())
            return i;
        // For example, the bytes E0 80 80 fail at offset 0, because 0x80 is below that lead's lo
        // of 0xA0.
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF))
                return i;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return std::string_view::npos;
}

int lineAt(std::string_view s, std::size_t offset)
{
    int line = 1;
    for (std::size_t i = 0; i < offset && i < s.size(); ++i) {
        if (s[i] == '\n' || (s[i] == '\r' && (i + 1 >= s.size() || s[i + 1] != '\n')))
            ++line;
    }
    return line;
}

// The header line's separator: the one of comma, semicolon and tab that occurs most often
// outside quotes (on a tie a comma, then a semicolon).
char detectSeparator(std::string_view s)
{
    // Only the header is scanned, since the loop stops at the first line break outside quotes. For
    // "a;b;c,d" there are two semicolons and one comma, so ';' is chosen.
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char ch : s) {
        if (ch == '"')
            quoted = !quoted;
        else if (!quoted && (ch == '\n' || ch == '\r'))
            break;
        else if (!quoted && ch == ',')
            ++commas;
        else if (!quoted && ch == ';')
            ++semicolons;
        else if (!quoted && ch == '\t')
            ++tabs;
    }
    // Tabs must strictly beat both others, and a tie between comma and semicolon gives a comma.
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return semicolons > commas ? ';' : ',';
}

CsvTable refuse(CsvTable t, int line, const std::string& text, const i18n::Words& words)
{
    // Records already read are dropped, so a refused table carries only errorLine and the message.
    t.records.clear();
    t.errorLine = line;
    t.error = worded(words, AQ_TRANSLATE_NOOP("interchange", "Line %1: %2"),
                     {std::to_string(line), text});
    return t;
}

bool blank(const CsvRecord& r)
{
    // An empty line parses to one empty field and is skipped, while ",," gives three empty fields
    // and is kept.
    return r.fields.size() == 1 && r.fields[0].empty();
}

} // namespace

CsvTable readCsv(std::string_view s, const i18n::Words& words)
{
    CsvTable t;
    // UTF-16 is recognised by its two-byte order mark, in either byte order, before any UTF-8
    // check.
    if (s.size() >= 2 && ((s[0] == '\xFF' && s[1] == '\xFE') || (s[0] == '\xFE' && s[1] == '\xFF')))
        return refuse(std::move(t), 1,
                      worded(words, AQ_TRANSLATE_NOOP("interchange",
                                                      "the file is UTF-16 text; save it as UTF-8 "
                                                      "(CSV UTF-8)")),
                      words);
    // A leading kBom is dropped; otherwise its bytes would begin the first header name.
    if (s.substr(0, kBom.size()) == kBom)
        s.remove_prefix(kBom.size());
    // The line of the first bad byte is counted in the text after kBom is removed.
    if (const std::size_t bad = firstBadUtf8(s); bad != std::string_view::npos)
        return refuse(
            std::move(t), lineAt(s, bad),
            worded(words, AQ_TRANSLATE_NOOP("interchange", "the file is not UTF-8 text; save it as "
                                                           "UTF-8 (CSV UTF-8)")),
            words);
    // One separator, taken from the header, serves every line.
    t.separator = detectSeparator(s);

    int line = 1;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        CsvRecord rec;
        // rec.line is the line where the record starts. A quoted field can span line breaks, so
        // the next record's line can be more than one higher.
        rec.line = line;
        bool endOfRecord = false;
        while (!endOfRecord) {
            std::string field;
            // Inside quotes, "" stands for one double quote, and separators and line breaks are
            // kept as text.
            if (i < n && s[i] == '"') {
                const int quoteLine = line;
                ++i;
                bool closed = false;
                while (i < n) {
                    const char ch = s[i];
                    if (ch == '"') {
                        if (i + 1 < n && s[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    // Line breaks inside quotes still advance `line`, counted the same way lineAt
                    // counts them.
                    if (ch == '\n' || (ch == '\r' && (i + 1 >= n || s[i + 1] != '\n')))
                        ++line;
                    field += ch;
                    ++i;
                }
                // A quote still open at the end of the text is reported at the line where it
                // opened.
                if (!closed)
                    return refuse(
                        std::move(t), quoteLine,
                        worded(words,
                               AQ_TRANSLATE_NOOP("interchange", "a quoted field is never closed")),
                        words);
                // After a closing quote, only a separator, a line break or the end may follow, so
                // "a"b is refused.
                if (i < n && s[i] != t.separator && s[i] != '\r' && s[i] != '\n')
                    return refuse(
                        std::move(t), line,
                        worded(words, AQ_TRANSLATE_NOOP("interchange",
                                                        "text follows a closing double quote")),
                        words);
            } else {
                // An unquoted field runs to the next separator or line break, and a double quote
                // anywhere in it refuses the file.
                while (i < n && s[i] != t.separator && s[i] != '\r' && s[i] != '\n') {
                    if (s[i] == '"')
                        return refuse(std::move(t), line,
                                      worded(words, AQ_TRANSLATE_NOOP("interchange",
                                                                      "a double quote inside a "
                                                                      "field that is not quoted")),
                                      words);
                    field += s[i++];
                }
            }
            rec.fields.push_back(std::move(field));
            // Checked as each field is added, so an overlong line is refused at its start line
            // before the rest of it is read.
            if (rec.fields.size() > kMaxCsvFields)
                return refuse(std::move(t), rec.line,
                              worded(words,
                                     AQ_TRANSLATE_NOOP("interchange", "more than %1 columns"),
                                     {std::to_string(kMaxCsvFields)}),
                              words);
            // A separator means another field follows, even at the end of the text: "a,b," gives
            // three fields, the last one empty.
            if (i < n && s[i] == t.separator) {
                ++i;
                continue;
            }
            // End of line or of the file.
            if (i < n && s[i] == '\r')
                ++i;
            if (i < n && s[i] == '\n')
                ++i;
            // "\r\n", a lone "\r" and a lone "\n" each end one record and count as one line,
            // matching lineAt.
            ++line;
            endOfRecord = true;
        }
        if (!blank(rec))
            t.records.push_back(std::move(rec));
    }
    return t;
}

std::string loadImportFile(const std::string& path, std::string& bytes, std::size_t limit,
                           const i18n::Words& words)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // file_size with an error code turns a missing or unreadable path into its system message
    // instead of an exception.
    const auto size = fs::file_size(path, ec);
    if (ec)
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "Unable to read %1: %2"),
                      {path, ec.message()});
    // A file of exactly `limit` bytes is already too large. The sizes shown are whole megabytes
    // rounded down, so 5,300,000 bytes shows as 5 MB.
    if (size >= limit)
        return worded(
            words,
            AQ_TRANSLATE_NOOP("interchange", "The file %1 is too large to import (%2 MB; "
                                             "the limit is %3 MB)"),
            {path, std::to_string(size / (1024 * 1024)), std::to_string(limit / (1024 * 1024))});
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "Unable to read %1"), {path});
    // The whole file is read into `bytes` in one pass, and a stream that goes bad during the read
    // still returns an error.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "Unable to read %1"), {path});
    // An empty message means the bytes were read.
    return {};
}

} // namespace interchange
