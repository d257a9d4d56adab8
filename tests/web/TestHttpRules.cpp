// The station's own rules over the HTTP library: paths that stay inside the page set, the headers
// every answer carries, which POSTs may come in, and client addresses as the lock-out counts them;
// then the push channel's events, replayed from a Last-Event-ID.
#include "web/EventStream.h"
#include "web/HttpRules.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// One row of the cleanPath table. `name` becomes the test's name through the lambda at the end of
// INSTANTIATE_TEST_SUITE_P.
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

// Percent escapes are decoded before the checks, so "%62" passes as a letter, but "%2e%2e" and
// "%2f" still count as ".." and "/". The query is dropped. Dot segments, empty segments,
// backslashes, NUL, bad or cut escapes and non-path targets are refused.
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

TEST(SecurityHeaders, ForbidFramingAndOutsideContent)
{
    // Headers go into a map so each can be looked up by name, and a repeated name would keep only
    // its last value.
    std::map<std::string, std::string> h;
    for (const auto& [name, value] : web::securityHeaders())
        h[name] = value;
    EXPECT_EQ(h["Content-Security-Policy"], "default-src 'self'; frame-ancestors 'none'");
    EXPECT_EQ(h["X-Frame-Options"], "DENY");
    EXPECT_EQ(h["X-Content-Type-Options"], "nosniff");
    EXPECT_EQ(h["Referrer-Policy"], "no-referrer");
}

struct TypeCase
{
    const char* type;
    bool json;
};
class JsonType : public testing::TestWithParam<TypeCase>
{
};
TEST_P(JsonType, OnlyApplicationJson)
{
    EXPECT_EQ(web::isJsonType(GetParam().type), GetParam().json) << GetParam().type;
}
// The media type matches regardless of case, outer spaces or parameters after ";", but it must be
// exactly application/json. A longer type, a parameter naming it, or an empty header fails.
INSTANTIATE_TEST_SUITE_P(Types, JsonType,
                         testing::Values(TypeCase{"application/json", true},
                                         TypeCase{"Application/JSON; charset=utf-8", true},
                                         TypeCase{" application/json ", true},
                                         TypeCase{"text/plain", false},
                                         TypeCase{"text/plain; a=application/json", false},
                                         TypeCase{"application/x-www-form-urlencoded", false},
                                         TypeCase{"multipart/form-data", false},
                                         TypeCase{"application/jsonx", false},
                                         TypeCase{"", false}));

struct OriginCase
{
    const char* name;
    const char* origin;
    bool secure;
    const char* host;
    bool allowed;
};
class Origin : public testing::TestWithParam<OriginCase>
{
};
TEST_P(Origin, OnlyTheStationsOwnAddress)
{
    // These are the station's own addresses. An Origin host outside this list is refused even when
    // it agrees with Host.
    const std::vector<std::string> own = {"192.168.1.20", "fe80::1", "localhost"};
    const OriginCase& c = GetParam();
    EXPECT_EQ(web::originAllowed(c.origin, c.secure, c.host, own), c.allowed);
}
// A request without Origin passes. Otherwise the scheme must fit whether the connection is secure,
// the port must match Host, and the literal "null" fails.
INSTANTIATE_TEST_SUITE_P(
    Origins, Origin,
    testing::Values(
        OriginCase{"NoOrigin", "", false, "192.168.1.20:8080", true},
        OriginCase{"Own", "http://192.168.1.20:8080", false, "192.168.1.20:8080", true},
        OriginCase{"OwnIpv6", "http://[fe80::1]:8080", false, "[fe80::1]:8080", true},
        OriginCase{"OwnHttps", "https://192.168.1.20:8080", true, "192.168.1.20:8080", true},
        OriginCase{"OtherSite", "http://evil.example", false, "192.168.1.20:8080", false},
        OriginCase{"OtherPort", "http://192.168.1.20:9999", false, "192.168.1.20:8080", false},
        OriginCase{"SchemeDowngrade", "http://192.168.1.20:8080", true, "192.168.1.20:8080", false},
        OriginCase{"NullOrigin", "null", false, "192.168.1.20:8080", false},
        // A site whose name was pointed at the station: Origin and Host agree, but
        // the name is not the station's.
        OriginCase{"Rebound", "http://evil.example:8080", false, "evil.example:8080", false}),
    [](const testing::TestParamInfo<OriginCase>& i) { return std::string(i.param.name); });

