// The request rules of the live pages' server: heads within limits, paths that stay inside the
// page set, the security headers and the per-address count.
#include "web/HttpRules.h"

#include <gtest/gtest.h>

namespace {

struct PathCase
{
    const char* name;
    const char* target;
    const char* path; // "" when refused
};

class CleanPath : public testing::TestWithParam<PathCase>
{
};

TEST_P(CleanPath, StaysInsideThePageSet)
{
    EXPECT_EQ(web::cleanPath(GetParam().target), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, CleanPath,
    testing::Values(PathCase{"Root", "/", "/"}, PathCase{"Event", "/events/3", "/events/3"},
                    PathCase{"QueryDropped", "/board?x=1", "/board"},
                    PathCase{"EscapedLetter", "/%62oard", "/board"},
                    PathCase{"DotDot", "/../etc/passwd", ""},
                    PathCase{"DotDotInside", "/events/../../x", ""},
                    PathCase{"EscapedDotDot", "/%2e%2e/etc/passwd", ""},
                    PathCase{"EscapedSlashDotDot", "/events%2f..%2f..%2fx", ""},
                    PathCase{"Dot", "/./board", ""}, PathCase{"DoubleSlash", "//board", ""},
                    PathCase{"Backslash", "/..\\x", ""}, PathCase{"Nul", "/board%00.html", ""},
                    PathCase{"BadEscape", "/%zz", ""}, PathCase{"CutEscape", "/%2", ""},
                    PathCase{"AbsoluteUri", "http://host/", ""}, PathCase{"Star", "*", ""}),
    [](const testing::TestParamInfo<PathCase>& i) { return std::string(i.param.name); });

struct HeadCase
{
    const char* name;
    std::string bytes;
    web::HeadStatus status;
};

class ParseHead : public testing::TestWithParam<HeadCase>
{
};

TEST_P(ParseHead, ReadsOrRefuses)
{
    web::RequestLimits limits;
    limits.maxHeadBytes = 256;
    limits.maxHeaders = 4;
    web::RequestHead head;
    EXPECT_EQ(web::parseRequestHead(GetParam().bytes, limits, head), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, ParseHead,
    testing::Values(
        HeadCase{"Complete", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", web::HeadStatus::Complete},
        HeadCase{"NoHeaders", "GET / HTTP/1.0\r\n\r\n", web::HeadStatus::Complete},
        HeadCase{"Unfinished", "GET / HTTP/1.1\r\nHost: x\r\n", web::HeadStatus::Incomplete},
        HeadCase{"UnfinishedTooLong", "GET /" + std::string(300, 'a'), web::HeadStatus::TooLarge},
        HeadCase{"FinishedTooLong", "GET / HTTP/1.1\r\nX: " + std::string(300, 'a') + "\r\n\r\n",
                 web::HeadStatus::TooLarge},
        HeadCase{"TooManyHeaders", "GET / HTTP/1.1\r\nA: 1\r\nB: 1\r\nC: 1\r\nD: 1\r\nE: 1\r\n\r\n",
                 web::HeadStatus::TooLarge},
        HeadCase{"NotHttp", "HELLO\r\n\r\n", web::HeadStatus::Bad},
        HeadCase{"Http2Preface", "PRI * HTTP/2.0\r\n\r\n", web::HeadStatus::Bad},
        HeadCase{"HeaderWithoutColon", "GET / HTTP/1.1\r\nHost\r\n\r\n", web::HeadStatus::Bad},
        HeadCase{"SpaceInMethod", "G T / HTTP/1.1\r\n\r\n", web::HeadStatus::Bad}),
    [](const testing::TestParamInfo<HeadCase>& i) { return std::string(i.param.name); });

TEST(RequestHead, ReadsHeadersUpgradeKeepAliveAndBody)
{
    web::RequestHead h;
    ASSERT_EQ(web::parseRequestHead("GET /ws HTTP/1.1\r\nUpgrade: WebSocket\r\nConnection: "
                                    "keep-alive, Upgrade\r\nContent-Length: 0\r\n\r\nextra",
                                    {}, h),
              web::HeadStatus::Complete);
    EXPECT_EQ(h.length, std::string("GET /ws HTTP/1.1\r\nUpgrade: WebSocket\r\nConnection: "
                                    "keep-alive, Upgrade\r\nContent-Length: 0\r\n\r\n")
                            .size());
    EXPECT_TRUE(h.wantsWebSocket());
    EXPECT_TRUE(h.keepAlive());
    EXPECT_FALSE(h.hasBody());

    ASSERT_EQ(web::parseRequestHead("POST / HTTP/1.0\r\nContent-Length: 5\r\n\r\n", {}, h),
              web::HeadStatus::Complete);
    EXPECT_FALSE(h.wantsWebSocket());
    EXPECT_FALSE(h.keepAlive());
    EXPECT_TRUE(h.hasBody());
}

TEST(Responses, CarryTheSecurityHeadersAndTheirLength)
{
    for (const int status : {200, 404, 405, 431}) {
        const std::string r = status == 200 ? web::responseHead(200, "text/html", 12, true)
                                            : web::textResponse(status, false);
        EXPECT_NE(r.find("Content-Security-Policy: default-src 'self'\r\n"), std::string::npos);
        EXPECT_NE(r.find("X-Content-Type-Options: nosniff\r\n"), std::string::npos);
        EXPECT_NE(r.find("Referrer-Policy: no-referrer\r\n"), std::string::npos);
        EXPECT_EQ(r.rfind("HTTP/1.1 " + std::to_string(status) + ' ', 0), 0u);
    }
    const std::string r = web::textResponse(404, false);
    const std::string body = r.substr(r.find("\r\n\r\n") + 4);
    EXPECT_NE(r.find("Content-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
}

TEST(ConnectionCounter, AdmitsUpToTheLimitPerAddress)
{
    web::ConnectionCounter counter(2);
    EXPECT_TRUE(counter.admit("a"));
    EXPECT_TRUE(counter.admit("a"));
    EXPECT_FALSE(counter.admit("a"));
    EXPECT_TRUE(counter.admit("b")); // another address has its own count
    counter.release("a");
    EXPECT_TRUE(counter.admit("a"));
    EXPECT_EQ(counter.open("a"), 2);
    counter.release("b");
    counter.release("b"); // one release too many changes nothing
    EXPECT_EQ(counter.open("b"), 0);
}

} // namespace
