#include "web/LiveServer.h"

#include "i18n/Languages.h"
#include "i18n/PageLanguage.h"
#include "platform/FileLimit.h"
#include "web/Gzip.h"
#include "web/HttpRules.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <map>
#include <microhttpd.h>
#include <mutex>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <set>
#include <shared_mutex>
#include <sys/socket.h>
#include <unordered_map>

namespace web {

namespace {

// A page's bytes, with its validator and its gzip form made on the server's thread at the first
// request that needs them (never on the window's, which only hands the page over).
struct Page
{
    std::string type;
    std::string language; // a translated page's language code; empty for English
    // Made on the server's thread at the first request that needs the bytes, when the page was
    // handed over as a maker (a page nobody may ever ask for costs its builder nothing).
    std::function<std::string()> make;
    mutable std::once_flag bodyOnce;
    mutable std::string body;
    mutable std::once_flag tagOnce;
    mutable std::string tag; // the ETag of the bytes as they are, in their language
    mutable std::once_flag gzipOnce;
    mutable std::optional<std::string> gzip;

    const std::string& bytes() const
    {
        std::call_once(bodyOnce, [this] {
            if (make)
                body = make();
        });
        return body;
    }
    const std::string& etag() const
    {
        std::call_once(tagOnce, [this] { tag = etagOf(bytes(), language); });
        return tag;
    }
    // The gzip form's own tag: another representation of the same page.
    std::string gzipEtag() const { return etag().substr(0, etag().size() - 1) + "-gz\""; }
    // Worth compressing: text of some size (a few bytes would grow).
    bool compressible() const
    {
        return bytes().size() >= 256 &&
               (type.rfind("text/", 0) == 0 || type.rfind("application/json", 0) == 0 ||
                type.rfind("image/svg", 0) == 0);
    }
    const std::optional<std::string>& gzipped() const
    {
        std::call_once(gzipOnce, [this] { gzip = web::gzipped(bytes()); });
        return gzip;
    }
};
using Pages = std::unordered_map<std::string, std::shared_ptr<const Page>>;

// A page as chosen for one request, and whether the choice followed the request's
// Accept-Language (then caches must keep one copy per language).
struct Chosen
{
    std::shared_ptr<const Page> page;
    bool byAcceptLanguage = false;
};

constexpr std::size_t kStreamBlock = 4096;
constexpr int kKeepAliveMs = 10000;

std::string addressText(const sockaddr* a)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (!a)
        return {};
    if (a->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a)->sin_addr, text, sizeof text);
        return text;
    }
    if (a->sa_family == AF_INET6) {
        const in6_addr& six = reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&six)) {
            inet_ntop(AF_INET, &six.s6_addr[12], text, sizeof text);
            return text;
        }
        inet_ntop(AF_INET6, &six, text, sizeof text);
        return text;
    }
    return {};
}

const char* statusText(unsigned status)
{
    switch (status) {
    case 400:
        return "400 Bad Request\n";
    case 403:
        return "403 Forbidden\n";
    case 404:
        return "404 Not Found\n";
    case 405:
        return "405 Method Not Allowed\n";
    case 413:
        return "413 Content Too Large\n";
    case 415:
        return "415 Unsupported Media Type\n";
    case 503:
        return "503 Service Unavailable\n";
    default:
        return "Error\n";
    }
}

void addHeaders(MHD_Response* r, const char* type)
{
    for (const auto& h : securityHeaders())
        MHD_add_response_header(r, h.first, h.second);
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, type);
}

// Counts the headers of one name (letter case ignored): a request with two Host or two
// Content-Length headers means two things to two readers and is refused.
struct HeaderCount
{
    const char* name;
    int count = 0;
};
MHD_Result countHeader(void* cls, MHD_ValueKind, const char* key, const char*)
{
    auto* c = static_cast<HeaderCount*>(cls);
    if (key && strcasecmp(key, c->name) == 0)
        ++c->count;
    return MHD_YES;
}
int headerCount(MHD_Connection* c, const char* name)
{
    HeaderCount count{name};
    MHD_get_connection_values(c, MHD_HEADER_KIND, &countHeader, &count);
    return count.count;
}

