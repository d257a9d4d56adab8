// The live pages over a real meet file and a real station: what its desks publish, marks only
// after Accept with the dropped ones marked, the standings in the "Rank" page's order and ties,
// the folder copy, the "Live Results" dialog, and the desk going on while a flood of connections
// from many addresses fills the server under a low open-file limit.
#include "app/FlowFixture.h"

#include "app/CSorvDlg.h"
#include "app/RankList.h"
#include "app/StationRoot.h"
#include "data/AffiliationTable.h"
#include "data/AuditTable.h"
#include "data/ConfirmationTable.h"
#include "data/MeetTable.h"
#include "events/EntryCommandIds.h"
#include "i18n/Languages.h"
#include "i18n/PageLanguage.h"
#include "i18n/Translators.h"
#include "platform/prompts/Prompts.h"
#include "platform/streams/PortConfigFile.h"
#include "platform/streams/PseudoTerminal.h"
#include "platform/streams/SerialStream.h"
#include "support/WaitFor.h"
#include "web/LivePages.h"
#include "web/LiveResultsDialog.h"
#include "web/LiveResultsFeature.h"
#include "web/StagePages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTcpSocket>
#include <QTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Json = nlohmann::json;

// What the desks told the listeners, in order.
class Recorder : public MeetListener
{
public:
    void entryAccepted(int id) override { calls.push_back("accepted " + std::to_string(id)); }
    void currentEntryChanged(int id) override { calls.push_back("current " + std::to_string(id)); }
    void scoreboardShown(const ScoreboardShown& p) override
    {
        calls.push_back("board " + std::to_string(p.eventId) + ' ' + std::to_string(p.pageCode) +
                        ' ' + std::to_string(p.routine) + ' ' + std::to_string(p.drawOrder));
    }
    std::vector<std::string> calls;
};

class LiveFlow : public FlowFixture
{
protected:
    void SetUp() override
    {
        FlowFixture::SetUp();
        // The settings store of this test only.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path()));
    }

    // The console link on a pseudo-terminal, so the scoreboard buttons send.
    void usePseudoTerminal()
    {
        platform::makeFolderFor(dbPath());
        streams::PortSettings s;
        s.path = pty.slavePath();
        streams::PortConfigContents c;
        c.classId = streams::SerialStream::classId();
        c.state = streams::encodePortSettings(s);
        ASSERT_TRUE(
            streams::writePortConfigFile(m_data.path() + "/velmora/Aquavox/PortCfg.dat", c));
    }

    // Serving on 127.0.0.1 at a free port.
    web::LiveResults& serve()
    {
        web::LiveSettings s;
        s.enabled = true;
        s.address = QStringLiteral("127.0.0.1");
        s.port = 0;
        EXPECT_TRUE(controller->liveResults()->apply(s));
        return controller->liveResults()->results();
    }

    Json get(const std::string& path) { return Json::parse(fetch(path), nullptr, false); }

    // The body served at `path`, as a browser gets it.
    std::string fetch(const std::string& path)
    {
        QNetworkAccessManager net;
        const quint16 port = controller->liveResults()->results().server().port();
        QNetworkReply* reply = net.get(QNetworkRequest(QUrl(
            QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QString::fromStdString(path)))));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return body.toStdString();
    }

    TempFolder m_settings;
    streams::PseudoTerminal pty;
};

TEST_F(LiveFlow, ControllerTellsOfCurrentEntryAndScoreboardPages)
{
    seedEntries(3);
    usePseudoTerminal();
    StationRoot& c = start();
    Recorder rec;
    c.session().addMeetListener(&rec);
    view.selected = 1;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    c.scoring().showScoreboard(2); // "Total" of the technical routine
    c.entries().entryCommand(cmd::kBackToNext);
    c.scoring().showScoreboard(3); // "Blank"
    c.scoring().switchRoutine(kFreeRoutine);
    const std::string id = std::to_string(eventId);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"current " + id, "current " + id,
                                                   "board " + id + " 13 0 2", "current " + id,
                                                   "board " + id + " 0 1 2", "current " + id}));
}

