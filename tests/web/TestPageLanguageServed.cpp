// The live server picks a page's language from a language link or the browser's Accept-Language,
// over real sockets; a page the set holds only in English is served in English to everyone. The
// answers say their language and what they vary by; a hostile language choice gets English.
#include "i18n/Languages.h"
#include "i18n/PageLanguage.h"
#include "i18n/Translators.h"
#include "judges/JudgePage.h"
#include "web/LiveServer.h"

#include "support/WaitFor.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

struct LanguageRequest
{
    const char* target;         // path and query
    const char* acceptLanguage; // nullptr: no header
    const char* body;           // the page served
};

class LanguageServer : public testing::Test
{
protected:
    void SetUp() override
    {
        web::ServerOptions o;
        o.address = "127.0.0.1";
        o.port = 0;
        QString error;
        ASSERT_TRUE(server.listen(o, error)) << error.toStdString();
        const char* html = "text/html; charset=utf-8";
        server.setPage("/", html, "index en");
        server.setPage(i18n::variantPath("/", "fr"), html, "index fr");
        server.setPage(i18n::variantPath("/", "ja"), html, "index ja");
        server.setPage("/board", html, "board en");
        // A page's view, fetched by its script with the page's own language named.
        const char* json = "application/json; charset=utf-8";
        server.setPage("/api/view/index", json, "{\"view\":\"en\"}");
        server.setPage(i18n::variantPath("/api/view/index", "fr"), json, "{\"view\":\"fr\"}");
        // The same bytes in two languages.
        server.setPage("/same", html, "same");
        server.setPage(i18n::variantPath("/same", "ru"), html, "same");
    }

    // The whole answer: status line, headers and body.
    QByteArray exchange(const QByteArray& target, const QByteArray& headers)
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, server.port());
        EXPECT_TRUE(s.waitForConnected(2000));
        s.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
                "Connection: close\r\n\r\n");
        QByteArray got;
        waitFor([&] {
            got += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState;
        });
        return got + s.readAll();
    }

    QByteArray get(const LanguageRequest& r)
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, server.port());
        EXPECT_TRUE(s.waitForConnected(2000));
        QByteArray request = QByteArray("GET ") + r.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        if (r.acceptLanguage)
            request += QByteArray("Accept-Language: ") + r.acceptLanguage + "\r\n";
        request += "Connection: close\r\n\r\n";
        s.write(request);
        QByteArray got;
        waitFor([&] {
            got += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState;
        });
        got += s.readAll();
        return got.mid(got.indexOf("\r\n\r\n") + 4);
    }

    web::LiveServer server;
};

class PageLanguageServed : public LanguageServer,
                           public testing::WithParamInterface<LanguageRequest>
{
};

TEST_P(PageLanguageServed, ServesTheChosenLanguageWhereThePageHasIt)
{
    EXPECT_EQ(get(GetParam()), QByteArray(GetParam().body)) << GetParam().target;
}

const std::string kLongHeader = [] {
    std::string h;
    while (h.size() < 3000)
        h += "xx-yy;q=0.5, ";
    return h + "fr";
}();

INSTANTIATE_TEST_SUITE_P(Requests, PageLanguageServed,
                         testing::Values(LanguageRequest{"/", nullptr, "index en"},
                                         LanguageRequest{"/", "fr-CH, en;q=0.5", "index fr"},
                                         LanguageRequest{"/", "de, ja;q=0.5",
                                                         "index ja"}, // no German page here
                                         LanguageRequest{"/", "ja-JP", "index ja"},
                                         LanguageRequest{"/?lang=ja", "fr", "index ja"},
                                         LanguageRequest{"/?lang=en", "fr", "index en"},
                                         LanguageRequest{"/?lang=../fr", "ja", "index ja"},
                                         LanguageRequest{"/?lang=xx", nullptr, "index en"},
                                         LanguageRequest{"/board", "fr", "board en"},
                                         LanguageRequest{"/", kLongHeader.c_str(), "index en"}));

