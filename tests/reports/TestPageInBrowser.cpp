// A page as a real browser lays it out: the title it shows, the font it picks for a cell, and a
// wide table on a phone-wide and a desktop-wide window. Skipped where no Chromium is installed.
#include "reports/PageFrame.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Added to the body only here: writes what the browser computed into the page, which
// --dump-dom then prints.
constexpr const char* kProbe =
    "<SCRIPT>window.addEventListener('load',()=>{"
    "const t=document.getElementById('wide');const s=getComputedStyle(t);"
    "const p=document.createElement('PRE');p.id='probe';"
    "p.textContent=['title='+document.title,"
    "'font='+getComputedStyle(document.getElementById('cell')).fontFamily,"
    "'display='+s.display,'overflowX='+s.overflowX,"
    "'scrolls='+(t.scrollWidth>t.clientWidth),"
    "'pageWider='+(document.documentElement.scrollWidth>window.innerWidth)].join('|');"
    "document.body.appendChild(p);});</SCRIPT>";

QString browser()
{
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

struct WindowCase
{
    const char* name;
    const char* size;
    const char* display;
    const char* overflowX;
    bool tableScrolls;
};

class PageInBrowser : public ::testing::TestWithParam<WindowCase>
{
};

TEST_P(PageInBrowser, Lays)
{
    const QString chromium = browser();
    if (chromium.isEmpty())
        GTEST_SKIP() << "no Chromium to lay the page out";
    TempFolder folder;
    std::string body = "<TABLE ID=wide BORDER=0 WIDTH=95%><TR><TD ID=cell>Lee, Ann</TD>";
    for (int k = 0; k < 40; ++k)
        body += "<TD>Dolphins&nbsp;Synchro&nbsp;" + std::to_string(k) + "</TD>";
    body += "</TR></TABLE>";
    const QString page = QString::fromStdString(folder.path()) + QStringLiteral("/page.html");
    {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(reports::composePage(
            "Free Results - By Draw ", body + kProbe, "2026-06-20 14:05:09 UTC+02:00")));
    }
    QProcess run;
    run.start(chromium, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                         QStringLiteral("--disable-gpu"),
                         QStringLiteral("--user-data-dir=") +
                             QString::fromStdString(folder.path()) + QStringLiteral("/profile"),
                         QStringLiteral("--window-size=") + QString::fromLatin1(GetParam().size),
                         QStringLiteral("--dump-dom"), QStringLiteral("file://") + page});
    ASSERT_TRUE(run.waitForFinished(120000)); // a guard against a hung browser, not a speed check
    const QString dom = QString::fromUtf8(run.readAllStandardOutput());
    const QRegularExpressionMatch probe =
        QRegularExpression(QStringLiteral("<pre id=\"probe\">([^<]*)</pre>")).match(dom);
    ASSERT_TRUE(probe.hasMatch()) << dom.toStdString();
    const QStringList expected{
        QStringLiteral("title=Free Results - By Draw"),
        QStringLiteral("font=Verdana, \"DejaVu Sans\", \"Liberation Sans\", Arial, sans-serif"),
        QStringLiteral("display=") + QString::fromLatin1(GetParam().display),
        QStringLiteral("overflowX=") + QString::fromLatin1(GetParam().overflowX),
        QStringLiteral("scrolls=") +
            QString::fromLatin1(GetParam().tableScrolls ? "true" : "false"),
        // The table scrolls on its own, or the page is as wide as the table: either way no
        // column is cut off; on a phone the page itself never gets wider than the screen.
        QStringLiteral("pageWider=") +
            QString::fromLatin1(GetParam().tableScrolls ? "false" : "true")};
    EXPECT_EQ(probe.captured(1)
                  .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                  .split(QLatin1Char('|')),
              expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PageInBrowser,
    ::testing::Values(WindowCase{"Phone", "360,740", "block", "auto", true},
                      WindowCase{"Desktop", "1280,800", "table", "visible", false}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

} // namespace
