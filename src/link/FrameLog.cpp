/*
 * Writes and reads the frame log. readableBytes and bytesFromReadable turn raw frame bytes into
 * one printable field and back, formatFrameLogLine and parseFrameLogLine do the same for a whole
 * tab-separated line, and inboundFrames runs the parser over a log text. FrameLogFiles writes one
 * file per date: append switches files when the date changes and folds repeated frames into a run
 * that flush writes as one counted line. Every line passes writeLine's daily cap and free-space
 * checks, and each kind of stop is reported once through the listener.
 */
#include "link/FrameLog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

namespace consolelink {

namespace {

// The index of each name is the byte it stands for, 0 to 4, and both readableBytes and
// bytesFromReadable rely on it; reordering the list would change the decoded bytes.
constexpr const char* kNames[] = {"NUL", "SOH", "STX", "ETX", "EOT"};

// Upper-case hex only, matching the %02X that readableBytes writes; a tag with lower-case digits
// falls through to the name lookup and makes the text unreadable.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Splits at most parts - 1 tabs and the last piece keeps the rest, tabs included: "a\tb\tc\td\te"
// with parts 4 gives "a", "b", "c" and "d\te".
std::vector<std::string_view> splitTabs(std::string_view line, std::size_t parts)
{
    std::vector<std::string_view> out;
    while (out.size() + 1 < parts) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            break;
        out.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    out.push_back(line);
    return out;
}

} // namespace

std::string readableBytes(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + 16);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 5) {
            out += '<';
            out += kNames[c];
            out += '>';
        } else if (c == '<') {
            out += "<LT>";
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<x%02X>", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<std::string> bytesFromReadable(std::string_view text)
{
    std::string out;
    while (!text.empty()) {
        if (text[0] != '<') {
            out += text[0];
            text.remove_prefix(1);
            continue;
        }
        const std::size_t end = text.find('>');
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = text.substr(1, end - 1);
        text.remove_prefix(end + 1);
        if (name == "LT") {
            out += '<';
            continue;
        }
        if (name.size() == 3 && name[0] == 'x' && hexValue(name[1]) >= 0 &&
            hexValue(name[2]) >= 0) {
            out += static_cast<char>(hexValue(name[1]) * 16 + hexValue(name[2]));
            continue;
        }
        const auto* it = std::find(std::begin(kNames), std::end(kNames), name);
        if (it == std::end(kNames))
            return std::nullopt;
        out += static_cast<char>(it - std::begin(kNames));
    }
    return out;
}

std::string formatFrameLogLine(const FrameLogRecord& r)
{
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", r.monotonicMs);
    std::string line = stamp;
    line += '\t';
    line += r.wallTime;
    line += '\t';
    line += r.direction == FrameDirection::In ? "in" : "out";
    line += '\t';
    // readableBytes never emits a tab, which is what lets the parser find the optional fields
    // after this one.
    line += readableBytes(r.frame);
    if (!r.discarded.empty()) {
        // The reason is ours, but keep the line's shape whatever it says.
        line += "\tdiscarded=";
        for (char c : r.discarded)
            line += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    }
    if (r.count > 1)
        line += "\tcount=" + std::to_string(r.count);
    return line;
}

std::optional<FrameLogRecord> parseFrameLogLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::vector<std::string_view> f = splitTabs(line, 4);
    if (f.size() != 4 || f[0].empty())
        return std::nullopt;
    // Optional fields after the bytes (which never hold a tab).
    std::vector<std::string_view> extra;
    if (const std::size_t tab = f[3].find('\t'); tab != std::string_view::npos) {
        std::string_view rest = f[3].substr(tab + 1);
        f[3] = f[3].substr(0, tab);
        while (true) {
            const std::size_t t = rest.find('\t');
            extra.push_back(rest.substr(0, t));
            if (t == std::string_view::npos)
                break;
            rest.remove_prefix(t + 1);
        }
    }
    FrameLogRecord r;
    const std::string stamp(f[0]);
    char* end = nullptr;
    r.monotonicMs = std::strtod(stamp.c_str(), &end);
    // The whole stamp must be a number; trailing text or a negative value rejects the line.
    if (end != stamp.c_str() + stamp.size() || r.monotonicMs < 0)
        return std::nullopt;
    r.wallTime = std::string(f[1]);
    if (f[2] == "in")
        r.direction = FrameDirection::In;
    else if (f[2] == "out")
        r.direction = FrameDirection::Out;
    else
        return std::nullopt;
    std::optional<std::string> bytes = bytesFromReadable(f[3]);
    if (!bytes)
        return std::nullopt;
    r.frame = std::move(*bytes);
    for (std::string_view e : extra) {
        if (e.rfind("discarded=", 0) == 0) {
            r.discarded = std::string(e.substr(10));
        } else if (e.rfind("count=", 0) == 0) {
            const std::string n(e.substr(6));
            char* nend = nullptr;
            const unsigned long long c = std::strtoull(n.c_str(), &nend, 10);
            // The count must be consumed entirely and be at least 1; a bad count rejects the whole
            // line, not just the field.
            if (n.empty() || nend != n.c_str() + n.size() || c < 1)
                return std::nullopt;
            r.count = c;
        }
    }
    return r;
}