std::string header(MHD_Connection* c, const char* name)
{
    const char* v = MHD_lookup_connection_value(c, MHD_HEADER_KIND, name);
    return v ? std::string(v) : std::string();
}

// The target as the client sent it: the page rules decode and check it themselves.
size_t keepEscapes(void*, MHD_Connection*, char* s)
{
    return std::strlen(s);
}

void dropLog(void*, const char*, va_list) {}

} // namespace

// A POST waiting for its answer from another thread.
struct PostState
{
    std::mutex mutex;
    std::optional<PostReply> reply;
    bool suspended = false;
    MHD_Connection* connection = nullptr;

    // The first answer wins; a suspended connection is woken to send it.
    void answer(PostReply r)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (reply)
            return;
        reply = std::move(r);
        if (suspended) {
            suspended = false;
            MHD_resume_connection(connection);
        }
    }
};

// Shared by every copy of a responder: the last copy to go answers 503 if nobody answered.
struct PostResponder::Token
{
    std::function<void(PostReply)> deliver;
    std::atomic<bool> answered{false};
    ~Token()
    {
        if (!answered.exchange(true))
            deliver({503, "{\"error\":\"The station did not answer; try again.\"}"});
    }
};

PostResponder::PostResponder(std::function<void(PostReply)> deliver)
    : m_token(std::make_shared<Token>())
{
    m_token->deliver = std::move(deliver);
}

void PostResponder::operator()(PostReply reply) const
{
    if (!m_token->answered.exchange(true))
        m_token->deliver(std::move(reply));
}

struct LiveServer::Impl
{
    ServerOptions options;
    MHD_Daemon* daemon = nullptr;
    std::uint16_t port = 0;
    int limit = 0;

    mutable std::mutex pagesMutex;
    std::shared_ptr<const Pages> pages = std::make_shared<Pages>();

    std::shared_mutex handlerMutex; // held shared while a handler runs
    std::vector<std::string> postPaths;
    PostHandler postHandler;
    std::size_t maxPostBody = 1024;

    EventStream stream;
    std::mutex waitMutex; // the suspended connections below, and `closing`
    bool closing = false;
    std::set<MHD_Connection*> waitingStreams;
    std::set<std::shared_ptr<PostState>> waitingPosts;
    std::atomic<std::uint64_t> keepAliveRound{0};

    std::atomic<int> connections{0};
    std::atomic<int> streams{0};
    mutable std::mutex followMutex;
    std::map<std::string, int> followers; // views by the streams following them

    void follow(const std::string& view)
    {
        if (view.empty())
            return;
        const std::lock_guard<std::mutex> lock(followMutex);
        ++followers[view];
    }
    void unfollow(const std::string& view)
    {
        if (view.empty())
            return;
        const std::lock_guard<std::mutex> lock(followMutex);
        const auto it = followers.find(view);
        if (it != followers.end() && --it->second <= 0)
            followers.erase(it);
    }

    // The page in the reader's language where the set holds it (a language link's "?lang=",
    // else, for an HTML page, Accept-Language; i18n/PageLanguage.h), else the page as it is.
    // Data a page's script fetches (its view) follows only "?lang=": the script names the
    // language of the page it belongs to, whatever the browser prefers.
    Chosen pageInLanguage(MHD_Connection* c, const std::string& path) const
    {
        std::shared_ptr<const Page> english = page(path);
        // The languages this page is held in: the reader gets the best of those.
        std::vector<std::string> held;
        for (const std::string& code : i18n::shippedCodes())
            if (code == i18n::kSourceLanguage || page(i18n::variantPath(path, code)))
                held.push_back(code);
        if (held.size() < 2)
            return {english, false};
        const char* chosen = MHD_lookup_connection_value(c, MHD_GET_ARGUMENT_KIND, "lang");
        const std::string_view wanted = chosen ? std::string_view(chosen) : std::string_view();
        const bool named = std::find(held.begin(), held.end(), wanted) != held.end();
        const bool html = english && english->type.rfind("text/html", 0) == 0;
        const std::string code = i18n::pageLanguage(
            wanted, html ? header(c, MHD_HTTP_HEADER_ACCEPT_LANGUAGE) : std::string(), held);
        std::shared_ptr<const Page> translated = page(i18n::variantPath(path, code));
        return {translated ? translated : english, html && !named};
    }

