// Live results at the desk, on an event of 1,000 entries per routine in a real SQLite file:
// Accept with 0 and with 200 push-channel clients connected (same run; the pages are rebuilt after
// Accept returns, measured apart), and standings pages served per second.
#include "BenchMeet.h"
#include "app/CSorvDlg.h"
#include "app/StationRoot.h"
#include "data/EventTable.h"
#include "data/Schema.h"
#include "platform/prompts/Prompts.h"
#include "platform/velado/CVelADOConnection.h"
#include "web/LiveResultsFeature.h"

#include <QApplication>
#include <QTcpSocket>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kRows = 1000;

class Meet
{
public:
    Meet()
    {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_folder.path()));
        CVelADOConnection c;
        if (!c.ConnectMSAccess(path(), 0, "") || !data::ensureSchema(c))
            std::abort();
        tagEventSetup s;
        s.title = "Bench";
        s.eventType = kDuet;
        s.techPct = s.freePct = 50;
        s.tech.judges = s.free.judges = 5;
        s.tech.panels = s.free.panels = 2;
        if (!data::createEvent(c, s, m_eventId) || !data::activateEvent(c, m_eventId, kTechRoutine))
            std::abort();
        bench::addTeams(c, 40);
        bench::EntryShape shape;
        shape.eventId = m_eventId;
        shape.rows = kRows;
        shape.scoredUpTo = kRows - 1;
        shape.judgesMarked = 5;
        shape.ageGroup = "";
        bench::addEntries(c, shape);
    }
    std::string path() const { return m_folder.path() + "/Sorv.db"; }
    int eventId() const { return m_eventId; }

private:
    bench::TempFolder m_folder;
    int m_eventId = -1;
};

// The window over the meet with live results served on 127.0.0.1.
struct Desk
{
    explicit Desk(const Meet& meet) : window(meet.path())
    {
        web::ServerOptions o;
        o.address = "127.0.0.1";
        o.port = 0;
        o.connectionsPerAddress = 1000; // every bench client comes from 127.0.0.1
        QString error;
        if (!live().start(o, error))
            std::abort();
    }
    web::LiveResults& live() { return window.root().liveResults()->results(); }
    void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Each Accept stores other marks than the one before, so the pages change every time.
    void prepareAccept()
    {
        StationRoot& c = window.root();
        const bool odd = (++accepts % 2) != 0;
        window.selectDrawEntry(kRows / 2);
        c.scoring().flow().makeCurrent(kRows / 2);
        c.scoring().next();
        for (int panel = 0; panel < 2; ++panel)
            for (int j = 1; j <= 5; ++j)
                c.scoring().markCommitted(panel, j, (panel == 0) == odd ? "75" : "8");
        settle();
    }
    CSorvDlg window;
    int accepts = 0;
};

// `n` pages on the push channel, as a browser's EventSource holds it.
std::vector<std::unique_ptr<QTcpSocket>> streamClients(Desk& desk, int n)
{
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < n; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, desk.live().server().port());
        s->write("GET /api/stream HTTP/1.1\r\nHost: x\r\n\r\n");
        clients.push_back(std::move(s));
    }
    while (desk.live().server().streamClients() < n)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return clients;
}

void BM_AcceptWithWebClients(benchmark::State& state)
{
    Meet meet;
    Desk desk(meet);
    const std::vector<std::unique_ptr<QTcpSocket>> clients =
        streamClients(desk, static_cast<int>(state.range(0)));
    int heard = 0;
    for (auto _ : state) {
        state.PauseTiming();
        desk.prepareAccept();
        state.ResumeTiming();
        if (!desk.window.root().scoring().flow().accept())
            state.SkipWithError("not stored");
        state.PauseTiming();
        desk.settle(); // the rebuild and the notices, outside the measured Accept
        for (const auto& c : clients)
            heard += static_cast<int>(c->readAll().count("event: changed"));
        state.ResumeTiming();
    }
    state.counters["clients"] = desk.live().server().streamClients();
    state.counters["notices"] = heard;
}
BENCHMARK(BM_AcceptWithWebClients)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

// What follows each Accept once it returned: the changed pages rebuilt from the meet and the
// notice sent to 200 clients. Arg 0: the pages in English only; 1: in English and every language
// the station has a translation of (as it serves them), nobody reading the others; 2: as 1, with
// a reader of the event's first page in each language.
void BM_RebuildAfterAccept(benchmark::State& state)
{
    Meet meet;
    Desk desk(meet);
    if (state.range(0) == 0)
        desk.live().setPageLanguages({});
    desk.live().rebuildNow();
    std::vector<std::unique_ptr<QTcpSocket>> clients = streamClients(desk, 200);
    if (state.range(0) == 2) {
        const std::string view = "/api/view/events/" + std::to_string(meet.eventId());
        for (const char* code : {"fr", "es", "it", "de", "ru", "ja", "zh_CN"}) {
            auto s = std::make_unique<QTcpSocket>();
            s->connectToHost(QHostAddress::LocalHost, desk.live().server().port());
            s->write(QByteArray::fromStdString("GET /api/stream?view=" + view + "?lang=" + code +
                                               " HTTP/1.1\r\nHost: x\r\n\r\n"));
            clients.push_back(std::move(s));
        }
        while (desk.live().server().streamClients() < 207)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        desk.live().rebuildNow();
    }
    for (auto _ : state) {
        state.PauseTiming();
        desk.prepareAccept();
        if (!desk.window.root().scoring().flow().accept())
            state.SkipWithError("not stored");
        state.ResumeTiming();
        desk.live().rebuildNow();
    }
}
BENCHMARK(BM_RebuildAfterAccept)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// GET of the standings page of the 1,000-entry event over one keep-alive connection, served on
// the server's own thread.
void BM_StandingsRequests(benchmark::State& state)
{
    Meet meet;
    Desk desk(meet);
    desk.settle();
    const QByteArray path =
        state.range(0) == 0 ? QByteArray("/events/") : QByteArray("/api/events/");
    const QByteArray request =
        "GET " + path + QByteArray::number(meet.eventId()) + " HTTP/1.1\r\nHost: x\r\n\r\n";
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, desk.live().server().port());
    if (!client.waitForConnected(2000))
        state.SkipWithError("no connection");
    QByteArray buffer;
    qint64 bytes = 0;
    for (auto _ : state) {
        client.write(request);
        // One whole response: head, then Content-Length bytes.
        qint64 need = -1;
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            buffer += client.readAll();
            if (need < 0) {
                const int end = buffer.indexOf("\r\n\r\n");
                if (end >= 0) {
                    const int at = buffer.indexOf("Content-Length: ");
                    need = end + 4 +
                           buffer.mid(at + 16, buffer.indexOf("\r\n", at) - at - 16).toLongLong();
                }
            }
            if (need >= 0 && buffer.size() >= need)
                break;
            if (client.state() != QAbstractSocket::ConnectedState) {
                state.SkipWithError("connection closed");
                return;
            }
        }
        if (!buffer.startsWith("HTTP/1.1 200"))
            state.SkipWithError("not served");
        bytes += need;
        buffer.remove(0, static_cast<int>(need));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_StandingsRequests)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The live settings of this run only: a station's own choice never starts a server here.
    bench::TempFolder settings;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.path()));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Prompts::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