std::vector<FrameLogRecord> inboundFrames(std::string_view text)
{
    std::vector<FrameLogRecord> out;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        std::optional<FrameLogRecord> r = parseFrameLogLine(line);
        // A note (an empty frame with its reason) is no frame to replay.
        if (r && r->direction == FrameDirection::In && !r->frame.empty())
            out.push_back(std::move(*r));
    }
    return out;
}

std::optional<long> dayNumber(std::string_view d)
{
    // Only the shape YYYY-MM-DD, its digits, month 1 to 12 and day 1 to 31 are checked.
    if (d.size() != 10 || d[4] != '-' || d[7] != '-')
        return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (d[i] < '0' || d[i] > '9')
            return std::nullopt;
    const auto num = [&](std::size_t at, std::size_t n) {
        long v = 0;
        for (std::size_t i = at; i < at + n; ++i)
            v = v * 10 + (d[i] - '0');
        return v;
    };
    long y = num(0, 4);
    const long m = num(5, 2);
    const long day = num(8, 2);
    if (m < 1 || m > 12 || day < 1 || day > 31)
        return std::nullopt;
    // Days from civil (proleptic Gregorian), epoch 1970-01-01.
    y -= m <= 2;
    // The year is shifted to start in March, so a leap day falls at its end. For the epoch day: y
    // = 1969, era 4, yoe 369, doy (153 * 10 + 2) / 5 = 306, doe 135080, and 4 * 146097 + 135080 -
    // 719468 = 0.
    const long era = y / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

namespace {
enum StopReason
{
    kStopCap = 1,
    kStopSpace = 2,
    kStopWrite = 4,
};

std::uint64_t freeSpaceOf(const std::string& folder)
{
    // A failed query returns the largest value, so free space that cannot be read never stops the
    // log.
    std::error_code ec;
    const std::filesystem::space_info si = std::filesystem::space(folder, ec);
    return ec ? std::numeric_limits<std::uint64_t>::max() : si.available;
}

std::string mebibytes(std::uint64_t bytes)
{
    return std::to_string(bytes >> 20) + " MiB";
}
} // namespace

// keepDays below 1 becomes 1, so pruning never removes the file being written; an empty FreeSpace
// falls back to the file-system query.
FrameLogFiles::FrameLogFiles(std::string folder, int keepDays, FrameLogLimits limits,
                             FreeSpace freeSpace)
    : m_folder(std::move(folder)), m_keepDays(keepDays < 1 ? 1 : keepDays), m_limits(limits),
      m_freeSpace(freeSpace ? std::move(freeSpace) : FreeSpace(freeSpaceOf))
{
}

FrameLogFiles::~FrameLogFiles()
{
    flush();
}

std::string FrameLogFiles::fileName(std::string_view date)
{
    return "Frames-" + std::string(date) + ".log";
}

std::string FrameLogFiles::pathFor(std::string_view date) const
{
    return (std::filesystem::path(m_folder) / fileName(date)).string();
}

bool FrameLogFiles::append(std::string_view date, const FrameLogRecord& record)
{
    // The old day's run is flushed before m_lastDate changes, so its count line lands in the old
    // day's file; m_lastWritten is cleared so no run spans two files.
    if (date != m_lastDate) {
        flush();
        m_lastWritten.reset();
        m_lastDate = std::string(date);
        std::error_code ec;
        // An existing file's size counts toward the cap, so reopening the same day's log keeps the
        // daily limit; a missing file counts as 0.
        const auto size = std::filesystem::file_size(pathFor(date), ec);
        m_bytesToday = ec ? 0 : size;
        m_stopsSaid &= ~kStopCap; // a new day's file has room again
        prune();
    }
    // Records fold only in the direction of the line last written: either both are discarded
    // frames with bytes, whatever those bytes, or both were taken and their bytes match.
    if (m_lastWritten && m_lastWritten->direction == record.direction) {
        // A note (no frame, only its reason) says something of its own: never folded in.
        const bool bothDropped = !record.discarded.empty() && !m_lastWritten->discarded.empty() &&
                                 !record.frame.empty() && !m_lastWritten->frame.empty();
        const bool sameFrame = record.discarded.empty() && m_lastWritten->discarded.empty() &&
                               record.frame == m_lastWritten->frame;
        // The first frame of a run is already a line of its own; three equal heartbeats give that
        // line, then at flush one line showing the last with count=2.
        if (bothDropped || sameFrame) {
            m_runLast = record;
            m_runCount += record.count;
            return true;
        }
    }
    flush();
    const bool ok = writeLine(record);
    if (ok)
        m_lastWritten = record;
    else
        m_lastWritten.reset();
    return ok;
}

void FrameLogFiles::flush()
{
    if (m_runCount == 0)
        return;
    FrameLogRecord run = m_runLast;
    run.count = m_runCount;
    // The count is zeroed before writing, so a failed write drops the run instead of retrying it.
    m_runCount = 0;
    writeLine(run);
}

bool FrameLogFiles::writeLine(const FrameLogRecord& record)
{
    const std::string line = formatFrameLogLine(record) + '\n';
    // The cap counts the line about to be written, so the file never grows past dailyCap.
    if (m_bytesToday + line.size() > m_limits.dailyCap) {
        stopped(kStopCap, "The frame log of " + m_lastDate + " reached its limit of " +
                              mebibytes(m_limits.dailyCap) + "; no more frames are logged today.");
        return false;
    }
    // Free space is asked before every line, so a disk that fills during the day stops the log at
    // once.
    if (m_freeSpace(m_folder) < m_limits.freeSpaceReserve) {
        stopped(kStopSpace, "Less than " + mebibytes(m_limits.freeSpaceReserve) +
                                " is free beside the meet file; the frame log stops so that "
                                "scores can still be stored.");
        return false;
    }
    const std::string path = pathFor(m_lastDate);
    std::error_code ec;
    const bool fresh = !std::filesystem::exists(path, ec);
    std::ofstream f(path, std::ios::out | std::ios::app | std::ios::binary);
    if (fresh && f.is_open()) {
        // Swimmers' names pass the link: the log is the user's alone.
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::perm_options::replace, ec);
    }
    if (f.is_open()) {
        f << line;
        f.flush();
    }
    if (!f.is_open() || !f.good()) {
        stopped(kStopWrite, "The frame log " + path + " cannot be written.");
        return false;
    }
    m_bytesToday += line.size();
    m_stopsSaid &= ~kStopWrite;
    return true;
}

