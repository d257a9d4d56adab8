#include "link/FrameLog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace consolelink {

namespace {

constexpr const char* kNames[] = {"NUL", "SOH", "STX", "ETX", "EOT"};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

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
    line += readableBytes(r.frame);
    return line;
}

std::optional<FrameLogRecord> parseFrameLogLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::vector<std::string_view> f = splitTabs(line, 4);
    if (f.size() != 4 || f[0].empty())
        return std::nullopt;
    FrameLogRecord r;
    const std::string stamp(f[0]);
    char* end = nullptr;
    r.monotonicMs = std::strtod(stamp.c_str(), &end);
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
        if (r && r->direction == FrameDirection::In)
            out.push_back(std::move(*r));
    }
    return out;
}

FrameLogFiles::FrameLogFiles(std::string folder, int keepDays)
    : m_folder(std::move(folder)), m_keepDays(keepDays < 1 ? 1 : keepDays)
{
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
    std::ofstream f(pathFor(date), std::ios::out | std::ios::app | std::ios::binary);
    if (!f.is_open())
        return false;
    f << formatFrameLogLine(record) << '\n';
    f.flush();
    const bool ok = f.good();
    f.close();
    if (date != m_lastDate) {
        m_lastDate = std::string(date);
        prune();
    }
    return ok;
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
    std::sort(out.begin(), out.end());
    return out;
}

void FrameLogFiles::prune()
{
    std::vector<std::string> all = files();
    if (all.size() <= static_cast<std::size_t>(m_keepDays))
        return;
    std::error_code ec;
    for (std::size_t i = 0; i + m_keepDays < all.size(); ++i)
        std::filesystem::remove(all[i], ec);
}

} // namespace consolelink