struct GroupCase
{
    const char* name;
    const char* address;
    const char* group;
};
class AddressGroup : public testing::TestWithParam<GroupCase>
{
};
TEST_P(AddressGroup, Ipv6CountsByItsNetwork)
{
    EXPECT_EQ(web::addressGroup(GetParam().address), GetParam().group);
}
// IPv4 and IPv4-mapped addresses count singly. Other IPv6 addresses count by their /64, so
// 2001:db8:1:2::9 and 2001:db8:1:2:aaaa:bbbb:cccc:dddd share one group.
INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressGroup,
    testing::Values(GroupCase{"Ipv4", "192.168.1.7", "192.168.1.7"},
                    GroupCase{"Mapped", "::ffff:192.168.1.7", "192.168.1.7"},
                    GroupCase{"Ipv6", "2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
                    GroupCase{"SameNetwork", "2001:db8:1:2::9", "2001:db8:1:2::/64"},
                    GroupCase{"Loopback6", "::1", "::/64"}),
    [](const testing::TestParamInfo<GroupCase>& i) { return std::string(i.param.name); });

struct GzipCase
{
    const char* name;
    const char* header;
    bool gzip;
};
class AcceptsGzip : public testing::TestWithParam<GzipCase>
{
};
TEST_P(AcceptsGzip, OnlyWhenTheClientTakesIt)
{
    EXPECT_EQ(web::acceptsGzip(GetParam().header), GetParam().gzip);
}
// Tokens match whole and regardless of case, with x-gzip as an alias. A weight of zero with any
// number of decimals refuses gzip, as does a weight that does not parse or exceeds 1. "*" accepts
// unless gzip is refused by name.
INSTANTIATE_TEST_SUITE_P(
    Headers, AcceptsGzip,
    testing::Values(
        GzipCase{"Browser", "gzip, deflate, br", true}, GzipCase{"UpperCase", "GZIP", true},
        GzipCase{"Old", "x-gzip", true}, GzipCase{"Weighted", "br;q=1.0, gzip;q=0.8", true},
        GzipCase{"Refused", "gzip;q=0", false},
        GzipCase{"RefusedWithDecimals", "gzip; q=0.000", false}, GzipCase{"Star", "*", true},
        GzipCase{"StarButNotGzip", "*, gzip;q=0", false}, GzipCase{"None", "", false},
        GzipCase{"Identity", "identity", false}, GzipCase{"Lookalike", "gzipx, xgzip", false},
        GzipCase{"GarbageWeight", "gzip;q=abc", false},
        GzipCase{"WeightAboveOne", "gzip;q=7", false}, GzipCase{"OnlyCommas", ",,,;;;", false}),
    [](const testing::TestParamInfo<GzipCase>& i) { return std::string(i.param.name); });

struct TagCase
{
    const char* name;
    const char* header;
    bool match;
};
class EtagMatches : public testing::TestWithParam<TagCase>
{
};
TEST_P(EtagMatches, OnlyTheSameTag)
{
    // The tag is 16 characters in quotes, the 18-character shape etagOf gives.
    EXPECT_EQ(web::etagMatches(GetParam().header, "\"0123456789abcdef\""), GetParam().match);
}
// A weak W/ form or any comma-separated member matches, and "*" matches only alone. One malformed
// member (unquoted, unclosed, stray text or a missing comma) fails the whole header.
INSTANTIATE_TEST_SUITE_P(
    Headers, EtagMatches,
    testing::Values(TagCase{"Same", "\"0123456789abcdef\"", true},
                    TagCase{"Weak", "W/\"0123456789abcdef\"", true},
                    TagCase{"InList", "\"aa\", W/\"bb\" ,\"0123456789abcdef\"", true},
                    TagCase{"Star", "*", true}, TagCase{"Other", "\"0123456789abcdee\"", false},
                    TagCase{"Unquoted", "0123456789abcdef", false},
                    TagCase{"Unclosed", "\"0123456789abcdef", false},
                    TagCase{"GarbageBefore", "x, \"0123456789abcdef\"", false},
                    TagCase{"NoComma", "\"aa\" \"0123456789abcdef\"", false},
                    TagCase{"Empty", "", false}, TagCase{"StarInList", "\"aa\", *", false}),
    [](const testing::TestParamInfo<TagCase>& i) { return std::string(i.param.name); });