void FrameLogFiles::stopped(int reason, const std::string& text)
{
    // Each reason bit is reported once until it is cleared: the cap at a new day, the write
    // failure after a good write.
    if (m_stopsSaid & reason)
        return;
    m_stopsSaid |= reason;
    if (m_stopListener)
        m_stopListener(text);
}

std::vector<std::string> FrameLogFiles::files() const
{
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(m_folder, ec)) {
        const std::string name = e.path().filename().string();
        // "Frames-YYYY-MM-DD.log": names sort by date.
        if (name.size() == 21 && name.rfind("Frames-", 0) == 0 && name.compare(17, 4, ".log") == 0)
            out.push_back(e.path().string());
    }
    // All paths share the folder, so sorting the full paths sorts by the date in the name.
    std::sort(out.begin(), out.end());
    return out;
}

void FrameLogFiles::prune()
{
    // By age against the day being written: today's file and any dated later stay.
    const std::optional<long> today = dayNumber(m_lastDate);
    if (!today)
        return;
    std::error_code ec;
    for (const std::string& path : files()) {
        const std::string name = std::filesystem::path(path).filename().string();
        // Bytes 7 to 16 of the name are its date; a file whose date does not parse is kept.
        const std::optional<long> day = dayNumber(std::string_view(name).substr(7, 10));
        // With keepDays 30 and today's number N, the file of day N - 30 is removed and that of day
        // N - 29 stays.
        if (day && *day <= *today - m_keepDays)
            std::filesystem::remove(path, ec);
    }
}

} // namespace consolelink
