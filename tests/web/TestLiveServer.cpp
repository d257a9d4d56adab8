// The live pages' server over real sockets on 127.0.0.1: unknown and escaping paths, methods
// that would change something, requests read two ways, oversized and unfinished requests,
// connections per address, the headers every answer carries, keep-alive, a client that asks
// much and reads nothing, POST rules, and the push channel with its replay.
#include "web/LiveServer.h"

#include "support/WaitFor.h"

#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Resident memory of this process, in bytes.
long residentBytes()
{
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return -1;
    const int n = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return n == 2 ? resident * sysconf(_SC_PAGESIZE) : -1;
}

class LiveServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        web::ServerOptions o;
        o.address = "127.0.0.1";
        o.port = 0;
        o.idleSeconds = 1;
        QString error;
        ASSERT_TRUE(server.listen(o, error)) << error.toStdString();
        server.setPage("/", "text/html; charset=utf-8", "<p>index</p>");
        server.setPage("/events/1", "text/html; charset=utf-8", "<p>event</p>");
    }

    std::unique_ptr<QTcpSocket> connectClient()
    {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, server.port());
        EXPECT_TRUE(s->waitForConnected(2000));
        return s;
    }

    // Sends `request` and reads until the server closes (or `until` shows up).
    QByteArray exchange(const QByteArray& request, const QByteArray& until = {})
    {
        auto s = connectClient();
        s->write(request);
        QByteArray got;
        waitFor([&] {
            got += s->readAll();
            return s->state() == QAbstractSocket::UnconnectedState ||
                   (!until.isEmpty() && got.contains(until));
        });
        got += s->readAll();
        return got;
    }

    static QByteArray statusLine(const QByteArray& response)
    {
        return response.left(response.indexOf("\r\n"));
    }

    web::LiveServer server;
};

struct Status
{
    const char* name;
    const char* request;
    int status;
    bool ours = true; // answered by the station (with its headers), not by the library itself
};

class Answers : public LiveServerTest, public testing::WithParamInterface<Status>
{
};

