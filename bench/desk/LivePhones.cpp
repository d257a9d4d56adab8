/*
 * Runs simulated phones on a background thread, each holding two loopback connections: a push
 * channel read as a chunked event stream and a fetch connection for page and view requests. The
 * constructor starts the thread and waits until every phone has its push channel's head, counted
 * in m_ready. After that, the thread polls all sockets every 20 ms, turns chunk payloads into
 * event blocks and answers each event through onEvent, which may start a fetch. Only the atomics
 * cross threads: bytes, fetches, in-flight count and last activity time are written here and read
 * by the wait methods and accessors.
 */
#include "LivePhones.h"

#include "DeskDriver.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace desk {

namespace {

// Aborts on any socket or connect failure. Disables Nagle so short requests leave at once, then
// sets the socket non-blocking for the poll loop.
int connectTo(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        std::abort();
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
        std::abort();
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
}

// Retries on EAGAIN and EINTR by spinning until every byte is sent. MSG_NOSIGNAL turns a closed
// peer into an error, which aborts, instead of SIGPIPE.
void sendAll(int fd, const std::string& text)
{
    size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n > 0)
            sent += static_cast<size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            std::abort();
    }
}

// `name` must be lowercase because only the copy of `head` is lowered. The key starts with "\r\n",
// so the status line never matches and neither does a header whose name only ends in `name`.
// Lowering keeps the length, so offsets found in `lower` index `head` as well. A missing header
// gives an empty string, and a value on the last line runs to the end of `head`.
std::string headerValue(const std::string& head, const char* name)
{
    std::string lower = head;
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string key = std::string("\r\n") + name + ":";
    const size_t at = lower.find(key);
    if (at == std::string::npos)
        return {};
    size_t from = at + key.size();
    while (from < head.size() && head[from] == ' ')
        ++from;
    return head.substr(from, head.find("\r\n", from) - from);
}

} // namespace

// One phone: its push channel (a chunked response of events) and its fetch connection.
struct LivePhones::Phone
{
    int stream = -1;
    int fetch = -1;
    std::string view;
    std::string etag;
    // The push channel: the head first, then chunks, then the events inside them.
    std::string streamBuffer;
    bool streamHead = false;
    // Decoded chunk payload that does not yet hold a complete "\n\n"-terminated event block.
    std::string events;
    // The fetch under way: the response read so far, its length once the head is in.
    bool fetching = false;
    // Set when an event asks for a fetch while one is in flight. Any number of such events lead to
    // one extra fetch after the current one completes.
    bool fetchAgain = false;
    std::string fetchBuffer;
    // -1 until the response head is parsed, then the total byte count of head plus body.
    long long fetchNeed = -1;
};

LivePhones::LivePhones(std::uint16_t port, int count, std::string pagePath)
    : m_port(port), m_count(count), m_page(std::move(pagePath))
{
    m_thread = std::thread([this] { run(); });
    const double until = wallMs() + 60000;
    // Thirty seconds of no progress on the ready count is taken as a hung server and aborts.
    while (m_ready.load() < m_count) {
        if (wallMs() > until)
            std::abort();
        drain();
        ::usleep(1000);
    }
}

LivePhones::~LivePhones()
{
    m_stop = true;
    m_thread.join();
}

void LivePhones::waitQuiet()
{
    // A ten-minute cap. Quiet means no fetch in flight and 250 ms since the last byte.
    const double until = wallMs() + 600000;
    for (;;) {
        drain();
        if (m_busy.load() == 0 && wallMs() - m_lastActivity.load() > 250)
            return;
        if (wallMs() > until)
            std::abort();
        ::usleep(1000);
    }
}

void LivePhones::waitFirstBytes(double ms)
{
    const double until = wallMs() + ms;
    while (m_bytes.load() == 0 && wallMs() < until) {
        drain();
        ::usleep(1000);
    }
}