    std::shared_ptr<const Page> page(const std::string& path) const
    {
        std::shared_ptr<const Pages> set;
        {
            const std::lock_guard<std::mutex> lock(pagesMutex);
            set = pages;
        }
        const auto it = set->find(path);
        return it == set->end() ? nullptr : it->second;
    }

    // Wakes every stream waiting for news.
    void wakeStreams()
    {
        const std::lock_guard<std::mutex> lock(waitMutex);
        for (MHD_Connection* c : waitingStreams)
            MHD_resume_connection(c);
        waitingStreams.clear();
    }

    MHD_Result access(MHD_Connection* c, const char* url, const char* method,
                      const char* uploadData, size_t* uploadSize, void** cls);
    MHD_Result sendText(MHD_Connection* c, unsigned status, const char* extraName = nullptr,
                        const char* extraValue = nullptr);
    MHD_Result sendJson(MHD_Connection* c, const PostReply& reply);
    MHD_Result sendPage(MHD_Connection* c, Chosen chosen);
    MHD_Result sendStream(MHD_Connection* c);
};

namespace {

// One request's state between the library's calls of the access handler.
struct Request
{
    bool get = false;    // GET or HEAD, answered on the library's next call
    bool stream = false; // the push channel
    bool post = false;
    std::size_t maxBody = 0;
    std::string path;
    std::string body;
    std::shared_ptr<PostState> waiting; // answered by the POST handler
};

// One client of the push channel.
struct Stream
{
    LiveServer::Impl* server;
    MHD_Connection* connection;
    std::uint64_t after = 0;
    std::uint64_t keepAliveRound = 0;
    std::string view; // the view it follows, from "?view="; empty: none
    std::string pending;
    std::size_t sent = 0;
};

ssize_t readStream(void* cls, uint64_t, char* buf, size_t max)
{
    auto* s = static_cast<Stream*>(cls);
    LiveServer::Impl& server = *s->server;
    if (s->sent >= s->pending.size()) {
        s->pending.clear();
        s->sent = 0;
        const std::lock_guard<std::mutex> lock(server.waitMutex);
        if (server.closing)
            return MHD_CONTENT_READER_END_WITH_ERROR;
        s->pending = server.stream.since(s->after, kStreamBlock * 4, s->view);
        const std::uint64_t round = server.keepAliveRound.load();
        if (s->pending.empty() && round != s->keepAliveRound)
            s->pending = ":\n\n"; // a comment: finds out a client that went away
        s->keepAliveRound = round;
        if (s->pending.empty()) {
            // Nothing new: off the library's loop until something is published.
            server.waitingStreams.insert(s->connection);
            MHD_suspend_connection(s->connection);
            return 0;
        }
    }
    const size_t n = std::min(max, s->pending.size() - s->sent);
    std::memcpy(buf, s->pending.data() + s->sent, n);
    s->sent += n;
    return static_cast<ssize_t>(n);
}

void freeStream(void* cls)
{
    auto* s = static_cast<Stream*>(cls);
    --s->server->streams;
    s->server->unfollow(s->view);
    delete s;
}

void freePage(void* cls)
{
    delete static_cast<std::shared_ptr<const Page>*>(cls);
}

MHD_Result onAccess(void* cls, MHD_Connection* c, const char* url, const char* method, const char*,
                    const char* uploadData, size_t* uploadSize, void** conCls)
{
    return static_cast<LiveServer::Impl*>(cls)->access(c, url, method, uploadData, uploadSize,
                                                       conCls);
}

void onCompleted(void*, MHD_Connection*, void** conCls, MHD_RequestTerminationCode)
{
    delete static_cast<Request*>(*conCls);
    *conCls = nullptr;
}

void onConnection(void* cls, MHD_Connection*, void**, MHD_ConnectionNotificationCode code)
{
    auto* impl = static_cast<LiveServer::Impl*>(cls);
    if (code == MHD_CONNECTION_NOTIFY_STARTED)
        ++impl->connections;
    else
        --impl->connections;
}

} // namespace