// The value of header `name` in an answer (empty when it has none; letter case of the name
// ignored).
QByteArray headerOf(const QByteArray& answer, const QByteArray& name)
{
    const QByteArray head = answer.left(answer.indexOf("\r\n\r\n"));
    for (const QByteArray& line : head.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

struct HeaderCase
{
    const char* name;
    const char* target;
    const char* acceptLanguage; // nullptr: no header
    const char* body;
    const char* contentLanguage; // "" when the answer must have none
    bool variesByLanguage;
};

class PageLanguageHeaders : public LanguageServer, public testing::WithParamInterface<HeaderCase>
{
};

TEST_P(PageLanguageHeaders, SayTheirLanguageAndWhatTheyVaryBy)
{
    const HeaderCase& c = GetParam();
    QByteArray headers;
    if (c.acceptLanguage)
        headers = QByteArray("Accept-Language: ") + c.acceptLanguage + "\r\n";
    const QByteArray answer = exchange(c.target, headers);
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).toStdString();
    EXPECT_EQ(answer.mid(answer.indexOf("\r\n\r\n") + 4), QByteArray(c.body));
    EXPECT_EQ(headerOf(answer, "Content-Language"), QByteArray(c.contentLanguage));
    EXPECT_EQ(headerOf(answer, "Vary").contains("Accept-Language"), c.variesByLanguage)
        << headerOf(answer, "Vary").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PageLanguageHeaders,
    testing::Values(
        HeaderCase{"EnglishByDefault", "/", nullptr, "index en", "", true},
        HeaderCase{"FrenchByBrowser", "/", "fr", "index fr", "fr", true},
        HeaderCase{"JapaneseByLink", "/?lang=ja", "fr", "index ja", "ja", false},
        HeaderCase{"EnglishByLink", "/?lang=en", "fr", "index en", "", false},
        HeaderCase{"JunkLinkFallsToBrowser", "/?lang=%3Cscript%3E", "ja", "index ja", "ja", true},
        HeaderCase{"OnlyEnglishHeld", "/board", "fr", "board en", "", false},
        // A view follows its page's language as named, never the browser's.
        HeaderCase{"ViewIgnoresBrowser", "/api/view/index", "fr", "{\"view\":\"en\"}", "", false},
        HeaderCase{"ViewNamed", "/api/view/index?lang=fr", "ja", "{\"view\":\"fr\"}", "fr", false}),
    [](const testing::TestParamInfo<HeaderCase>& i) { return std::string(i.param.name); });

// Two languages with the same bytes still have two validators: a browser holding the English
// copy is not told "not modified" for the Russian one.
TEST_F(LanguageServer, EachLanguageHasItsOwnValidator)
{
    const QByteArray english = exchange("/same", "");
    const QByteArray russian = exchange("/same?lang=ru", "");
    const QByteArray englishTag = headerOf(english, "ETag");
    ASSERT_FALSE(englishTag.isEmpty());
    EXPECT_NE(headerOf(russian, "ETag"), englishTag);
    EXPECT_EQ(headerOf(russian, "Content-Language"), QByteArray("ru"));
    EXPECT_TRUE(exchange("/same?lang=ru", "If-None-Match: " + englishTag + "\r\n")
                    .startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(
        exchange("/same", "If-None-Match: " + englishTag + "\r\n").startsWith("HTTP/1.1 304"));
}

// A hostile client's language choice: whatever it sends, it gets English or a refusal, and the
// server goes on answering the next client.
TEST_F(LanguageServer, HostileLanguageChoicesGetEnglish)
{
    const QByteArray longLang = "/?lang=" + QByteArray(6000, 'f');
    const QByteArray longHeader = "Accept-Language: " + QByteArray(6000, 'x') + "\r\n";
    QByteArray manyRanges = "Accept-Language: ";
    for (int i = 0; i < 400; ++i)
        manyRanges += "zz-" + QByteArray::number(i) + ";q=0." + QByteArray::number(i % 10) + ",";
    manyRanges += "fr\r\n";
    struct Hostile
    {
        QByteArray target;
        QByteArray headers;
        QByteArray alsoAllowed; // a body other than English the request may rightly get
    };
    const Hostile requests[] = {
        {longLang, "", ""},
        {"/?lang=fr%00", "", ""},
        {"/?lang=fr%0d%0aX-Evil:%201", "", ""},
        {"/?lang=fr&lang=ja", "", "index fr"}, // the first of two
        {"/?lang", "", ""},
        {"/?lang=", "Accept-Language: ;;;q=,,=*\r\n", ""},
        {"/", "Accept-Language: \x01\x7f\xff\xfe;q=1\r\n", ""},
        {"/", "Accept-Language: fr;q=abc, ja;q=-1, ru;q=2\r\n", ""},
        {"/", "Accept-Language: *;q=0\r\n", ""},
        {"/", longHeader, ""},
        {"/", manyRanges, ""}, // French only past the ranges read
    };
    for (const Hostile& r : requests) {
        const QByteArray answer = exchange(r.target, r.headers);
        const QByteArray body = answer.mid(answer.indexOf("\r\n\r\n") + 4);
        const bool refused = answer.startsWith("HTTP/1.1 4");
        EXPECT_TRUE(refused || body == "index en" ||
                    (!r.alsoAllowed.isEmpty() && body == r.alsoAllowed))
            << r.target.left(60).toStdString() << " -> " << answer.left(300).toStdString();
        EXPECT_FALSE(answer.contains("X-Evil")) << r.target.toStdString();
        // The server still answers.
        EXPECT_TRUE(exchange("/?lang=fr", "").endsWith("index fr"))
            << r.target.left(60).toStdString();
    }
}

// The judge's phone page in each language: the browser's language picks it, the controls keep
// their ids (the one script drives every language), and the script's texts come from the page.
TEST_F(LanguageServer, JudgePageIsServedInEachLanguage)
{
    judges::setJudgePages(server);
    const auto idsOf = [](const QByteArray& html) {
        QStringList ids;
        const QString text = QString::fromUtf8(html);
        static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
        for (auto it = id.globalMatch(text); it.hasNext();)
            ids << it.next().captured(1);
        return ids;
    };
    const QByteArray englishAnswer = exchange("/judge", "");
    const QByteArray english = englishAnswer.mid(englishAnswer.indexOf("\r\n\r\n") + 4);
    ASSERT_TRUE(english.contains("<html lang=\"en\">"));
    const QStringList englishIds = idsOf(english);
    EXPECT_GE(englishIds.size(), 10);
    for (const std::string& code : i18n::shippedCodes()) {
        if (code == "en")
            continue;
        const i18n::Words words = i18n::wordsFor(code);
        const QByteArray answer =
            exchange("/judge?seat=1-3", QByteArray("Accept-Language: ") +
                                            QByteArray::fromStdString(words.tag()) + "\r\n");
        const QByteArray page = answer.mid(answer.indexOf("\r\n\r\n") + 4);
        EXPECT_EQ(headerOf(answer, "Content-Language"), QByteArray::fromStdString(words.tag()));
        EXPECT_TRUE(page.contains(QByteArray::fromStdString("<html lang=\"" + words.tag() + "\">")))
            << code;
        EXPECT_EQ(idsOf(page), englishIds) << code;
        for (const char* text : {"Pair", "Send", "PIN shown at the desk"}) {
            const std::string shown = words.translate("judges::JudgePage", text);
            EXPECT_NE(shown, text) << code;
            EXPECT_TRUE(page.contains(QByteArray::fromStdString(">" + shown + "<"))) << code;
        }
        // Every text of the script, translated, in the page.
        static const QRegularExpression attribute(
            QStringLiteral("data-t-([a-z0-9-]+)=\"([^\"]*)\""));
        int texts = 0;
        for (auto it = attribute.globalMatch(QString::fromUtf8(page)); it.hasNext(); ++texts) {
            const auto m = it.next();
            EXPECT_FALSE(m.captured(2).isEmpty()) << code << " " << m.captured(1).toStdString();
            EXPECT_FALSE(english.contains(m.captured(0).toUtf8())) << code;
        }
        EXPECT_EQ(texts, 26) << code; // 10 script texts, 12 refusals, 4 panel captions
        EXPECT_TRUE(page.contains("href=\"/judge?lang=en\"")) << code;
    }
}

} // namespace
