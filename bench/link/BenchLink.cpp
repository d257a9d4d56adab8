// The station's own work per frame: building the 948-byte "0067" page, cutting received text
// into frames, validating and dispatching. Goal: under 50 us for one 948-byte frame, against
// about 247 ms on the wire at 38,400 baud.

#include "link/ConsoleFrameDispatch.h"
#include "link/Frame.h"
#include "link/FrameSender.h"
#include "link/MessageFrames.h"
#include "link/ReceivePath.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace consolelink;

namespace {

// Always reports itself open and accepts every frame without sending it anywhere, so FrameSender's
// writes cost only building the frame and handing it over; DoNotOptimize keeps the frame's bytes
// from being optimised away.
class NullPort : public LinkPort
{
public:
    bool isOpen() const override { return true; }
    bool write(const std::string& frame) override
    {
        benchmark::DoNotOptimize(frame.data());
        return true;
    }
};

// Answers the dispatcher with fixed data (value-initialized status records, two panels) and does
// nothing in its callbacks, so OnConsoleFrame is measured without any station reaction behind it.
class NullHandler : public ConsoleFrameHandler
{
public:
    // Kept as a member so the reference judgeStatusRecords returns stays valid for as long as the
    // handler lives.
    JudgeStatusRecords records{};
    JudgeStatusRecords& judgeStatusRecords() override { return records; }
    int routinePanels() const override { return 2; }
    void judgeStatusChanged() override {}
    void setConsoleMark(int, int, const std::string& text) override
    {
        benchmark::DoNotOptimize(text.data());
    }
    void recomputePanels() override {}
    void compareConsoleSettings(const ConsoleSettings&) override {}
};

// The order of the members matters: members are constructed in declaration order, so port, wait
// and state exist before sender takes them by reference, and sender exists before writers.
struct Link
{
    NullPort port;
    BlockingAckWait wait;
    LinkState state;
    FrameSender sender{port, wait, state};
    ConsoleWriters writers{sender};
};

// Twelve rows with draw numbers 1 to 12 and affiliations cycling through ids 0 to 3; technical
// rises by 0.1 per row, so row 3 has 40.3.
ScoreboardInput scoreboardInput()
{
    ScoreboardInput in;
    in.setup.title = "Provincial Championships 2024 \xE2\x80\x93 Senior";
    in.setup.eventType = kTeam;
    in.setup.figuresPct = 50;
    in.setup.techPct = 25;
    in.setup.freePct = 25;
    in.routineState = kFreeRoutine;
    for (int i = 0; i < 12; ++i) {
        tagDRAWREC r;
        r.drawNumber = i + 1;
        r.firstName = "Swimmer" + std::to_string(i);
        r.lastName = "M\xC3\xBCller-Castellanos";
        r.affilId = i % 4;
        r.ageGroup = "13-15";
        r.technical = 40 + i * 0.1;
        r.artistic = 41;
        r.figures = 60;
        in.routineRows.push_back(r);
        // The seventh value falls by 1 per row, from 21.25 for row 0 to 10.25 for row 11.
        in.ranks.push_back({r.firstName, r.lastName, r.ageGroup, r.affilId, 30, 20.5, 21.25 - i, 0,
                            0, r.drawNumber});
        in.affiliations.push_back({i,
                                   "Synchro Club " + std::to_string(i) +
                                       " of Qu\xC3\xA9"
                                       "bec",
                                   "SC"});
    }
    // The entry and both of its routine rows copy row 3 (draw number 4), and the next entry is row
    // 4.
    in.entry = in.routineRows[3];
    in.entryRows = {{in.routineRows[3], kTechRoutine}, {in.routineRows[3], kFreeRoutine}};
    in.entryPlace = 4;
    in.next = in.routineRows[4];
    in.nextPlace = 5;
    // Every mark of every panel is set, so no box is empty when the frame is built.
    for (auto& panel : in.boxes.marks) {
        for (auto& mark : panel) {
            mark = "8.5";
        }
    }
    in.boxes.results = {"42.500", "41.000"};
    in.settings.nameDisplay = 1;
    return in;
}

void BM_Build0067Frame(benchmark::State& state)
{
    const ScoreboardInput in = scoreboardInput();
    for (auto _ : state) {
        std::string frame = scoreboardFrame(23, in);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_Build0067Frame);

// Reuses the scoreboard input's entry, mark boxes and affiliations and adds a penalty total of
// 1.5.
void BM_Build0065Frame(benchmark::State& state)
{
    const ScoreboardInput sb = scoreboardInput();
    EventToScoreInput in;
    in.entry = sb.entry;
    in.boxes = sb.boxes;
    in.penaltyTotal = 1.5;
    in.affiliations = sb.affiliations;
    for (auto _ : state) {
        std::string frame = eventToScoreFrame(5, in);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_Build0065Frame);

// Received 948-byte frames delivered in chunks of the given size.
void BM_ReceivePath(benchmark::State& state)
{
    Link link;
    std::size_t frames = 0;
    ReceivePath receive(link.state, link.writers, [&frames](std::string f) {
        benchmark::DoNotOptimize(f.data());
        ++frames;
    });
    std::string stream;
    // The 64 copies of the 948-byte frame make 60,672 bytes; at Arg 4096 that is 14 full chunks
    // and a last one of 3,328 bytes.
    const std::string frame = scoreboardFrame(23, scoreboardInput());
    for (int i = 0; i < 64; ++i) {
        stream += frame;
    }
    const std::size_t chunk = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            // The std::min cuts the last delivery short, so no read runs past the end of the
            // stream.
            receive.OnLinkData(stream.data() + at, std::min(chunk, stream.size() - at));
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    // kAvgIterations divides the count by the iterations, so the counter shows 64 when every frame
    // in the stream is cut out and handed on.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReceivePath)->Arg(16)->Arg(64)->Arg(948)->Arg(4096);

// Dispatches a frame that is already whole, so the time covers validation and dispatch without the
// receive path.
void BM_OnConsoleFrame948(benchmark::State& state)
{
    Link link;
    NullHandler handler;
    ConsoleFrameDispatch dispatch(link.writers, link.state, handler);
    const std::string frame = scoreboardFrame(23, scoreboardInput());
    for (auto _ : state) {
        benchmark::DoNotOptimize(dispatch.OnConsoleFrame(frame));
    }
}
BENCHMARK(BM_OnConsoleFrame948);

// Everything the station does for one 948-byte frame: build and write it, take it back in
// through the receive path in 64-byte deliveries, validate and dispatch it.
void BM_StationWorkPerFrame(benchmark::State& state)
{
    Link link;
    NullHandler handler;
    ConsoleFrameDispatch dispatch(link.writers, link.state, handler);
    std::string received;
    // The receive path hands each frame it cuts to this callback, which keeps it in received for
    // the dispatch below.
    ReceivePath receive(link.state, link.writers,
                        [&received](std::string f) { received = std::move(f); });
    const ScoreboardInput in = scoreboardInput();
    for (auto _ : state) {
        // The packet goes out through FrameSender to NullPort, which keeps nothing, so the inbound
        // bytes are built again by scoreboardFrame.
        link.writers.WriteScoreboardPacket(23, in);
        const std::string frame = scoreboardFrame(23, in);
        // The 948 bytes arrive as 14 deliveries of 64 bytes and a last one of 52.
        for (std::size_t at = 0; at < frame.size(); at += 64) {
            receive.OnLinkData(frame.data() + at, std::min<std::size_t>(64, frame.size() - at));
        }
        benchmark::DoNotOptimize(dispatch.OnConsoleFrame(received));
    }
}
BENCHMARK(BM_StationWorkPerFrame);

} // namespace