MHD_Result LiveServer::Impl::sendText(MHD_Connection* c, unsigned status, const char* extraName,
                                      const char* extraValue)
{
    const char* text = statusText(status);
    MHD_Response* r = MHD_create_response_from_buffer(std::strlen(text), const_cast<char*>(text),
                                                      MHD_RESPMEM_PERSISTENT);
    addHeaders(r, "text/plain; charset=utf-8");
    if (extraName)
        MHD_add_response_header(r, extraName, extraValue);
    // An answer refusing a request says nothing more on that connection.
    if (status >= 400)
        MHD_add_response_header(r, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result ok = MHD_queue_response(c, status, r);
    MHD_destroy_response(r);
    return ok;
}

MHD_Result LiveServer::Impl::sendJson(MHD_Connection* c, const PostReply& reply)
{
    MHD_Response* r = MHD_create_response_from_buffer(
        reply.json.size(), const_cast<char*>(reply.json.data()), MHD_RESPMEM_MUST_COPY);
    addHeaders(r, "application/json; charset=utf-8");
    const MHD_Result ok = MHD_queue_response(c, static_cast<unsigned>(reply.status), r);
    MHD_destroy_response(r);
    return ok;
}

namespace {

// What the answer's bytes depend on besides the path: the coding, and the language where it
// was chosen by Accept-Language; a translated page says its language.
void addVariantHeaders(MHD_Response* r, const Page& page, bool compressible, bool byLanguage)
{
    if (compressible && byLanguage)
        MHD_add_response_header(r, MHD_HTTP_HEADER_VARY, "Accept-Encoding, Accept-Language");
    else if (compressible)
        MHD_add_response_header(r, MHD_HTTP_HEADER_VARY, MHD_HTTP_HEADER_ACCEPT_ENCODING);
    else if (byLanguage)
        MHD_add_response_header(r, MHD_HTTP_HEADER_VARY, MHD_HTTP_HEADER_ACCEPT_LANGUAGE);
    if (!page.language.empty()) {
        const i18n::Language* language = i18n::findLanguage(page.language);
        if (language)
            MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_LANGUAGE, language->tag);
    }
}

} // namespace

