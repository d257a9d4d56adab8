#pragma once
// The frame log: every frame in and out with a monotonic time stamp and its direction, one text
// line per frame, so a meet's traffic can be read, shown in the monitor and replayed.
// Line: "<milliseconds since an arbitrary start, 3 decimals>\t<wall time>\t<in|out>\t<bytes>".

#include <cstddef>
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
};

std::string formatFrameLogLine(const FrameLogRecord& record); // without the line end
std::optional<FrameLogRecord> parseFrameLogLine(std::string_view line);

// Inbound frames of a log text in order, with their time stamps; lines that do not parse are
// skipped.
std::vector<FrameLogRecord> inboundFrames(std::string_view logText);

// One file per day in `folder`: "Frames-YYYY-MM-DD.log". Keeps the newest `keepDays` files.
class FrameLogFiles
{
public:
    static constexpr int kDefaultKeepDays = 30;

    FrameLogFiles(std::string folder, int keepDays = kDefaultKeepDays);

    static std::string fileName(std::string_view date); // date "YYYY-MM-DD"
    std::string pathFor(std::string_view date) const;
    // Appends one line to the day's file; on the first line of a new day, older files beyond
    // the kept count are removed. False when the file cannot be written (the link goes on).
    bool append(std::string_view date, const FrameLogRecord& record);
    // The log files in the folder, oldest first.
    std::vector<std::string> files() const;

private:
    void prune();

    std::string m_folder;
    int m_keepDays;
    std::string m_lastDate;
};

} // namespace consolelink