TEST(EtagOf, ChangesWithEveryByteAndIsQuoted)
{
    const std::string a = web::etagOf("<p>Ana 81.250</p>");
    EXPECT_EQ(a.size(), 18u);
    EXPECT_EQ(a.front(), '"');
    EXPECT_EQ(a.back(), '"');
    EXPECT_EQ(a, web::etagOf("<p>Ana 81.250</p>"));
    EXPECT_NE(a, web::etagOf("<p>Ana 81.251</p>"));
    // An empty body and a single NUL byte get different tags, so the NUL counts as a byte of the
    // body.
    EXPECT_NE(web::etagOf(""), web::etagOf(std::string(1, '\0')));
}

// A page in another language never shares its validator with the English page, even with the
// same bytes: a cache holding one cannot be told "not modified" for the other.
TEST(EtagOf, DiffersByLanguageAndKeepsEnglishAsItWas)
{
    const std::string body = "{\"t\":\"div\"}";
    const std::string english = web::etagOf(body);
    // No language and "en" both give the one-argument tag, so English keeps the tags it had.
    EXPECT_EQ(web::etagOf(body, "en"), english);
    EXPECT_EQ(web::etagOf(body, ""), english);
    std::set<std::string> tags = {english};
    for (const char* code : {"fr", "es", "it", "de", "ru", "ja", "zh_CN"}) {
        const std::string tag = web::etagOf(body, code);
        EXPECT_EQ(tag.size(), 18u) << code;
        // insert reports false for a tag already in the set, so each language must get a tag of
        // its own.
        EXPECT_TRUE(tags.insert(tag).second) << code << " shares a tag";
    }
}

struct VariantCase
{
    const char* name;
    const char* target;
    const char* path;     // cleanVariantPath
    const char* language; // variantLanguage of the target
};

class VariantPath : public testing::TestWithParam<VariantCase>
{
};

// cleanVariantPath keeps "?lang=" only when it is the whole query and names a shipped language
// exactly, unescaped and in underscore form. English and en_XA fall back to the bare path.
TEST_P(VariantPath, KeepsOnlyAShippedLanguageOfTheQuery)
{
    EXPECT_EQ(web::cleanVariantPath(GetParam().target), GetParam().path);
    EXPECT_EQ(web::variantLanguage(GetParam().target), GetParam().language);
}

// This stays at namespace scope because the table holds only its c_str pointer, which must remain
// valid while the cases run.
const std::string kLongLang = "/api/view/index?lang=" + std::string(5000, 'f');