MHD_Result LiveServer::Impl::sendPage(MHD_Connection* c, Chosen chosen)
{
    std::shared_ptr<const Page> page = std::move(chosen.page);
    const bool compressible = page->compressible();
    const std::optional<std::string>* gzip = nullptr;
    if (compressible && acceptsGzip(header(c, MHD_HTTP_HEADER_ACCEPT_ENCODING)) && page->gzipped())
        gzip = &page->gzipped();
    const std::string tag = gzip ? page->gzipEtag() : page->etag();
    // A client holding either form of these bytes keeps it: 304, no body.
    const std::string ifNoneMatch = header(c, MHD_HTTP_HEADER_IF_NONE_MATCH);
    if (!ifNoneMatch.empty() &&
        (etagMatches(ifNoneMatch, page->etag()) || etagMatches(ifNoneMatch, page->gzipEtag()))) {
        MHD_Response* r = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
        if (!r)
            return MHD_NO;
        for (const auto& h : securityHeaders())
            MHD_add_response_header(r, h.first, h.second);
        MHD_add_response_header(r, MHD_HTTP_HEADER_ETAG, tag.c_str());
        addVariantHeaders(r, *page, compressible, chosen.byAcceptLanguage);
        const MHD_Result ok = MHD_queue_response(c, MHD_HTTP_NOT_MODIFIED, r);
        MHD_destroy_response(r);
        return ok;
    }
    // The page's bytes are sent where they are; the answer holds the page until it is sent.
    auto* hold = new std::shared_ptr<const Page>(std::move(page));
    const Page& p = **hold;
    const std::string& bytes = gzip ? **gzip : p.bytes();
    MHD_Response* r = MHD_create_response_from_buffer_with_free_callback_cls(
        bytes.size(), const_cast<char*>(bytes.data()), &freePage, hold);
    if (!r) {
        delete hold;
        return MHD_NO;
    }
    addHeaders(r, p.type.c_str());
    MHD_add_response_header(r, MHD_HTTP_HEADER_ETAG, tag.c_str());
    addVariantHeaders(r, p, compressible, chosen.byAcceptLanguage);
    if (gzip)
        MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_ENCODING, "gzip");
    const MHD_Result ok = MHD_queue_response(c, MHD_HTTP_OK, r);
    MHD_destroy_response(r);
    return ok;
}

MHD_Result LiveServer::Impl::sendStream(MHD_Connection* c)
{
    const char* last = MHD_lookup_connection_value(c, MHD_HEADER_KIND, "Last-Event-ID");
    const EventStream::Start start =
        stream.startFor(last ? std::optional<std::string_view>(last) : std::nullopt);
    auto* s = new Stream{this, c};
    s->after = start.after;
    // Only a view of the page set, as its own path names it; anything else follows nothing.
    const char* view = MHD_lookup_connection_value(c, MHD_GET_ARGUMENT_KIND, "view");
    if (view && std::strlen(view) <= 200)
        s->view = cleanVariantPath(view);
    follow(s->view);
    s->keepAliveRound = keepAliveRound.load();
    // How soon a page reconnects, then what it must know at once.
    s->pending = "retry: 1000\n\n";
    if (start.reset)
        s->pending += EventStream::format(start.after, "reset", "{}");
    ++streams;
    MHD_Response* r = MHD_create_response_from_callback(MHD_SIZE_UNKNOWN, kStreamBlock, &readStream,
                                                        s, &freeStream);
    if (!r) {
        freeStream(s);
        return MHD_NO;
    }
    addHeaders(r, "text/event-stream; charset=utf-8");
    const MHD_Result ok = MHD_queue_response(c, MHD_HTTP_OK, r);
    MHD_destroy_response(r);
    return ok;
}