TEST_F(LiveFlow, MarksAppearOnlyAfterAcceptWithTheDroppedOnesMarked)
{
    seedEntries(2);
    StationRoot& c = start();
    serve();
    // A page's push channel: every event the station sends.
    QTcpSocket stream;
    stream.connectToHost(QHostAddress::LocalHost, c.liveResults()->results().server().port());
    ASSERT_TRUE(stream.waitForConnected(2000));
    stream.write("GET /api/stream HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray heardText;
    const auto notices = [&] {
        heardText += stream.readAll();
        return static_cast<int>(heardText.count("event: changed\n"));
    };
    ASSERT_TRUE(waitFor([&] {
        notices();
        return heardText.contains("retry:");
    }));

    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    typeMarks({"8", "95", "7", "85", "8"}, {"9", "9", "9", "9", "9"});
    const std::string path = "/api/events/" + std::to_string(eventId);
    ASSERT_TRUE(waitFor([&] { return get(path)["routines"][0]["entries"][0]["current"] == true; }));
    Json before = get(path)["routines"][0]["entries"][0];
    EXPECT_FALSE(before["scored"].get<bool>());
    EXPECT_TRUE(before["panels"].empty());

    const int heard = notices();
    ASSERT_TRUE(c.scoring().flow().accept());
    ASSERT_TRUE(waitFor([&] { return notices() > heard; }));
    // Pages are rebuilt on their own thread: the notice heard may close a rebuild begun before
    // Accept, and the rebuild that follows it shows the score.
    ASSERT_TRUE(waitFor([&] { return get(path)["routines"][0]["entries"][0]["scored"] == true; }));
    const Json after = get(path)["routines"][0]["entries"][0];
    EXPECT_TRUE(after["scored"].get<bool>());
    // Five judges: the highest and the lowest mark are left out.
    EXPECT_EQ(after["panels"][0]["marks"], Json({8.0, 9.5, 7.0, 8.5, 8.0}));
    EXPECT_EQ(after["panels"][0]["dropped"], Json({false, true, true, false, false}));
    // Of equal marks the first in judge order goes, as highest and then as lowest.
    EXPECT_EQ(after["panels"][1]["dropped"], Json({true, true, false, false, false}));
    const std::string html =
        c.liveResults()->results().pageBody("/events/" + std::to_string(eventId));
    EXPECT_NE(html.find("(9.5)"), std::string::npos);
}

// A page following its view is sent, after Accept, only the steps from the tree it holds to the
// new one, a few hundred bytes; a page following nothing (or another view) is sent none of them.
// An event longer than a page is served in pages.
TEST_F(LiveFlow, AcceptSendsTheChangedRowsOnlyToThePagesFollowingTheView)
{
    seedEntries(web::kRowsPerPage + 20);
    StationRoot& c = start();
    web::LiveResults& live = serve();
    const std::string page = "/events/" + std::to_string(eventId);
    const std::string viewPath = "/api/view" + page;
    const auto openStream = [&](QTcpSocket& s, const std::string& target) {
        s.connectToHost(QHostAddress::LocalHost, live.server().port());
        ASSERT_TRUE(s.waitForConnected(2000));
        s.write(
            QByteArray::fromStdString("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    };
    QTcpSocket follower;
    QTcpSocket other;
    // The same page in French follows its own view, named with its language.
    const std::string frenchView = i18n::variantPath(viewPath, "fr");
    QTcpSocket frenchFollower;
    openStream(follower, "/api/stream?view=" + viewPath);
    openStream(other, "/api/stream");
    openStream(frenchFollower, "/api/stream?view=" + frenchView);
    ASSERT_TRUE(waitFor([&] { return live.server().streamClients() == 3; }));
    const auto etagOf = [&](const std::string& path) {
        QNetworkAccessManager net;
        QNetworkReply* reply =
            net.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2")
                                             .arg(live.server().port())
                                             .arg(QString::fromStdString(path)))));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        // The gzip form's tag names the same tree, as the page's script reads it.
        const std::string tag = reply->rawHeader("ETag").replace("-gz\"", "\"").toStdString();
        reply->deleteLater();
        return tag;
    };

    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    typeMarks({"8", "95", "7", "85", "8"}, {"9", "9", "9", "9", "9"});
    live.waitIdle();
    const std::string before = etagOf(viewPath);
    const std::string frenchBefore = etagOf(frenchView);
    EXPECT_NE(frenchBefore, before);
    QByteArray heard = follower.readAll();
    QByteArray heardOther = other.readAll();
    QByteArray heardFrench = frenchFollower.readAll();
    const qsizetype mark = heard.size();
    const qsizetype frenchMark = heardFrench.size();
    ASSERT_TRUE(c.scoring().flow().accept());
    // The stream's chunks hold whole events: the one after Accept, through its data line.
    ASSERT_TRUE(waitFor([&] {
        heard += follower.readAll();
        const qsizetype at = heard.indexOf("event: rows\ndata: ", mark);
        return at >= 0 && heard.indexOf('\n', at + 18) >= 0;
    })) << heard.left(3000).toStdString();
    live.waitIdle();
    const std::string after = etagOf(viewPath);
    EXPECT_NE(before, after);
    // The last "rows" event: from the tree held before Accept to the one served now.
    const qsizetype at = heard.lastIndexOf("event: rows\ndata: ");
    const QByteArray data = heard.mid(at + 18, heard.indexOf('\n', at + 18) - at - 18);
    const Json rows = Json::parse(data.toStdString(), nullptr, false);
    ASSERT_TRUE(rows.is_object()) << data.toStdString();
    EXPECT_EQ(rows["view"], viewPath);
    EXPECT_EQ(rows["from"], before);
    EXPECT_EQ(rows["to"], after);
    EXPECT_LT(data.size(), 2048) << data.toStdString();
    heardOther += other.readAll();
    EXPECT_FALSE(heardOther.contains("event: rows")) << heardOther.toStdString();
    EXPECT_FALSE(heard.contains(QByteArray::fromStdString("\"" + viewPath + "\"]")));
    EXPECT_FALSE(heard.contains(QByteArray::fromStdString("\"view\":\"" + frenchView)))
        << "the French page's rows reached the English page";

    // The French page's rows: from the French tree it holds to the French tree served now.
    ASSERT_TRUE(waitFor([&] {
        heardFrench += frenchFollower.readAll();
        const qsizetype at = heardFrench.indexOf("event: rows\ndata: ", frenchMark);
        return at >= 0 && heardFrench.indexOf('\n', at + 18) >= 0;
    })) << heardFrench.left(3000).toStdString();
    const qsizetype frenchAt = heardFrench.lastIndexOf("event: rows\ndata: ");
    const Json frenchRows = Json::parse(
        heardFrench.mid(frenchAt + 18, heardFrench.indexOf('\n', frenchAt + 18) - frenchAt - 18)
            .toStdString(),
        nullptr, false);
    ASSERT_TRUE(frenchRows.is_object());
    EXPECT_EQ(frenchRows["view"], frenchView);
    EXPECT_EQ(frenchRows["from"], frenchBefore);
    EXPECT_EQ(frenchRows["to"], etagOf(frenchView));
    EXPECT_FALSE(heardFrench.contains(QByteArray::fromStdString("\"view\":\"" + viewPath + "\"")));

    // The second page holds the entries past the first 500.
    const Json second = get("/api" + page + "/page/2");
    EXPECT_EQ(second["page"], 2);
    EXPECT_EQ(second["pages"], 2);
    EXPECT_EQ(second["routines"][0]["entries"].size(), 20u);
    EXPECT_EQ(get("/api" + page)["routines"][0]["entries"].size(), std::size_t(web::kRowsPerPage));
}

// Every live page is built in each shipped language, saying its language, pointing its script at
// its own view and linking to the others; the JSON data exists once, in no language.
TEST_F(LiveFlow, EveryPageIsBuiltInEachShippedLanguage)
{
    seedEntries(3);
    start();
    web::LiveResults& live = serve();
    live.waitIdle();
    const std::string event = "/events/" + std::to_string(eventId);
    struct Page
    {
        std::string path;
        std::string view;
        const char* heading; // a station word the page shows
    };
    const Page pages[] = {{"/", "/api/view/index", "Live results"},
                          {event, "/api/view" + event, "Standings"},
                          {"/board", "/api/view/board", "Board"}};
    for (const std::string& code : i18n::shippedCodes()) {
        const i18n::Words words = i18n::wordsFor(code);
        ASSERT_EQ(words.isSource(), code == "en") << code << " has no translation";
        for (const Page& p : pages) {
            const std::string html = live.pageBody(i18n::variantPath(p.path, code));
            ASSERT_FALSE(html.empty()) << p.path << " in " << code;
            EXPECT_NE(html.find("<html lang=\"" + words.tag() + "\">"), std::string::npos)
                << p.path << " in " << code;
            EXPECT_NE(html.find("data-view=\"" + i18n::variantPath(p.view, code) + "\""),
                      std::string::npos)
                << p.path << " in " << code;
            EXPECT_NE(html.find(i18n::languageLinks(p.path, code, i18n::shippedCodes())),
                      std::string::npos)
                << p.path << " in " << code;
            const std::string word = words.translate("web::LivePages", p.heading);
            EXPECT_NE(html.find(">" + web::htmlEscape(word) + "<"), std::string::npos)
                << p.path << " in " << code << ": " << word;
            if (code != "en") {
                EXPECT_EQ(html.find(std::string(">") + p.heading + "<"), std::string::npos)
                    << p.path << " in " << code << " shows \"" << p.heading << "\"";
            }
            const Json tree =
                Json::parse(live.pageBody(i18n::variantPath(p.view, code)), nullptr, false);
            EXPECT_TRUE(tree.is_object()) << p.view << " in " << code;
        }
        if (code != "en") {
            EXPECT_TRUE(live.pageBody(i18n::variantPath("/api" + event, code)).empty());
        }
    }
    // Served: the browser's language picks the page, the data is the same for everyone.
    EXPECT_EQ(get("/api" + event), Json::parse(live.pageBody("/api" + event)));
}

TEST_F(LiveFlow, StandingsKeepTheRankPagesOrderAndTiesWithinAgeGroups)
{
    tagEventSetup setup;
    setup.title = "Solo 12";
    setup.techPct = 50;
    setup.freePct = 50;
    setup.tech.judges = setup.free.judges = 5;
    setup.tech.panels = setup.free.panels = 2;
    setup.ageGroups[0] = "12U";
    setup.ageGroups[2] = "15U";
    eventId = seedEvent("Solo 12", kTechRoutine, true);
    {
        CVelADOConnection db;
        ASSERT_TRUE(db.ConnectMSAccess(dbPath(), 0, ""));
        ASSERT_TRUE(data::saveEventSetup(db, eventId, setup));
        int team = 0;
        ASSERT_TRUE(data::addAffiliation(db, "<b>Club</b>", "CL", team));
        struct Seed
        {
            const char* last;
            const char* age;
            double tech;
        };
        const Seed seeds[] = {{"Ames", "12U", 80.5}, {"Bo", "15U", 70.0}, {"Cy", "12U", 80.5},
                              {"Di", "12U", 79.0},   {"Ed", "", 60.0},    {"Fa", "Other", 99.0},
                              {"Gu", "15U", 0.0}};
        int order = 0;
        for (const Seed& s : seeds) {
            tagDRAWREC r;
            r.drawOrder = r.drawNumber = ++order;
            r.firstName = "<i>x</i>";
            r.lastName = s.last;
            r.affilId = team;
            r.ageGroup = s.age;
            r.technical = s.tech / 2;
            r.artistic = s.tech / 2;
            ASSERT_TRUE(data::insertDrawRec(db, eventId, kTechRoutine, r));
        }
    }
    StationRoot& c = start();
    const std::string folder = m_settings.path() + "/site";
    web::LiveResults& live = c.liveResults()->results();
    live.setPublishFolder(QString::fromStdString(folder));
    live.rebuildNow();

    const Json groups =
        Json::parse(live.pageBody("/api/events/" + std::to_string(eventId)))["standings"];
    // The "Rank" page's order, then each row into its group (one rule for both).
    RankList ranks;
    ranks.refresh(c.session().station().connection(), eventId, c.session().station().setup());
    std::map<std::string, std::vector<std::string>> expected;
    for (const tagRankRec& r : ranks.records())
        expected[r.ageGroup].push_back(r.firstName + ' ' + r.lastName);
    std::vector<std::string> seenGroups;
    for (const Json& g : groups) {
        seenGroups.push_back(g["ageGroup"]);
        std::vector<std::string> names;
        for (const Json& row : g["rows"])
            names.push_back(row["name"]);
        EXPECT_EQ(names, expected[g["ageGroup"].get<std::string>()]);
    }
    // The event's groups in order, then the open one; an age group not of the event is left out
    // as the by-rank reports leave it out.
    EXPECT_EQ(seenGroups, (std::vector<std::string>{"12U", "15U", ""}));
    std::vector<int> ranks12;
    for (const Json& row : groups[0]["rows"])
        ranks12.push_back(row["rank"]);
    EXPECT_EQ(ranks12, (std::vector<int>{1, 1, 3}));

    // The folder holds the same pages, whole, names escaped, and no temporary file.
    const QDir dir(QString::fromStdString(folder));
    for (const char* name : {"index.html", "board.html", "live.css"})
        EXPECT_TRUE(dir.exists(QString::fromLatin1(name))) << name;
    QFile page(dir.filePath(QStringLiteral("event-%1.html").arg(eventId)));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    EXPECT_TRUE(bytes.contains("&lt;i&gt;x&lt;/i&gt; Ames"));
    EXPECT_FALSE(bytes.contains("<i>"));
    EXPECT_FALSE(bytes.contains("<b>Club"));
    EXPECT_TRUE(dir.entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(LiveFlow, DialogTurnsTheServerOnAndIsRemembered)
{
    seedEntries(1);
    StationRoot& c = start();
    web::LiveResultsFeature& feature = *c.liveResults();
    EXPECT_FALSE(feature.results().serving()); // off by default
    bool hadQr = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Live Results"));
        auto* on = d->findChild<QCheckBox*>(QStringLiteral("liveEnabled"));
        QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(4, on->height() / 2));
        auto* port = d->findChild<QSpinBox*>(QStringLiteral("livePort"));
        port->selectAll();
        QTest::keyClicks(port, QStringLiteral("18089"));
        hadQr = !d->findChild<QLabel*>(QStringLiteral("liveQr"))->pixmap().isNull();
        auto* box = d->findChild<QDialogButtonBox*>();
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    feature.showDialog();
    EXPECT_TRUE(hadQr);
    ASSERT_TRUE(feature.results().serving());
    EXPECT_EQ(feature.results().server().port(), 18089);
    const web::LiveSettings stored = web::LiveSettings::load();
    EXPECT_TRUE(stored.enabled);
    EXPECT_EQ(stored.port, 18089);
    EXPECT_TRUE(feature.pageAddress().endsWith(QStringLiteral(":18089/")));
}

TEST_F(LiveFlow, OptionsMenuOpensLiveResultsAndCancelChangesNothing)
{
    seedEntries(1);
    CSorvDlg window(dbPath());
    QAction* command = nullptr;
    for (QAction* a : window.menuBar()->actions())
        if (a->menu() && a->text().remove(QLatin1Char('&')) == QLatin1String("Options"))
            command = a->menu()->findChild<QAction*>(QStringLiteral("liveResults"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text().remove(QLatin1Char('&')), QStringLiteral("Live Results..."));
    QString title;
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        title = d->windowTitle();
        auto* on = d->findChild<QCheckBox*>(QStringLiteral("liveEnabled"));
        QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(4, on->height() / 2));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    command->trigger();
    EXPECT_EQ(title, QStringLiteral("Live Results"));
    EXPECT_FALSE(window.root().liveResults()->results().serving());
    EXPECT_FALSE(web::LiveSettings::load().enabled);
}

// The address the dialog shows (and its QR code carries) names the scheme the pages are served
// with: over HTTPS only once a certificate is set.
TEST(LiveResultsDialogAddress, NamesHttpsWhenACertificateIsSet)
{
    for (const bool https : {false, true}) {
        web::LiveSettings s;
        s.enabled = true;
        s.address = QStringLiteral("192.0.2.5");
        s.port = 8080;
        if (https) {
            s.tlsCert = QStringLiteral("/etc/station/cert.pem");
            s.tlsKey = QStringLiteral("/etc/station/key.pem");
        }
        web::LiveResultsDialog dialog(s);
        auto* url = dialog.findChild<QLabel*>(QStringLiteral("liveUrl"));
        ASSERT_TRUE(url);
        EXPECT_TRUE(
            url->text().endsWith((https ? QStringLiteral("https://") : QStringLiteral("http://")) +
                                 QStringLiteral("192.0.2.5:8080/")))
            << url->text().toStdString();
    }
}

// The dialog open while the operator changes the language shows its texts in the new one at once
// (the address line included), and in English again with the same bytes as before.
TEST(LiveResultsDialogLanguage, FollowsAChangeOfLanguageAtOnce)
{
    web::LiveSettings s;
    s.enabled = true;
    s.address = QStringLiteral("192.0.2.5");
    s.port = 8080;
    web::LiveResultsDialog dialog(s);
    auto* enabled = dialog.findChild<QCheckBox*>(QStringLiteral("liveEnabled"));
    auto* url = dialog.findChild<QLabel*>(QStringLiteral("liveUrl"));
    ASSERT_TRUE(enabled && url);
    const QStringList english = {dialog.windowTitle(), enabled->text(), url->text()};
    EXPECT_EQ(english, (QStringList{QStringLiteral("Live Results"),
                                    QStringLiteral("Serve live results on the network"),
                                    QStringLiteral("Spectators open http://192.0.2.5:8080/")}));
    i18n::Translators translators;
    for (const char* code : {"fr", "ja"}) {
        ASSERT_TRUE(translators.install(code));
        QCoreApplication::processEvents();
        const i18n::Words words = i18n::wordsFor(code);
        EXPECT_EQ(dialog.windowTitle().toStdString(),
                  words.translate("web::LiveResultsDialog", "Live Results"));
        EXPECT_EQ(enabled->text().toStdString(),
                  words.translate("web::LiveResultsDialog", "Serve live results on the network"));
        EXPECT_TRUE(url->text().contains(QStringLiteral("http://192.0.2.5:8080/")));
        EXPECT_NE(url->text(), english[2]) << code;
        EXPECT_EQ(enabled->objectName(), QStringLiteral("liveEnabled"));
    }
    ASSERT_TRUE(translators.install("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ((QStringList{dialog.windowTitle(), enabled->text(), url->text()}), english);
}

// Many addresses each open their twenty connections and leave them idle, more than the open-file
// limit holds: the server stops at its share of the limit, the desk goes on (Accept writes the
// meet file, the frame log and a backup), and once the clients leave the pages are served again.
TEST_F(LiveFlow, ConnectionFloodUnderALowFileLimitLeavesTheDeskWorking)
{
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit low = old;
    low.rlim_cur = std::min<rlim_t>(old.rlim_cur, 1024);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    struct Restore
    {
        rlimit limit;
        ~Restore() { setrlimit(RLIMIT_NOFILE, &limit); }
    } restore{old};

    seedEntries(2);
    StationRoot& c = start();
    web::LiveResults& live = serve();
    const int cap = live.server().connectionLimit();
    EXPECT_LE(cap, static_cast<int>(low.rlim_cur) / 4);
    const std::uint16_t port = live.server().port();

    // The clients live in a child process: 53 addresses of 127.0.0.0/8, 20 connections each,
    // held until the parent says go.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(go[1]);
        setrlimit(RLIMIT_NOFILE, &old); // the clients' own room, not the station's
        static int fds[53 * 20];
        int n = 0;
        for (int a = 2; a < 55; ++a)
            for (int i = 0; i < 20; ++i) {
                const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
                if (fd < 0)
                    continue;
                // A station that is full leaves connections waiting: give up on those soon.
                const timeval patience{0, 200000};
                setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
                sockaddr_in from{};
                from.sin_family = AF_INET;
                from.sin_addr.s_addr = htonl(0x7f000000u | static_cast<unsigned>(a));
                sockaddr_in to{};
                to.sin_family = AF_INET;
                to.sin_port = htons(port);
                to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
                    ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
                    ::close(fd);
                    continue;
                }
                fds[n++] = fd;
            }
        char byte;
        (void)!::read(go[0], &byte, 1);
        for (int i = 0; i < n; ++i)
            ::close(fds[i]);
        _exit(0);
    }
    ::close(go[0]);
    struct Child
    {
        int pipe;
        pid_t pid;
        ~Child()
        {
            ::close(pipe);
            int status = 0;
            waitpid(pid, &status, 0);
        }
    } flood{go[1], child};

    ASSERT_TRUE(waitFor([&] { return live.server().openConnections() >= cap; }, 20000))
        << live.server().openConnections() << " of " << cap;
    // The desk: an entry made current, marked and accepted, while the server is full.
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    typeMarks({"8", "8", "8", "8", "8"}, {"7", "7", "7", "7", "7"});
    EXPECT_TRUE(c.scoring().flow().accept());
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join('|').toStdString();
    EXPECT_LE(live.server().openConnections(), cap);

    // The clients leave: the pages are served again, with the accepted score.
    (void)!::write(go[1], "x", 1);
    ASSERT_TRUE(waitFor([&] { return live.server().openConnections() == 0; }, 20000))
        << live.server().openConnections();
    const std::string path = "/api/events/" + std::to_string(eventId);
    EXPECT_TRUE(waitFor([&] { return get(path)["routines"][0]["entries"][0]["scored"] == true; }));
}

TEST_F(LiveFlow, OverlayFollowsScoringAcceptAndTheHoldTimeWhileTheAnnouncerKeepsTheScore)
{
    seedEntries(3);
    StationRoot& c = start();
    web::LiveSettings settings;
    settings.enabled = true;
    settings.address = QStringLiteral("127.0.0.1");
    settings.port = 0;
    settings.overlayHold = 25;
    ASSERT_TRUE(c.liveResults()->apply(settings));
    web::LiveResults& live = c.liveResults()->results();
    EXPECT_EQ(live.resultTimer().interval(), 25000);
    EXPECT_EQ(get("/api/stage")["lowerThird"], "none");

    view.selected = 1;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    ASSERT_TRUE(waitFor([&] { return get("/api/stage")["lowerThird"] == "scoring"; }));
    Json stage = get("/api/stage");
    EXPECT_EQ(stage["current"]["name"], "First2 Last2");
    EXPECT_EQ(stage["next"][0]["name"], "First3 Last3");
    EXPECT_EQ(stage["routine"], "Technical routine");

    typeMarks({"8", "8", "8", "8", "8"}, {"7", "7", "7", "7", "7"});
    ASSERT_TRUE(c.scoring().flow().accept());
    ASSERT_TRUE(waitFor([&] { return get("/api/stage")["lowerThird"] == "result"; }));
    stage = get("/api/stage");
    EXPECT_EQ(stage["lastAccepted"]["name"], "First2 Last2");
    EXPECT_DOUBLE_EQ(stage["lastAccepted"]["total"].get<double>(), 75.0);
    EXPECT_EQ(stage["lastAccepted"]["place"], 1);
    EXPECT_EQ(stage["lastAccepted"]["panels"][0]["caption"], "Execution");
    EXPECT_TRUE(live.resultTimer().isActive());
    EXPECT_NE(live.pageBody(web::kOverlayView).find("75.000"), std::string::npos);

    // The hold time ends: the overlay clears; the announcer still has the last score.
    live.resultTimer().start(0);
    ASSERT_TRUE(waitFor([&] { return get("/api/stage")["lowerThird"] == "none"; }));
    EXPECT_NE(live.pageBody("/announcer").find("Last score"), std::string::npos);
    EXPECT_NE(live.pageBody("/announcer").find("75.000"), std::string::npos);

    // Scoring the next entry replaces a result still shown.
    c.scoring().next();
    ASSERT_TRUE(waitFor([&] { return get("/api/stage")["lowerThird"] == "scoring"; }));
    EXPECT_EQ(get("/api/stage")["current"]["name"], "First3 Last3");
}

// The overlay and the announcer in the reader's language, served over the network: each page
// says its language and the station's words in it (the result's captions too), the overlay has
// no language links; the stage's data is one, in no language.
TEST_F(LiveFlow, StagePagesAreServedInTheReadersLanguage)
{
    seedEntries(3);
    StationRoot& c = start();
    web::LiveResults& live = serve();
    view.selected = 1;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    typeMarks({"8", "8", "8", "8", "8"}, {"7", "7", "7", "7", "7"});
    ASSERT_TRUE(c.scoring().flow().accept());
    ASSERT_TRUE(waitFor([&] { return get("/api/stage")["lowerThird"] == "result"; }));
    live.waitIdle();
    struct Word
    {
        const char* context;
        const char* source;
    };
    struct Case
    {
        const char* path;
        bool html;
        std::vector<Word> words;
    };
    const Case cases[] = {{"/announcer",
                           true,
                           {{"web::StagePages", "Announcer"},
                            {"web::StagePages", "Last score"},
                            {"web::StagePages", "Next"},
                            {"web::LivePages", "Technical routine"}}},
                          {"/overlay", true, {{"web::StagePages", "Overlay"}}},
                          {"/api/view/overlay",
                           false,
                           {{"scoring", "Execution"}, {"web::LivePages", "Technical routine"}}},
                          {"/api/view/overlay/top8", false, {{"web::LivePages", "Standings"}}},
                          {"/api/view/announcer", false, {{"web::StagePages", "Last score"}}}};
    for (const char* code : {"fr", "ja"}) {
        const i18n::Words words = i18n::wordsFor(code);
        for (const Case& k : cases) {
            const std::string body = fetch(i18n::variantPath(k.path, code));
            ASSERT_FALSE(body.empty()) << k.path << " in " << code;
            if (k.html) {
                EXPECT_NE(body.find("<html lang=\"" + words.tag() + "\">"), std::string::npos)
                    << k.path << " in " << code;
                EXPECT_EQ(body.find("class=\"languages\"") == std::string::npos,
                          std::string(k.path) == web::kOverlayPath)
                    << k.path << " in " << code;
            }
            for (const Word& w : k.words) {
                const std::string said = words.translate(w.context, w.source);
                EXPECT_NE(said, w.source) << w.source << " in " << code;
                EXPECT_NE(body.find(k.html ? web::htmlEscape(said) : said), std::string::npos)
                    << k.path << " in " << code << " lacks " << said << ": " << body;
                EXPECT_EQ(body.find(w.source), std::string::npos)
                    << k.path << " in " << code << " shows " << w.source;
            }
        }
    }
    // English as it was, and one set of data whatever the language asked for.
    const std::string english = fetch("/announcer?lang=en");
    EXPECT_NE(english.find("<html lang=\"en\">"), std::string::npos);
    EXPECT_NE(english.find(">Last score<"), std::string::npos);
    EXPECT_EQ(get("/api/stage?lang=fr"), get("/api/stage"));
    EXPECT_EQ(get("/api/stage")["routine"], "Technical routine");
}

// A French announcer following its view is told when the stage changes, and its view then holds
// the new current entry in French; built as the desk moves only while someone follows it.
TEST_F(LiveFlow, AFollowedStageViewInAnotherLanguageIsKeptUpToDate)
{
    seedEntries(3);
    StationRoot& c = start();
    web::LiveResults& live = serve();
    live.waitIdle();
    const std::string french = i18n::variantPath(web::kAnnouncerView, "fr");
    QTcpSocket follower;
    follower.connectToHost(QHostAddress::LocalHost, live.server().port());
    ASSERT_TRUE(follower.waitForConnected(2000));
    follower.write(QByteArray::fromStdString("GET /api/stream?view=" + french +
                                             " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    ASSERT_TRUE(waitFor([&] { return live.server().streamClients() == 1; }));
    ASSERT_TRUE(waitFor([&] { return live.server().followed(french); }));
    QByteArray heard = follower.readAll();
    const qsizetype mark = heard.size();

    view.selected = 1;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    const std::string told = Json(french).dump();
    ASSERT_TRUE(waitFor([&] {
        heard += follower.readAll();
        const qsizetype at = heard.indexOf("event: changed\ndata: ", mark);
        return at >= 0 && heard.indexOf(QByteArray::fromStdString(told), at) >= 0;
    })) << heard.toStdString();
    live.waitIdle();
    const std::string body = live.pageBody(french);
    EXPECT_NE(body.find("First2 Last2"), std::string::npos) << body;
    const std::string nowScoring = i18n::wordsFor("fr").translate("web::LivePages", "Now scoring");
    EXPECT_NE(body.find(Json(nowScoring).dump()), std::string::npos) << body;
    EXPECT_EQ(fetch(french), body);
}

TEST_F(LiveFlow, PagesCarryTheMeetTheStatusAndTheRecordHead)
{
    seedEntries(2);
    StationRoot& c = start();
    web::LiveResults& live = serve();
    CVelADOConnection& conn = c.session().station().connection();
    MeetDetails meet;
    meet.name = "Spring <Meet>";
    meet.venue = "Velmora Pool";
    meet.firstDay = "2026-04-04";
    ASSERT_TRUE(data::writeMeetDetails(conn, meet));
    ASSERT_TRUE(data::confirmResults(conn, eventId, kTechRoutine, "Jane Roe"));
    live.eventCommandDone(eventId); // what the Confirm Results command tells
    const std::string path = "/api/events/" + std::to_string(eventId);
    ASSERT_TRUE(waitFor([&] { return get(path)["routines"][0]["official"] == true; }));
    const Json event = get(path);
    EXPECT_EQ(event["meet"]["name"], "Spring <Meet>");
    EXPECT_EQ(event["recordHead"], data::recordHeadText(conn));
    EXPECT_TRUE(event["routines"][0]["status"].get<std::string>().rfind(
                    "Official \u2014 confirmed by Jane Roe, ", 0) == 0);
    EXPECT_EQ(event["routines"][1]["status"], "Unofficial");
    EXPECT_EQ(event["event"]["status"], "Unofficial"); // the free routine is not confirmed
    EXPECT_EQ(get("/api/events")["recordHead"], data::recordHeadText(conn));
    const std::string html = live.pageBody("/events/" + std::to_string(eventId));
    EXPECT_NE(html.find("Spring &lt;Meet&gt;"), std::string::npos);
    EXPECT_NE(html.find("Velmora Pool \u00b7 4 April 2026"), std::string::npos);
    EXPECT_NE(html.find("Record head: " + data::recordHeadText(conn)), std::string::npos);
    EXPECT_NE(live.pageBody("/").find("Record head: "), std::string::npos);
}

} // namespace
