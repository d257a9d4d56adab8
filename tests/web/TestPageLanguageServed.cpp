// The live server picks a page's language from a language link or the browser's Accept-Language,
// over real sockets; a page the set holds only in English is served in English to everyone.
#include "i18n/PageLanguage.h"
#include "web/LiveServer.h"

#include "support/WaitFor.h"

#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

struct LanguageRequest
{
    const char* target;         // path and query
    const char* acceptLanguage; // nullptr: no header
    const char* body;           // the page served
};

class PageLanguageServed : public testing::TestWithParam<LanguageRequest>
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

} // namespace