MHD_Result LiveServer::Impl::access(MHD_Connection* c, const char* url, const char* method,
                                    const char* uploadData, size_t* uploadSize, void** cls)
{
    auto* request = static_cast<Request*>(*cls);
    if (!request) {
        request = new Request;
        *cls = request;
        // One Host, and at most one Content-Length: a request read two ways is no request.
        if (headerCount(c, MHD_HTTP_HEADER_HOST) != 1 ||
            headerCount(c, MHD_HTTP_HEADER_CONTENT_LENGTH) > 1)
            return sendText(c, MHD_HTTP_BAD_REQUEST);
        const std::string length = header(c, MHD_HTTP_HEADER_CONTENT_LENGTH);
        const bool chunked = !header(c, MHD_HTTP_HEADER_TRANSFER_ENCODING).empty();
        const bool body =
            chunked || (!length.empty() && length.find_first_not_of('0') != std::string::npos);
        request->path = cleanPath(url ? url : "");
        const bool get = std::strcmp(method, MHD_HTTP_METHOD_GET) == 0 ||
                         std::strcmp(method, MHD_HTTP_METHOD_HEAD) == 0;
        if (get) {
            if (body)
                return sendText(c, MHD_HTTP_BAD_REQUEST);
            // Answered on the next call, once the library holds the whole request: an answer
            // queued earlier would close the connection.
            request->get = true;
            request->stream =
                request->path == kStreamPath && std::strcmp(method, MHD_HTTP_METHOD_GET) == 0;
            return MHD_YES;
        }
        bool takesPost = false;
        std::size_t maxBody = 0;
        if (std::strcmp(method, MHD_HTTP_METHOD_POST) == 0) {
            const std::shared_lock<std::shared_mutex> lock(handlerMutex);
            takesPost = postHandler && std::find(postPaths.begin(), postPaths.end(),
                                                 request->path) != postPaths.end();
            maxBody = maxPostBody;
        }
        if (!takesPost)
            return sendText(c, MHD_HTTP_METHOD_NOT_ALLOWED, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
        // A plain Content-Length body within the limit, JSON, from the station's own page.
        if (chunked || length.empty() ||
            length.find_first_not_of("0123456789") != std::string::npos)
            return sendText(c, MHD_HTTP_BAD_REQUEST);
        if (length.size() > 9 || std::stoul(length) > maxBody)
            return sendText(c, MHD_HTTP_CONTENT_TOO_LARGE);
        if (!isJsonType(header(c, MHD_HTTP_HEADER_CONTENT_TYPE)))
            return sendText(c, MHD_HTTP_UNSUPPORTED_MEDIA_TYPE);
        const bool secure = options.tls.has_value();
        if (!originAllowed(header(c, MHD_HTTP_HEADER_ORIGIN), secure,
                           header(c, MHD_HTTP_HEADER_HOST), options.ownHosts))
            return sendText(c, MHD_HTTP_FORBIDDEN);
        request->post = true;
        request->maxBody = maxBody;
        return MHD_YES; // the body follows
    }
    if (request->get) {
        request->get = false;
        if (*uploadSize > 0)
            return sendText(c, MHD_HTTP_BAD_REQUEST);
        if (request->stream)
            return sendStream(c);
        Chosen p = pageInLanguage(c, request->path);
        return p.page ? sendPage(c, std::move(p)) : sendText(c, MHD_HTTP_NOT_FOUND);
    }
    if (!request->post)
        return MHD_NO; // answered already
    if (*uploadSize > 0) {
        // Held to the length already checked; a body longer than it is the client's fault.
        if (request->body.size() + *uploadSize > request->maxBody) {
            *uploadSize = 0;
            request->post = false;
            return sendText(c, MHD_HTTP_CONTENT_TOO_LARGE);
        }
        request->body.append(uploadData, *uploadSize);
        *uploadSize = 0;
        return MHD_YES;
    }
    if (request->waiting) {
        // Woken: the answer is there (or the server is closing, which answered 503).
        std::optional<PostReply> reply;
        {
            const std::lock_guard<std::mutex> lock(waitMutex);
            waitingPosts.erase(request->waiting);
            const std::lock_guard<std::mutex> inner(request->waiting->mutex);
            reply = request->waiting->reply;
        }
        request->post = false;
        return sendJson(c, reply ? *reply : PostReply{503, "{}"});
    }

    PostRequest r;
    r.path = request->path;
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    r.address = addressText(info ? info->client_addr : nullptr);
    r.group = addressGroup(r.address);
    r.authorization = header(c, MHD_HTTP_HEADER_AUTHORIZATION);
    r.body = std::move(request->body);
    auto state = std::make_shared<PostState>();
    state->connection = c;
    request->waiting = state;
    {
        const std::shared_lock<std::shared_mutex> lock(handlerMutex);
        if (postHandler)
            postHandler(
                r, PostResponder([state](PostReply reply) { state->answer(std::move(reply)); }));
        else
            state->answer({503, "{}"});
    }
    const std::lock_guard<std::mutex> lock(waitMutex);
    const std::lock_guard<std::mutex> inner(state->mutex);
    if (!state->reply && closing)
        state->reply = PostReply{503, "{}"};
    if (state->reply) {
        request->post = false;
        return sendJson(c, *state->reply);
    }
    // Answered later from another thread: off the library's loop until then.
    state->suspended = true;
    waitingPosts.insert(state);
    MHD_suspend_connection(c);
    return MHD_YES;
}

LiveServer::LiveServer(QObject* parent) : QObject(parent), d(std::make_unique<Impl>())
{
    m_keepAlive.setInterval(kKeepAliveMs);
    connect(&m_keepAlive, &QTimer::timeout, this, &LiveServer::keepAlive);
}

LiveServer::~LiveServer()
{
    close();
}

bool LiveServer::listen(const ServerOptions& options, QString& error)
{
    close();
    d->options = options;
    d->limit = options.connectionLimit > 0 ? options.connectionLimit : platform::connectionBudget();
    {
        const std::lock_guard<std::mutex> lock(d->waitMutex);
        d->closing = false;
    }
    sockaddr_storage bind{};
    bool haveBind = false;
    bool six = true;
    if (!options.address.empty()) {
        haveBind = true;
        auto* v4 = reinterpret_cast<sockaddr_in*>(&bind);
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&bind);
        if (inet_pton(AF_INET, options.address.c_str(), &v4->sin_addr) == 1) {
            v4->sin_family = AF_INET;
            v4->sin_port = htons(options.port);
            six = false;
        } else if (inet_pton(AF_INET6, options.address.c_str(), &v6->sin6_addr) == 1) {
            v6->sin6_family = AF_INET6;
            v6->sin6_port = htons(options.port);
        } else {
            error = QStringLiteral("\"%1\" is not a network address.")
                        .arg(QString::fromStdString(options.address));
            return false;
        }
    }
    const auto start = [&](bool dualStack) {
        // poll(), not epoll: with epoll this version of the library at times missed the closing
        // of connections held at its connection limit, and stayed full after a flood had gone.
        unsigned flags =
            MHD_USE_POLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
        if (options.tls)
            flags |= MHD_USE_TLS;
        if (haveBind ? six : dualStack)
            flags |= haveBind ? MHD_USE_IPv6 : MHD_USE_DUAL_STACK;
        std::vector<MHD_OptionItem> o = {
            {MHD_OPTION_CONNECTION_LIMIT, d->limit, nullptr},
            {MHD_OPTION_PER_IP_CONNECTION_LIMIT, options.connectionsPerAddress, nullptr},
            {MHD_OPTION_CONNECTION_TIMEOUT, options.idleSeconds, nullptr},
            {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(options.memoryPerConnection),
             nullptr},
            {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&onCompleted), nullptr},
            {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&onConnection), d.get()},
            {MHD_OPTION_UNESCAPE_CALLBACK, reinterpret_cast<intptr_t>(&keepEscapes), nullptr},
            {MHD_OPTION_EXTERNAL_LOGGER, reinterpret_cast<intptr_t>(&dropLog), nullptr},
        };
        if (haveBind)
            o.push_back({MHD_OPTION_SOCK_ADDR, 0, &bind});
        if (options.tls) {
            o.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0,
                         const_cast<char*>(d->options.tls->certificate.c_str())});
            o.push_back(
                {MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char*>(d->options.tls->key.c_str())});
        }
        o.push_back({MHD_OPTION_END, 0, nullptr});
        return MHD_start_daemon(flags, options.port, nullptr, nullptr, &onAccess, d.get(),
                                MHD_OPTION_ARRAY, o.data(), MHD_OPTION_END);
    };
    d->daemon = start(true);
    if (!d->daemon && !haveBind)
        d->daemon = start(false); // no IPv6 on this machine: IPv4 alone
    if (!d->daemon) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const MHD_DaemonInfo* info = MHD_get_daemon_info(d->daemon, MHD_DAEMON_INFO_BIND_PORT);
    d->port = info ? info->port : options.port;
    m_keepAlive.start();
    return true;
}

