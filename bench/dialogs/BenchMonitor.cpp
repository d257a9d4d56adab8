// The monitor window offscreen and shown: "Show Log" on logs of 200,000 and 1,000,000 lines (the
// newest lines listed and painted), beside reading the file's last megabyte raw; and one frame
// of live traffic while the monitor is open with a full list, beside keeping the same record
// in a capped std::deque.
#include "dialogs/MonitorWindow.h"
#include "link/Frame.h"
#include "link/FrameLog.h"
#include "link/MessageFrames.h"
#include "link/MessageIds.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using consolelink::FrameDirection;
using consolelink::FrameLogRecord;

// A second of a routine, over and over: heartbeat and answer, a console's mark, a typed mark,
// a scoreboard line.
std::vector<FrameLogRecord> traffic()
{
    const auto record = [](FrameDirection d, std::string frame) {
        FrameLogRecord r;
        r.wallTime = "10:00:00.000";
        r.direction = d;
        r.frame = std::move(frame);
        return r;
    };
    return {record(FrameDirection::Out, consolelink::heartbeatFrame()),
            record(FrameDirection::In, consolelink::buildFrame(consolelink::kIdAck, "00", "")),
            record(FrameDirection::In, consolelink::buildFrame("0027", "03", "5 7.5")),
            record(FrameDirection::Out, consolelink::judgesScoreFrame(2, 5, 8.0)),
            record(FrameDirection::Out, consolelink::setJudgesFrame(7))};
}

// Day logs of n lines, written once per run.
const std::string& logOf(int lines)
{
    static QTemporaryDir dir;
    static std::map<int, std::string> paths;
    auto it = paths.find(lines);
    if (it != paths.end())
        return it->second;
    const std::string path = dir.filePath(QStringLiteral("Frames-%1.log").arg(lines)).toStdString();
    std::ofstream f(path, std::ios::binary);
    const std::vector<FrameLogRecord> day = traffic();
    for (int k = 0; k < lines; ++k) {
        FrameLogRecord r = day[static_cast<std::size_t>(k) % day.size()];
        r.monotonicMs = k * 200.0;
        f << consolelink::formatFrameLogLine(r) << '\n';
    }
    return paths.emplace(lines, path).first->second;
}

void BM_ShowLog(benchmark::State& state)
{
    const std::string& path = logOf(static_cast<int>(state.range(0)));
    MonitorWindow monitor;
    monitor.show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (!monitor.showLog(path))
            state.SkipWithError("log not read");
        QApplication::processEvents(); // laid out and painted
    }
    state.counters["rows"] = monitor.frames()->model()->rowCount();
}
BENCHMARK(BM_ShowLog)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Floor: the last megabyte of the same file, raw.
void BM_ReadLastMegabyteRaw(benchmark::State& state)
{
    const std::string& path = logOf(static_cast<int>(state.range(0)));
    std::string bytes(1u << 20, '\0');
    for (auto _ : state) {
        std::ifstream f(path, std::ios::binary);
        f.seekg(-static_cast<std::streamoff>(bytes.size()), std::ios::end);
        f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadLastMegabyteRaw)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One frame with the monitor open, shown and its list full (the oldest row leaves as the new
// one comes). The argument is how many frames come between two turns of the event loop (the
// view laid out and painted): 1 for a quiet link, 50 for a burst.
void BM_MonitorFrame(benchmark::State& state)
{
    const int perTurn = static_cast<int>(state.range(0));
    const std::vector<FrameLogRecord> day = traffic();
    MonitorWindow monitor;
    monitor.show();
    unsigned long long sequence = 0;
    const auto next = [&] {
        FrameLogRecord r = day[sequence % day.size()];
        r.sequence = ++sequence;
        return r;
    };
    for (int k = 0; k < MonitorWindow::kMaxRows; ++k)
        monitor.addFrame(next());
    QApplication::processEvents();
    int sinceTurn = 0;
    for (auto _ : state) {
        monitor.addFrame(next());
        if (++sinceTurn == perTurn) {
            QApplication::processEvents();
            sinceTurn = 0;
        }
    }
    state.counters["rows"] = monitor.frames()->model()->rowCount();
}
BENCHMARK(BM_MonitorFrame)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

// Floor: the same record kept in a std::deque capped at the list's size.
void BM_DequeAppendFloor(benchmark::State& state)
{
    const std::vector<FrameLogRecord> day = traffic();
    std::deque<FrameLogRecord> kept;
    unsigned long long sequence = 0;
    for (auto _ : state) {
        FrameLogRecord r = day[sequence % day.size()];
        r.sequence = ++sequence;
        kept.push_back(std::move(r));
        if (kept.size() > static_cast<std::size_t>(MonitorWindow::kMaxRows))
            kept.pop_front();
        benchmark::DoNotOptimize(kept.back());
    }
}
BENCHMARK(BM_DequeAppendFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