TEST_P(Answers, WithTheRightStatusAndTheHeadersEveryAnswerCarries)
{
    const QByteArray r = exchange(GetParam().request, "\r\n\r\n");
    EXPECT_TRUE(statusLine(r).startsWith("HTTP/1.1 " + QByteArray::number(GetParam().status)))
        << r.toStdString();
    if (!GetParam().ours)
        return;
    EXPECT_TRUE(r.contains("\r\nContent-Security-Policy: default-src 'self'; frame-ancestors "
                           "'none'\r\n"))
        << r.toStdString();
    EXPECT_TRUE(r.contains("\r\nX-Frame-Options: DENY\r\n"));
    EXPECT_TRUE(r.contains("\r\nX-Content-Type-Options: nosniff\r\n"));
    EXPECT_TRUE(r.contains("\r\nReferrer-Policy: no-referrer\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, Answers,
    testing::Values(
        Status{"Page", "GET /events/1 HTTP/1.1\r\nHost: x\r\n\r\n", 200},
        Status{"Head", "HEAD / HTTP/1.1\r\nHost: x\r\n\r\n", 200},
        Status{"Unknown", "GET /events/2 HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        Status{"Traversal", "GET /../../etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        Status{"EscapedTraversal", "GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n",
               404},
        Status{"TraversalBack", "GET /x/../events/1 HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        Status{"EscapedNul", "GET /events/1%00.html HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        Status{"Post", "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc", 405},
        Status{"Delete", "DELETE /events/1 HTTP/1.1\r\nHost: x\r\n\r\n", 405},
        Status{"GetWithBody", "GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc", 400},
        Status{"NoHost", "GET / HTTP/1.1\r\n\r\n", 400, false},
        Status{"NoHostOld", "GET / HTTP/1.0\r\n\r\n", 400},
        Status{"TwoHosts", "GET / HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n", 400},
        Status{"Garbage", "\x16\x03\x01 hello\r\n\r\n", 400, false}),
    [](const testing::TestParamInfo<Status>& i) { return std::string(i.param.name); });

TEST_F(LiveServerTest, ServesTheBodyAndKeepsTheConnectionForTheNextRequest)
{
    auto s = connectClient();
    QByteArray got;
    s->write("GET / HTTP/1.1\r\nHost: x\r\n\r\nGET /events/1 HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(waitFor([&] {
        got += s->readAll();
        return got.contains("<p>event</p>");
    }));
    EXPECT_TRUE(got.contains("<p>index</p>"));
    EXPECT_EQ(s->state(), QAbstractSocket::ConnectedState);
}

// A client that pipelines requests for a large page and never reads the answers: the station
// sends from the page's own bytes and reads no more requests until an answer has gone, so its
// memory stays where it was; another client is served meanwhile.
TEST_F(LiveServerTest, PipeliningClientThatNeverReadsCostsNoMemory)
{
    server.setPage("/big", "text/plain", std::string(1 << 20, 'x'));
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(fd, 0);
    const int small = 4096;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(server.port());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
    ASSERT_TRUE(waitFor([&] {
        const ssize_t n = ::send(fd, "", 0, MSG_NOSIGNAL);
        return n == 0;
    }));
    const long before = residentBytes();
    QByteArray many;
    for (int i = 0; i < 2000; ++i)
        many += "GET /big HTTP/1.1\r\nHost: x\r\n\r\n";
    // Each pass asks for 2 GB of answers; the client writes until the station stops taking
    // requests (its buffers full) and goes on trying.
    long most = before;
    int refusedInARow = 0;
    std::size_t asked = 0;
    for (int pass = 0; pass < 4000 && refusedInARow < 200; ++pass) {
        const ssize_t n =
            ::send(fd, many.constData(), static_cast<size_t>(many.size()), MSG_NOSIGNAL);
        if (n > 0) {
            asked += static_cast<size_t>(n);
            refusedInARow = 0;
        } else {
            ++refusedInARow;
            QTest::qWait(1);
        }
        most = std::max(most, residentBytes());
    }
    EXPECT_GT(asked, 64u * 1024u); // far more requests than the station reads at once
    EXPECT_LT(most - before, 20L << 20) << "grew by " << (most - before) / 1024 << " KiB";
    EXPECT_TRUE(statusLine(exchange("GET / HTTP/1.1\r\nHost: x\r\n\r\n", "</p>"))
                    .startsWith("HTTP/1.1 200"));
    ::close(fd);
}

TEST_F(LiveServerTest, OversizedRequestIsRefusedAndClosed)
{
    const QByteArray big =
        "GET / HTTP/1.1\r\nHost: x\r\nX-Fill: " + QByteArray(64 * 1024, 'a') + "\r\n\r\n";
    const QByteArray r = exchange(big);
    EXPECT_TRUE(statusLine(r).startsWith("HTTP/1.1 431")) << statusLine(r).toStdString();
}

TEST_F(LiveServerTest, ClientThatNeverFinishesItsHeadIsClosed)
{
    auto s = connectClient();
    s->write("GET / HTTP/1.1\r\nHost: x\r\n");
    ASSERT_TRUE(waitFor([&] { return s->state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_FALSE(s->readAll().contains("200 OK"));
    EXPECT_TRUE(waitFor([&] { return server.openConnections() == 0; }));
}

// Twenty connections per address are served; more are closed unanswered; once some go, others
// are served again.
TEST_F(LiveServerTest, ServesTwentyConnectionsPerAddress)
{
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < 25; ++i)
        clients.push_back(connectClient());
    for (auto& c : clients)
        c->write("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    std::vector<QByteArray> got(clients.size());
    ASSERT_TRUE(waitFor([&] {
        int done = 0;
        for (size_t i = 0; i < clients.size(); ++i) {
            got[i] += clients[i]->readAll();
            done += got[i].contains("<p>index</p>") ||
                    clients[i]->state() == QAbstractSocket::UnconnectedState;
        }
        return done == 25;
    }));
    int served = 0;
    for (const QByteArray& r : got)
        served += statusLine(r).startsWith("HTTP/1.1 200");
    EXPECT_EQ(served, 20);
    clients.clear();
    ASSERT_TRUE(waitFor([&] { return server.openConnections() == 0; }));
    EXPECT_TRUE(statusLine(exchange("GET / HTTP/1.1\r\nHost: x\r\n\r\n", "</p>"))
                    .startsWith("HTTP/1.1 200"));
}

// The push channel: a page hears each change as an event with its number; one that lost its
// connection gets what it missed from its Last-Event-ID, and one that missed too much is told
// to reload.
TEST_F(LiveServerTest, StreamSendsEventsAndReplaysFromTheLastEventId)
{
    auto s = connectClient();
    s->write("GET /api/stream HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray got;
    ASSERT_TRUE(waitFor([&] {
        got += s->readAll();
        return got.contains("retry: ");
    }));
    EXPECT_TRUE(got.contains("Content-Type: text/event-stream"));
    EXPECT_TRUE(got.contains("X-Frame-Options: DENY"));
    ASSERT_TRUE(waitFor([&] { return server.streamClients() == 1; }));
    server.notifyChanged({"/api/view/board"});
    ASSERT_TRUE(waitFor([&] {
        got += s->readAll();
        return got.contains("data: {\"changed\":[\"/api/view/board\"]}");
    }));
    EXPECT_TRUE(got.contains("id: 1\nevent: changed\n"));
    // The stream is no stalled request: it outlives the idle time.
    QTest::qWait(1500);
    EXPECT_EQ(s->state(), QAbstractSocket::ConnectedState);
    s.reset();

    server.notifyChanged({"/api/view/index"});
    server.publish("rows", "{\"event\":3}");
    const QByteArray resumed = exchange(
        "GET /api/stream HTTP/1.1\r\nHost: x\r\nLast-Event-ID: 1\r\n\r\n", "data: {\"event\":3}");
    EXPECT_TRUE(
        resumed.contains("id: 2\nevent: changed\ndata: {\"changed\":[\"/api/view/index\"]}"));
    EXPECT_TRUE(resumed.contains("id: 3\nevent: rows\n"));
    EXPECT_FALSE(resumed.contains("id: 1\n"));
    const QByteArray unknown =
        exchange("GET /api/stream HTTP/1.1\r\nHost: x\r\nLast-Event-ID: 77\r\n\r\n", "reset");
    EXPECT_TRUE(unknown.contains("event: reset\n")) << unknown.toStdString();
    // The clients went; the keep-alive comments find them out.
    ASSERT_TRUE(waitFor([&] {
        server.keepAlive();
        QTest::qWait(5);
        return server.streamClients() == 0;
    }));
}

} // namespace

// POST is let in only on the paths given, with a bounded Content-Length body of JSON from the
// station's own pages; every other path and every other way of sending a body keeps its refusal.
class PostAnswers : public LiveServerTest, public testing::WithParamInterface<Status>
{
protected:
    void SetUp() override
    {
        LiveServerTest::SetUp();
        server.setPostHandler(
            {"/judge/mark"},
            [this](const web::PostRequest& r, const web::PostResponder& respond) {
                seen.push_back(r.path + "|" + r.body + "|" + r.address);
                respond({200, "{\"got\":" + std::to_string(r.body.size()) + "}"});
            },
            16);
    }
    std::vector<std::string> seen;
};

TEST_P(PostAnswers, OnlyOnItsPathsAsJsonFromItsOwnPagesAndWithinTheLimit)
{
    const QByteArray r = exchange(GetParam().request, "}");
    EXPECT_TRUE(statusLine(r).startsWith("HTTP/1.1 " + QByteArray::number(GetParam().status)))
        << r.toStdString();
    if (GetParam().ours)
        EXPECT_TRUE(r.contains("\r\nX-Frame-Options: DENY\r\n"));
    if (GetParam().status == 200) {
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], "/judge/mark|{\"m\":\"7.5\"}|127.0.0.1");
    } else {
        EXPECT_TRUE(seen.empty());
    }
}

#define JSON_POST                                                                                  \
    "POST /judge/mark HTTP/1.1\r\nHost: 127.0.0.1:1\r\nContent-Type: application/json\r\n"

INSTANTIATE_TEST_SUITE_P(
    Requests, PostAnswers,
    testing::Values(
        Status{"Taken", JSON_POST "Content-Length: 11\r\n\r\n{\"m\":\"7.5\"}", 200},
        Status{"OwnOrigin",
               JSON_POST "Origin: http://127.0.0.1:1\r\nContent-Length: 11\r\n\r\n{\"m\":\"7.5\"}",
               200},
        Status{"CrossSiteTextPlain",
               "POST /judge/mark HTTP/1.1\r\nHost: 127.0.0.1:1\r\nContent-Type: text/plain\r\n"
               "Origin: http://evil.example\r\nContent-Length: 11\r\n\r\n{\"m\":\"7.5\"}",
               415},
        Status{"TextPlain",
               "POST /judge/mark HTTP/1.1\r\nHost: x\r\nContent-Type: text/plain\r\n"
               "Content-Length: 11\r\n\r\n{\"m\":\"7.5\"}",
               415},
        Status{"OtherOrigin",
               JSON_POST "Origin: http://evil.example\r\nContent-Length: 11\r\n\r\n{\"m\":\"7.5\"}",
               403},
        Status{"TwoContentLengths",
               JSON_POST "Content-Length: 11\r\nContent-Length: 0\r\n\r\n{\"m\":\"7.5\"}", 400},
        Status{"OtherPath", "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc", 405},
        Status{"TooLarge", JSON_POST "Content-Length: 17\r\n\r\n", 413},
        Status{"HugeLength", JSON_POST "Content-Length: 99999999999\r\n\r\n", 413},
        Status{"NoLength", JSON_POST "\r\n", 400},
        Status{"Chunked", JSON_POST "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 400},
        Status{"Put", "PUT /judge/mark HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc", 405}),
    [](const testing::TestParamInfo<Status>& i) { return std::string(i.param.name); });

TEST_F(PostAnswers, BodyInPiecesIsAnsweredOnceWholeAndTheConnectionServesTheNextRequest)
{
    auto s = connectClient();
    s->write(JSON_POST "Content-Length: 11\r\n\r\n{\"m\":");
    s->flush();
    QTest::qWait(20);
    EXPECT_TRUE(seen.empty());
    s->write("\"7.5\"}GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray got;
    ASSERT_TRUE(waitFor([&] {
        got += s->readAll();
        return got.contains("<p>index</p>");
    }));
    EXPECT_TRUE(got.contains("{\"got\":11}"));
    ASSERT_EQ(seen.size(), 1u);
}

TEST_F(PostAnswers, BodyThatNeverArrivesIsClosedByTheIdleTime)
{
    auto s = connectClient();
    s->write(JSON_POST "Content-Length: 11\r\n\r\n{");
    EXPECT_TRUE(waitFor([&] { return s->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(seen.empty());
}

// A handler may answer later from the window's thread; one that lets its responder go without
// answering answers 503, and the connection never hangs.
TEST_F(LiveServerTest, PostAnsweredLaterOrNeverNeverHangs)
{
    server.setPostHandler({"/later", "/never"},
                          [](const web::PostRequest& r, const web::PostResponder& respond) {
                              // Answered from the window's thread, as the desk answers a mark.
                              if (r.path == "/later")
                                  QMetaObject::invokeMethod(
                                      qApp,
                                      [respond] {
                                          respond({201, "{\"late\":true}"});
                                      },
                                      Qt::QueuedConnection);
                          });
    for (const char* path : {"/later", "/never"}) {
        const QByteArray r =
            exchange(QByteArray("POST ") + path +
                         " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                         "Content-Length: 2\r\n\r\n{}",
                     "}");
        EXPECT_TRUE(statusLine(r).startsWith(std::string(path) == "/later" ? "HTTP/1.1 201"
                                                                           : "HTTP/1.1 503"))
            << r.toStdString();
    }
    // Closing with an answer still to come answers it 503 and stops cleanly.
    QObject desk;
    server.setPostHandler(
        {"/held"}, [&desk](const web::PostRequest&, const web::PostResponder& respond) {
            // Held by the window's thread until the test ends.
            QMetaObject::invokeMethod(
                &desk,
                [&desk, respond] {
                    QTimer::singleShot(60000, &desk, [respond] { respond({200, "{}"}); });
                },
                Qt::QueuedConnection);
        });
    auto s = connectClient();
    s->write("POST /held HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
             "Content-Length: 2\r\n\r\n{}");
    QTest::qWait(50);
    server.close();
    QByteArray got;
    waitFor([&] {
        got += s->readAll();
        return s->state() == QAbstractSocket::UnconnectedState;
    });
    EXPECT_TRUE(statusLine(got).startsWith("HTTP/1.1 503") || got.isEmpty()) << got.toStdString();
}