// A refused path still yields its language, as in Climbing and NotAPath, while an overlong value
// yields neither a language nor a kept query.
INSTANTIATE_TEST_SUITE_P(
    Targets, VariantPath,
    testing::Values(VariantCase{"English", "/api/view/index", "/api/view/index", ""},
                    VariantCase{"French", "/api/view/index?lang=fr", "/api/view/index?lang=fr",
                                "fr"},
                    VariantCase{"Chinese", "/board?lang=zh_CN", "/board?lang=zh_CN", "zh_CN"},
                    VariantCase{"EnglishNamed", "/board?lang=en", "/board", ""},
                    VariantCase{"Pseudo", "/board?lang=en_XA", "/board", ""},
                    VariantCase{"Unknown", "/board?lang=xx", "/board", ""},
                    VariantCase{"Tag", "/board?lang=zh-CN", "/board", ""},
                    VariantCase{"CaseDiffers", "/board?lang=FR", "/board", ""},
                    VariantCase{"MoreAfter", "/board?lang=fr&x=1", "/board", ""},
                    VariantCase{"OtherFirst", "/board?x=1&lang=fr", "/board", ""},
                    VariantCase{"Escaped", "/board?lang=%66r", "/board", ""},
                    VariantCase{"Overlong", kLongLang.c_str(), "/api/view/index", ""},
                    VariantCase{"Climbing", "/../board?lang=fr", "", "fr"},
                    VariantCase{"NotAPath", "board?lang=fr", "", "fr"}),
    [](const testing::TestParamInfo<VariantCase>& i) { return std::string(i.param.name); });

TEST(EventStream, ReplaysWhatAClientMissedAndResetsWhatIsGone)
{
    // The stream keeps the last three events, and publish numbers them from 1.
    web::EventStream events(3);
    EXPECT_EQ(events.publish("changed", "{\"changed\":[\"/a\"]}"), 1u);
    EXPECT_EQ(events.publish("changed", "{\"changed\":[\"/b\"]}"), 2u);
    // A new client starts after the newest; one that saw event 1 gets event 2 only.
    EXPECT_EQ(events.startFor(std::nullopt).after, 2u);
    // This client saw event 1, which is still kept, so there is no reset and reading resumes after
    // 1.
    web::EventStream::Start s = events.startFor(std::string_view("1"));
    EXPECT_FALSE(s.reset);
    // since frames each newer event as id, event and data lines followed by a blank line, and
    // moves `after` to the last event it returned.
    EXPECT_EQ(events.since(s.after, 4096),
              "id: 2\nevent: changed\ndata: {\"changed\":[\"/b\"]}\n\n");
    EXPECT_EQ(s.after, 2u);
    EXPECT_EQ(events.since(s.after, 4096), "");

    // Three kept: after two more, event 1 is gone and a client that saw none must reload.
    events.publish("changed", "{}");
    events.publish("rows", "{\"event\":3}");
    // Events 2 to 4 remain. A client at "0" needs event 1 and resets, while one at "1" needs only
    // events 2 onward.
    EXPECT_TRUE(events.startFor(std::string_view("0")).reset);
    EXPECT_FALSE(events.startFor(std::string_view("1")).reset);
    // Non-numbers, an empty id, an id beyond the newest, a negative id and trailing text all
    // reset.
    for (const char* bad : {"x", "", "99", "-1", "2 "})
        EXPECT_TRUE(events.startFor(std::string_view(bad)).reset) << bad;
    std::uint64_t behind = 0;
    // A cursor behind the kept events gets one reset event carrying the newest id, 4, and jumps
    // there.
    EXPECT_EQ(events.since(behind, 4096), "id: 4\nevent: reset\ndata: {}\n\n");
    EXPECT_EQ(behind, 4u);
}

TEST(EventStream, OneDataLineAndBoundedBatches)
{
    // The default capacity holds all eleven events here, since reading from 0 reaches 11 without a
    // reset.
    web::EventStream events;
    // The newline inside the data becomes a space, so the event stays a single data line.
    events.publish("changed", "{\"a\":\n1}");
    for (int i = 0; i < 10; ++i)
        events.publish("changed", std::string(100, 'x'));
    std::uint64_t after = 0;
    // Each batch stays within 250 bytes, so the first batch returns only some events. Repeated
    // calls resume from `after` until one returns empty.
    const std::string first = events.since(after, 250);
    EXPECT_EQ(first.rfind("id: 1\nevent: changed\ndata: {\"a\": 1}\n\n", 0), 0u) << first;
    EXPECT_LE(first.size(), 250u);
    EXPECT_LT(after, 11u);
    std::string rest;
    for (std::string more; !(more = events.since(after, 250)).empty();)
        rest += more;
    EXPECT_EQ(after, 11u);
}

} // namespace
