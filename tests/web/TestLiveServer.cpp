// The live pages' server over real sockets on 127.0.0.1: unknown and escaping paths, methods
// that would change something, oversized and unfinished requests, connections per address, the
// security headers, keep-alive, and the WebSocket notices.
#include "web/LiveServer.h"

#include "support/WaitFor.h"

#include <QTcpSocket>
#include <QWebSocket>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class LiveServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        web::ServerOptions o;
        o.address = QHostAddress::LocalHost;
        o.port = 0;
        o.idleMs = 200;
        o.limits.maxHeadBytes = 4096;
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
};

class Answers : public LiveServerTest, public testing::WithParamInterface<Status>
{
};

TEST_P(Answers, WithTheRightStatusAndTheSecurityHeaders)
{
    const QByteArray r = exchange(GetParam().request, "\r\n\r\n");
    EXPECT_TRUE(statusLine(r).startsWith("HTTP/1.1 " + QByteArray::number(GetParam().status)))
        << r.toStdString();
    EXPECT_TRUE(r.contains("\r\nContent-Security-Policy: default-src 'self'\r\n"));
    EXPECT_TRUE(r.contains("\r\nX-Content-Type-Options: nosniff\r\n"));
    EXPECT_TRUE(r.contains("\r\nReferrer-Policy: no-referrer\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, Answers,
    testing::Values(Status{"Page", "GET /events/1 HTTP/1.1\r\nHost: x\r\n\r\n", 200},
                    Status{"Head", "HEAD / HTTP/1.1\r\nHost: x\r\n\r\n", 200},
                    Status{"Unknown", "GET /events/2 HTTP/1.1\r\n\r\n", 404},
                    Status{"Traversal", "GET /../../etc/passwd HTTP/1.1\r\n\r\n", 404},
                    Status{"EscapedTraversal", "GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\n\r\n",
                           404},
                    Status{"TraversalBack", "GET /x/../events/1 HTTP/1.1\r\n\r\n", 404},
                    Status{"Post", "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", 405},
                    Status{"Delete", "DELETE /events/1 HTTP/1.1\r\n\r\n", 405},
                    Status{"GetWithBody", "GET / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", 400},
                    Status{"Garbage", "\x16\x03\x01 hello\r\n\r\n", 400}),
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

TEST_F(LiveServerTest, ClientThatDoesNotReadGetsNoMoreAnswersPiledUp)
{
    server.setPage("/big", "text/plain", std::string(512 * 1024, 'x'));
    auto s = connectClient();
    s->setReadBufferSize(1024); // the client takes (almost) nothing from the network
    QByteArray many;
    for (int i = 0; i < 60; ++i)
        many += "GET /big HTTP/1.1\r\nHost: x\r\n\r\n";
    s->write(many);
    s->flush();
    // 30 MB asked for; the station holds at most one answer beyond its limit of 1 MB.
    qint64 most = 0;
    for (int i = 0; i < 30; ++i) {
        QTest::qWait(5);
        most = std::max(most, server.unsentBytes());
    }
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 1024 * 1024 + 600 * 1024);
}

TEST_F(LiveServerTest, OversizedRequestIsRefusedAndClosed)
{
    const QByteArray big = "GET / HTTP/1.1\r\nX-Fill: " + QByteArray(64 * 1024, 'a') + "\r\n\r\n";
    const QByteArray r = exchange(big);
    EXPECT_TRUE(statusLine(r).startsWith("HTTP/1.1 431")) << statusLine(r).toStdString();
}

TEST_F(LiveServerTest, ClientThatNeverFinishesItsHeadIsClosed)
{
    auto s = connectClient();
    s->write("GET / HTTP/1.1\r\nHost: x\r\n");
    // Keeps trickling bytes, never the blank line: the idle time still runs out.
    ASSERT_TRUE(waitFor(
        [&] {
            if (s->state() == QAbstractSocket::ConnectedState)
                s->write("X");
            QTest::qWait(20);
            return s->state() == QAbstractSocket::UnconnectedState;
        },
        3000));
    EXPECT_FALSE(s->readAll().contains("200 OK"));
    EXPECT_TRUE(waitFor([&] { return server.openConnections() == 0; }));
}

TEST_F(LiveServerTest, ServesTwentyConnectionsPerAddress)
{
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < 25; ++i)
        clients.push_back(connectClient());
    // Every client asks; each connection's answer is read whole before counting.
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
    int refused = 0;
    for (const QByteArray& r : got) {
        served += statusLine(r).startsWith("HTTP/1.1 200");
        refused += statusLine(r).startsWith("HTTP/1.1 503");
    }
    EXPECT_EQ(served, 20);
    EXPECT_EQ(refused, 5);
    // Once some go, others are served again.
    clients.resize(10);
    ASSERT_TRUE(waitFor([&] { return server.openConnections() == 10; }));
    EXPECT_TRUE(statusLine(exchange("GET / HTTP/1.1\r\n\r\n", "</p>")).startsWith("HTTP/1.1 200"));
}

TEST_F(LiveServerTest, WebSocketClientsHearWhatChangedAndCountAgainstTheirAddress)
{
    QWebSocket ws;
    QStringList heard;
    QObject::connect(&ws, &QWebSocket::textMessageReceived, [&](const QString& m) { heard << m; });
    ws.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(server.port())));
    ASSERT_TRUE(waitFor([&] { return server.webSocketClients() == 1; }));
    // A plain GET of /ws without the upgrade is no page.
    EXPECT_TRUE(
        statusLine(exchange("GET /ws HTTP/1.1\r\n\r\n", "\r\n\r\n")).startsWith("HTTP/1.1 404"));
    server.notifyChanged({"/api/view/board"});
    ASSERT_TRUE(waitFor([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard.front(), QStringLiteral("{\"changed\":[\"/api/view/board\"]}"));
    // The WebSocket keeps its slot past the idle time: it is not a stalled request.
    QTest::qWait(400);
    EXPECT_EQ(ws.state(), QAbstractSocket::ConnectedState);
    ws.close();
    ASSERT_TRUE(waitFor([&] { return server.webSocketClients() == 0; }));
}

} // namespace

