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
#include <zlib.h>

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

// The body of a gzip answer, inflated; empty when it is no gzip.
std::string gunzip(const QByteArray& gz)
{
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK)
        return {};
    std::string out;
    char buf[16384];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
    z.avail_in = static_cast<uInt>(gz.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buf, sizeof buf - z.avail_out);
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string();
}

// One response read whole from a kept connection: its head and its body (by Content-Length).
struct Response
{
    QByteArray head;
    QByteArray body;
    QByteArray header(const QByteArray& name) const
    {
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith(name.toLower() + ":"))
                return line.mid(name.size() + 1).trimmed();
        return {};
    }
};
Response readResponse(QTcpSocket& s, QByteArray& buffer)
{
    Response r;
    waitFor([&] {
        buffer += s.readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return s.state() == QAbstractSocket::UnconnectedState;
        r.head = buffer.left(end + 2);
        const qsizetype length = r.header("Content-Length").toLongLong();
        if (buffer.size() < end + 4 + length)
            return s.state() == QAbstractSocket::UnconnectedState;
        r.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        return true;
    });
    return r;
}

// A standings-like JSON page big enough to be worth compressing.
std::string bigPage(int rows, const char* total)
{
    std::string body = "{\"rows\":[";
    for (int i = 0; i < rows; ++i)
        body += std::string(i ? "," : "") + "{\"rank\":" + std::to_string(i + 1) +
                ",\"name\":\"Swimmer " + std::to_string(i) + "\",\"total\":" + total + "}";
    return body + "]}";
}

struct Revalidation
{
    const char* name;
    const char* headers;  // besides Host
    int status;           // 200 or 304
    bool gzip;            // the body comes gzip
    bool sameTag = false; // If-None-Match carries the tag the first answer gave
};

class Revalidate : public LiveServerTest, public testing::WithParamInterface<Revalidation>
{
};