void LiveServer::close()
{
    m_keepAlive.stop();
    if (!d->daemon)
        return;
    {
        // Every suspended connection is woken before the library stops: streams end, POSTs
        // still waiting for the desk are answered 503.
        const std::lock_guard<std::mutex> lock(d->waitMutex);
        d->closing = true;
        for (MHD_Connection* c : d->waitingStreams)
            MHD_resume_connection(c);
        d->waitingStreams.clear();
        for (const auto& p : d->waitingPosts)
            p->answer({503, "{\"error\":\"The station stopped serving.\"}"});
        d->waitingPosts.clear();
    }
    MHD_stop_daemon(d->daemon);
    d->daemon = nullptr;
    d->port = 0;
}

bool LiveServer::isListening() const
{
    return d->daemon != nullptr;
}

std::uint16_t LiveServer::port() const
{
    return d->port;
}

bool LiveServer::secure() const
{
    return d->daemon && d->options.tls.has_value();
}

int LiveServer::connectionLimit() const
{
    return d->limit;
}

void LiveServer::setPage(const std::string& path, const std::string& contentType, std::string body)
{
    auto page = std::make_shared<Page>();
    page->type = contentType;
    page->body = std::move(body);
    page->language = variantLanguage(path);
    const std::lock_guard<std::mutex> lock(d->pagesMutex);
    auto next = std::make_shared<Pages>(*d->pages);
    (*next)[path] = std::shared_ptr<const Page>(std::move(page));
    d->pages = std::move(next);
}

