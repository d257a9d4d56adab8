#pragma once
// The frame log: every frame in and out with a monotonic time stamp and its direction, one text
// line per frame, so a meet's traffic can be read, shown in the monitor and replayed.
// Line: "<milliseconds since an arbitrary start, 3 decimals>\t<wall time>\t<in|out>\t<bytes>",
// then optional fields "discarded=<reason>" (the station dropped the frame) and "count=<n>" (the
// line stands for a run of n frames, the last of them shown).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace consolelink {

enum class FrameDirection
{
    In,
    Out
};

// Control bytes by name (<SOH>, <STX>, <EOT>, <NUL>), other bytes below 0x20 or from 0x7F as
// <xHH>, "<" as <LT>; printable ASCII as itself: "<SOH>0003040000<STX>B9<EOT>".
std::string readableBytes(std::string_view bytes);
// The inverse; empty when the text is not something readableBytes wrote.
std::optional<std::string> bytesFromReadable(std::string_view text);

struct FrameLogRecord
{
    double monotonicMs = 0.0;
    std::string wallTime; // "HH:MM:SS.mmm", for the reader only
    FrameDirection direction = FrameDirection::In;
    std::string frame; // the raw bytes
    // Order of the frame in its session, from 1; 0 when read back from a log. Not written.
    unsigned long long sequence = 0;
    // Why the station dropped this frame unread; empty when it was taken.
    std::string discarded;
    // Frames this line stands for (a collapsed run); 1 for a single frame.
    unsigned long long count = 1;
};

std::string formatFrameLogLine(const FrameLogRecord& record); // without the line end
std::optional<FrameLogRecord> parseFrameLogLine(std::string_view line);

// Inbound frames of a log text in order, with their time stamps; lines that do not parse are
// skipped.
std::vector<FrameLogRecord> inboundFrames(std::string_view logText);

// Limits that keep the log from ever filling the disk: the meet file always wins.
struct FrameLogLimits
{
    std::uint64_t dailyCap = 64ull << 20;          // bytes per day's file
    std::uint64_t freeSpaceReserve = 256ull << 20; // no write while less is free
};

// Days since 1970-01-01 of "YYYY-MM-DD"; empty when it is not such a date.
std::optional<long> dayNumber(std::string_view date);

// One file per day in `folder`: "Frames-YYYY-MM-DD.log", created private to the user. Files older
// than `keepDays` days before the day being written are removed (today's never, nor a file dated
// later). Runs of identical frames, and runs of discarded frames, one direction each, are
// collapsed into their first line and one line with the count. Not thread-safe.
class FrameLogFiles
{
public:
    static constexpr int kDefaultKeepDays = 30;
    // Free bytes on the file system of a folder; the default asks the file system.
    using FreeSpace = std::function<std::uint64_t(const std::string& folder)>;

    FrameLogFiles(std::string folder, int keepDays = kDefaultKeepDays, FrameLogLimits limits = {},
                  FreeSpace freeSpace = {});
    ~FrameLogFiles();
    FrameLogFiles(const FrameLogFiles&) = delete;
    FrameLogFiles& operator=(const FrameLogFiles&) = delete;

    static std::string fileName(std::string_view date); // date "YYYY-MM-DD"
    std::string pathFor(std::string_view date) const;
    // Logs one frame in the day's file (or counts it into the run in progress); on the first
    // line of a new day, old files are pruned. False when the line could not be written or the
    // log is stopped (daily cap, low free space): the link goes on either way.
    bool append(std::string_view date, const FrameLogRecord& record);
    // Writes the count line of a run in progress.
    void flush();
    // Replaces the limits (and the free-space query when given); from the next line on.
    void setLimits(FrameLogLimits limits, FreeSpace freeSpace = {})
    {
        m_limits = limits;
        if (freeSpace)
            m_freeSpace = std::move(freeSpace);
    }
    // Called once for each stop of the log (daily cap reached, free space under the reserve, a
    // failed write), with a sentence for the operator.
    void setStopListener(std::function<void(const std::string&)> listener)
    {
        m_stopListener = std::move(listener);
    }
    // The log files in the folder, oldest first.
    std::vector<std::string> files() const;

private:
    void prune();
    bool writeLine(const FrameLogRecord& record);
    void stopped(int reason, const std::string& text);

    std::string m_folder;
    int m_keepDays;
    FrameLogLimits m_limits;
    FreeSpace m_freeSpace;
    std::string m_lastDate;
    std::uint64_t m_bytesToday = 0;
    std::optional<FrameLogRecord> m_lastWritten; // the line a run would continue
    FrameLogRecord m_runLast;
    unsigned long long m_runCount = 0;
    int m_stopsSaid = 0; // bits of the stop reasons already said
    std::function<void(const std::string&)> m_stopListener;
};

} // namespace consolelink