// POST is let in only on the paths given, with a bounded Content-Length body; every other path
// and every other way of sending a body keeps its old answer.
class PostAnswers : public LiveServerTest, public testing::WithParamInterface<Status>
{
protected:
    void SetUp() override
    {
        LiveServerTest::SetUp();
        server.setPostHandler(
            {"/judge/mark"},
            [this](const std::string& path, const web::RequestHead&, const std::string& body,
                   const std::string& address) {
                seen.push_back(path + "|" + body + "|" + address);
                return web::PostReply{200, "{\"got\":" + std::to_string(body.size()) + "}"};
            },
            16);
    }
    std::vector<std::string> seen;
};

TEST_P(PostAnswers, OnlyOnItsPathsAndWithinTheLimit)
{
    const QByteArray r = exchange(GetParam().request, "}");
    EXPECT_TRUE(statusLine(r).startsWith("HTTP/1.1 " + QByteArray::number(GetParam().status)))
        << r.toStdString();
    EXPECT_TRUE(r.contains("\r\nContent-Security-Policy: default-src 'self'\r\n"));
    if (GetParam().status == 200) {
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], "/judge/mark|{\"m\":\"7.5\"}|127.0.0.1");
    } else {
        EXPECT_TRUE(seen.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PostAnswers,
    testing::Values(
        Status{"Taken", "POST /judge/mark HTTP/1.1\r\nContent-Length: 11\r\n\r\n{\"m\":\"7.5\"}",
               200},
        Status{"OtherPath", "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", 405},
        Status{"TooLarge", "POST /judge/mark HTTP/1.1\r\nContent-Length: 17\r\n\r\n", 413},
        Status{"HugeLength", "POST /judge/mark HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n",
               413},
        Status{"NoLength", "POST /judge/mark HTTP/1.1\r\n\r\n", 400},
        Status{"SignedLength", "POST /judge/mark HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        Status{
            "Chunked",
            "POST /judge/mark HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
            400},
        Status{"Put", "PUT /judge/mark HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", 405}),
    [](const testing::TestParamInfo<Status>& i) { return std::string(i.param.name); });

TEST_F(PostAnswers, BodyInPiecesIsAnsweredOnceWholeAndTheConnectionServesTheNextRequest)
{
    auto s = connectClient();
    s->write("POST /judge/mark HTTP/1.1\r\nContent-Length: 11\r\n\r\n{\"m\":");
    s->flush();
    QTest::qWait(20);
    EXPECT_TRUE(seen.empty());
    s->write("\"7.5\"}GET / HTTP/1.1\r\n\r\n");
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
    s->write("POST /judge/mark HTTP/1.1\r\nContent-Length: 11\r\n\r\n{");
    EXPECT_TRUE(waitFor([&] { return s->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(seen.empty());
}