void LiveServer::setPageMaker(const std::string& path, const std::string& contentType,
                              std::function<std::string()> make)
{
    auto page = std::make_shared<Page>();
    page->type = contentType;
    page->make = std::move(make);
    page->language = variantLanguage(path);
    const std::lock_guard<std::mutex> lock(d->pagesMutex);
    auto next = std::make_shared<Pages>(*d->pages);
    (*next)[path] = std::shared_ptr<const Page>(std::move(page));
    d->pages = std::move(next);
}

std::string LiveServer::pageBytes(const std::string& path) const
{
    const std::shared_ptr<const Page> page = d->page(path);
    return page ? page->bytes() : std::string();
}

bool LiveServer::followed(const std::string& view) const
{
    const std::lock_guard<std::mutex> lock(d->followMutex);
    return d->followers.count(view) > 0;
}

void LiveServer::removePage(const std::string& path)
{
    const std::lock_guard<std::mutex> lock(d->pagesMutex);
    if (!d->pages->count(path))
        return;
    auto next = std::make_shared<Pages>(*d->pages);
    next->erase(path);
    d->pages = std::move(next);
}

bool LiveServer::hasPage(const std::string& path) const
{
    return d->page(path) != nullptr;
}

std::uint64_t LiveServer::publish(std::string_view type, std::string_view json,
                                  std::string_view view)
{
    const std::uint64_t id = d->stream.publish(type, json, view);
    d->wakeStreams();
    return id;
}

void LiveServer::notifyChanged(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return;
    nlohmann::json j;
    j["changed"] = paths;
    publish("changed", j.dump());
}

const EventStream& LiveServer::events() const
{
    return d->stream;
}

void LiveServer::setPostHandler(std::vector<std::string> paths, PostHandler handler,
                                std::size_t maxBody)
{
    const std::unique_lock<std::shared_mutex> lock(d->handlerMutex);
    d->postPaths = handler ? std::move(paths) : std::vector<std::string>();
    d->postHandler = std::move(handler);
    d->maxPostBody = maxBody;
}

void LiveServer::keepAlive()
{
    ++d->keepAliveRound;
    d->wakeStreams();
}

int LiveServer::streamClients() const
{
    return d->streams.load();
}

int LiveServer::openConnections() const
{
    return d->connections.load();
}

} // namespace web