TEST_P(Revalidate, AnswersWhatTheClientHoldsAndWhatItTakes)
{
    const std::string page = bigPage(300, "81.25");
    server.setPage("/api/events/1", "application/json; charset=utf-8", page);
    auto s = connectClient();
    QByteArray buffer;
    s->write("GET /api/events/1 HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip\r\n\r\n");
    const Response first = readResponse(*s, buffer);
    ASSERT_TRUE(first.head.startsWith("HTTP/1.1 200")) << first.head.toStdString();
    const QByteArray tag = first.header("ETag");
    ASSERT_FALSE(tag.isEmpty());

    QByteArray headers = GetParam().headers;
    if (GetParam().sameTag)
        headers += "If-None-Match: " + tag + "\r\n";
    s->write("GET /api/events/1 HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n");
    const Response r = readResponse(*s, buffer);
    ASSERT_TRUE(r.head.startsWith("HTTP/1.1 " + QByteArray::number(GetParam().status)))
        << r.head.toStdString();
    EXPECT_EQ(r.header("Vary"), "Accept-Encoding");
    EXPECT_FALSE(r.header("ETag").isEmpty());
    EXPECT_TRUE(r.head.contains("X-Frame-Options: DENY"));
    if (GetParam().status == 304) {
        EXPECT_TRUE(r.body.isEmpty());
        EXPECT_EQ(r.header("Content-Encoding"), "");
    } else if (GetParam().gzip) {
        EXPECT_EQ(r.header("Content-Encoding"), "gzip");
        EXPECT_LT(r.body.size(), static_cast<qsizetype>(page.size()) / 4);
        EXPECT_EQ(gunzip(r.body), page);
    } else {
        EXPECT_EQ(r.header("Content-Encoding"), "");
        EXPECT_EQ(r.body.toStdString(), page);
    }
    // The connection serves the next request whatever came before.
    s->write("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(readResponse(*s, buffer).body, "<p>index</p>");
}

INSTANTIATE_TEST_SUITE_P(
    Requests, Revalidate,
    testing::Values(
        Revalidation{"Plain", "", 200, false},
        Revalidation{"Gzip", "Accept-Encoding: gzip\r\n", 200, true},
        Revalidation{"GzipRefused", "Accept-Encoding: gzip;q=0, identity\r\n", 200, false},
        Revalidation{"SameTag", "Accept-Encoding: gzip\r\n", 304, false, true},
        // The gzip form's tag names the same bytes: a client that now takes them plain keeps
        // what it has.
        Revalidation{"SameTagPlain", "", 304, false, true},
        Revalidation{"OtherTag", "If-None-Match: \"0000000000000000\"\r\n", 200, false},
        Revalidation{"GarbageTag", "If-None-Match: \"\x01\xff,,W/\r\n", 200, false},
        Revalidation{"StarTag", "If-None-Match: *\r\n", 304, false},
        Revalidation{"LongGarbageTag",
                     "If-None-Match: \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\", W/\"\r\n",
                     200, false},
        Revalidation{"GarbageEncoding", "Accept-Encoding: ;;q=;,=,\xfe\r\n", 200, false}),
    [](const testing::TestParamInfo<Revalidation>& i) { return std::string(i.param.name); });

TEST_F(LiveServerTest, EnormousHeadersAreRefusedOrReadWithinTheLimit)
{
    server.setPage("/api/events/1", "application/json; charset=utf-8", bigPage(300, "81.25"));
    // An Accept-Encoding near the connection's buffer is read, and gzip found at its end.
    std::string near = "Accept-Encoding: ";
    for (int i = 0; i < 2000; ++i)
        near += "x" + std::to_string(i) + ",";
    near += "gzip\r\n";
    auto s = connectClient();
    QByteArray buffer;
    s->write("GET /api/events/1 HTTP/1.1\r\nHost: x\r\n" + QByteArray::fromStdString(near) +
             "\r\n");
    const Response r = readResponse(*s, buffer);
    EXPECT_TRUE(r.head.startsWith("HTTP/1.1 200")) << r.head.left(200).toStdString();
    EXPECT_EQ(r.header("Content-Encoding"), "gzip");
    // Beyond the buffer: refused and closed, and the station serves the next client.
    const QByteArray huge =
        "GET /api/events/1 HTTP/1.1\r\nHost: x\r\nIf-None-Match: " + QByteArray(64 * 1024, 'a') +
        "\r\n\r\n";
    const QByteArray refused = exchange(huge);
    EXPECT_TRUE(statusLine(refused).startsWith("HTTP/1.1 431"))
        << statusLine(refused).toStdString();
    EXPECT_TRUE(
        exchange("GET / HTTP/1.1\r\nHost: x\r\n\r\n", "<p>index</p>").contains("<p>index</p>"));
}

TEST_F(LiveServerTest, SlowReaderOfACompressedPageGetsItWholeAndHoldsNobodyUp)
{
    const std::string page = bigPage(20000, "81.25");
    server.setPage("/api/events/1", "application/json; charset=utf-8", page);
    // The slow reader asks and reads nothing for a while.
    auto slow = connectClient();
    slow->setReadBufferSize(512);
    slow->write("GET /api/events/1 HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip\r\n\r\n");
    ASSERT_TRUE(slow->waitForBytesWritten(2000));
    // The first bytes of its answer show the server took the request before the page changes
    // (the request only written could still be waiting for the server's thread).
    ASSERT_TRUE(slow->bytesAvailable() > 0 || slow->waitForReadyRead(10000));
    // Meanwhile the page changes and another client is served the new one.
    const std::string next = bigPage(20000, "82.5");
    server.setPage("/api/events/1", "application/json; charset=utf-8", next);
    auto other = connectClient();
    QByteArray otherBuffer;
    other->write("GET /api/events/1 HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip\r\n\r\n");
    const Response fresh = readResponse(*other, otherBuffer);
    EXPECT_EQ(gunzip(fresh.body), next);
    // The slow reader, reading at last, gets the page as it was when it asked, whole.
    slow->setReadBufferSize(0);
    QByteArray buffer;
    const Response old = readResponse(*slow, buffer);
    EXPECT_EQ(gunzip(old.body), page);
    EXPECT_NE(old.header("ETag"), fresh.header("ETag"));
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