void LivePhones::run()
{
    // The phones live only on this thread, so their buffers need no locking.
    std::vector<Phone> phones(static_cast<size_t>(m_count));
    // Each loads its page (the first load is not counted), finds the view its script watches,
    // then opens its push channel.
    for (Phone& p : phones) {
        p.fetch = connectTo(m_port);
        ::fcntl(p.fetch, F_SETFL, ::fcntl(p.fetch, F_GETFL) & ~O_NONBLOCK);
        sendAll(p.fetch, "GET " + m_page + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        std::string page;
        long long need = -1;
        char buf[65536];
        // Loops until the length is known and reached. For example, a head ending at offset 96
        // with Content-Length 2000 needs 96 + 4 + 2000 = 2100 bytes.
        while (need < 0 || static_cast<long long>(page.size()) < need) {
            const ssize_t n = ::recv(p.fetch, buf, sizeof buf, 0);
            if (n <= 0)
                std::abort();
            page.append(buf, static_cast<size_t>(n));
            const size_t end = page.find("\r\n\r\n");
            if (need < 0 && end != std::string::npos)
                need = static_cast<long long>(end + 4) +
                       std::atoll(headerValue(page.substr(0, end + 2), "content-length").c_str());
        }
        const size_t at = page.find("data-view=\"");
        if (at == std::string::npos)
            std::abort();
        // 11 is the length of `data-view="`; the view runs to the next quote.
        const size_t from = at + 11;
        p.view = page.substr(from, page.find('"', from) - from);
        ::fcntl(p.fetch, F_SETFL, ::fcntl(p.fetch, F_GETFL) | O_NONBLOCK);
        p.stream = connectTo(m_port);
        sendAll(p.stream, "GET /api/stream?view=" + p.view +
                              " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/event-stream\r\n\r\n");
    }
    // Each fetch started raises m_busy, and the completion handler lowers it, which waitQuiet
    // depends on. The stored ETag is sent as If-None-Match once one is known.
    const auto startFetch = [&](Phone& p) {
        if (p.fetching) {
            p.fetchAgain = true;
            return;
        }
        p.fetching = true;
        ++m_busy;
        ++m_fetches;
        std::string request =
            "GET " + p.view + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Encoding: gzip, deflate\r\n";
        if (!p.etag.empty())
            request += "If-None-Match: " + p.etag + "\r\n";
        sendAll(p.fetch, request + "\r\n");
    };
    // A "rows" event's "from" and "to" validators.
    const auto field = [](const std::string& data, const char* name) {
        // "from":"\"0123456789abcdef\"": the tag is a JSON string holding quotes.
        const std::string key = std::string("\"") + name + "\":\"\\\"";
        const size_t at = data.find(key);
        if (at == std::string::npos)
            return std::string();
        const size_t from = at + key.size();
        const size_t end = data.find("\\\"", from);
        return end == std::string::npos ? std::string()
                                        : "\"" + data.substr(from, end - from) + "\"";
    };
    // A "changed" event counts only when the phone's view appears in its data as a quoted string.
    // "reset" always fetches, and any other event type is ignored.
    const auto onEvent = [&](Phone& p, const std::string& type, const std::string& data) {
        if (type == "changed" && data.find("\"" + p.view + "\"") != std::string::npos)
            startFetch(p);
        else if (type == "reset")
            startFetch(p);
        else if (type == "rows") {
            // The steps apply only onto the view the phone holds; else it fetches the view.
            if (!p.fetching && !p.etag.empty() && field(data, "from") == p.etag)
                p.etag = field(data, "to");
            else
                startFetch(p);
        }
    };
    std::vector<pollfd> fds(phones.size() * 2);
    char buf[65536];
    while (!m_stop.load()) {
        for (size_t i = 0; i < phones.size(); ++i) {
            fds[2 * i] = {phones[i].stream, POLLIN, 0};
            fds[2 * i + 1] = {phones[i].fetch, POLLIN, 0};
        }
        // The 20 ms timeout bounds how long m_stop can go unseen, so the destructor's join returns
        // promptly.
        if (::poll(fds.data(), fds.size(), 20) <= 0)
            continue;
        for (size_t i = 0; i < phones.size(); ++i) {
            Phone& p = phones[i];
            if (fds[2 * i].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(p.stream, buf, sizeof buf, 0);
                if (n > 0) {
                    m_bytes += static_cast<std::uint64_t>(n);
                    m_lastActivity = wallMs();
                    p.streamBuffer.append(buf, static_cast<size_t>(n));
                }
                // The push channel's HTTP head is dropped, and the phone counts as ready only once
                // that head arrives.
                if (!p.streamHead) {
                    const size_t end = p.streamBuffer.find("\r\n\r\n");
                    if (end != std::string::npos) {
                        p.streamHead = true;
                        p.streamBuffer.erase(0, end + 4);
                        // As the page's script does on connecting: its view once, for its tag.
                        startFetch(p);
                        ++m_ready;
                    }
                }
                // Chunks: "<hex>\r\n<bytes>\r\n".
                while (p.streamHead) {
                    const size_t line = p.streamBuffer.find("\r\n");
                    if (line == std::string::npos)
                        break;
                    // strtoul stops at the "\r\n", reading the hex size. For example, "1a\r\n"
                    // plus 26 bytes plus "\r\n" needs 4 + 26 + 2 = 32 buffered bytes, or the loop
                    // waits for more.
                    const size_t size = std::strtoul(p.streamBuffer.c_str(), nullptr, 16);
                    if (p.streamBuffer.size() < line + 2 + size + 2)
                        break;
                    p.events.append(p.streamBuffer, line + 2, size);
                    p.streamBuffer.erase(0, line + 2 + size + 2);
                }
                size_t end;
                while ((end = p.events.find("\n\n")) != std::string::npos) {
                    // Each block keeps its final '\n', so every line inside it ends in '\n' and
                    // eol is always found.
                    const std::string block = p.events.substr(0, end + 1);
                    p.events.erase(0, end + 2);
                    // Server-sent event rules: the type defaults to "message", and several data
                    // lines are joined with no separator.
                    std::string type = "message";
                    std::string data;
                    size_t from = 0;
                    while (from < block.size()) {
                        const size_t eol = block.find('\n', from);
                        const std::string l = block.substr(from, eol - from);
                        if (l.rfind("event: ", 0) == 0)
                            type = l.substr(7);
                        else if (l.rfind("data: ", 0) == 0)
                            data += l.substr(6);
                        from = eol + 1;
                    }
                    onEvent(p, type, data);
                }
            }
            if (fds[2 * i + 1].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(p.fetch, buf, sizeof buf, 0);
                if (n > 0) {
                    m_bytes += static_cast<std::uint64_t>(n);
                    m_lastActivity = wallMs();
                    p.fetchBuffer.append(buf, static_cast<size_t>(n));
                }
                if (p.fetchNeed < 0) {
                    const size_t end = p.fetchBuffer.find("\r\n\r\n");
                    if (end != std::string::npos) {
                        const std::string head = p.fetchBuffer.substr(0, end + 2);
                        std::string etag = headerValue(head, "etag");
                        // Either form of the view's bytes names the same tree.
                        const size_t gz = etag.find("-gz\"");
                        if (gz != std::string::npos)
                            etag.erase(gz, 3);
                        // A response without an ETag, such as a 304, keeps the tag already held.
                        if (!etag.empty())
                            p.etag = etag;
                        // A missing Content-Length parses as 0, so a head-only response completes
                        // as soon as its head is in.
                        p.fetchNeed = static_cast<long long>(end + 4) +
                                      std::atoll(headerValue(head, "content-length").c_str());
                    }
                }
                if (p.fetchNeed >= 0 &&
                    static_cast<long long>(p.fetchBuffer.size()) >= p.fetchNeed) {
                    // Only this response's bytes are removed; any bytes beyond it stay for the
                    // next response.
                    p.fetchBuffer.erase(0, static_cast<size_t>(p.fetchNeed));
                    p.fetchNeed = -1;
                    p.fetching = false;
                    --m_busy;
                    if (p.fetchAgain) {
                        p.fetchAgain = false;
                        startFetch(p);
                    }
                }
            }
        }
    }
    for (Phone& p : phones) {
        ::close(p.stream);
        ::close(p.fetch);
    }
}

} // namespace desk
