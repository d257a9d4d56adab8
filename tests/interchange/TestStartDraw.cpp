// Drawing a routine's start order on a real meet file, and the "Draw Start Order" dialog.
#include "ImportTestSupport.h"
#include "data/DrawRecordTable.h"
#include "data/MeetTable.h"
#include "i18n/Languages.h"
#include "i18n/Translators.h"
#include "interchange/DrawStartOrderDialog.h"
#include "platform/prompts/Prompts.h"
#include "reports/HtmlText.h"
#include "reports/ReportFolder.h"
#include "reports/ReportLanguage.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <map>

using namespace interchange;

namespace {

// Tests drawStartOrder on a small meet and the dialog that runs it. The fixture builds the meet
// with makeSmallMeet and adds six technical-routine entries after its first row. Helpers add
// entries, read a routine's last names in stored order, and build a DrawRequest for the solo
// event's technical routine with a given seed. Tests compare the stored order with shuffledIndices
// for the same seed, check that refused draws leave rows and draw records unchanged, and click
// through DrawStartOrderDialog. The last tests check the Draw Record page's language, while its
// CSV stays English.
class StartDraw : public testing::Test
{
protected:
    void SetUp() override
    {
        m = makeSmallMeet(db.conn());
        // Ann Lee is row 1 of the technical routine; six more, with draw numbers 10, 20, ...
        const char* names[] = {"Ames", "Bo", "Cruz", "Dale", "Eng", "Fox"};
        // Draw orders run 2 to 7 and draw numbers 10 to 60. Because the numbers don't start at 1,
        // a later check can show that the draw renumbers every row from 1.
        for (int i = 0; i < 6; ++i)
            add(kTechRoutine, names[i], i + 2, (i + 1) * 10);
    }
    void add(int routine, const std::string& last, int order, int number)
    {
        tagDRAWREC r;
        r.drawOrder = order;
        r.drawNumber = number;
        r.lastName = last;
        r.firstName = "X";
        r.affilId = m.orcasId;
        // An ASSERT in this void helper only returns from add; the calling test carries on.
        ASSERT_TRUE(data::insertDrawRec(db.conn(), m.soloId, routine, r));
    }
    std::vector<std::string> order(int routine)
    {
        std::vector<std::string> names;
        // The names come back as readDrawOrders lists them, and the tests treat that as start
        // order.
        for (const tagDRAWREC& r : data::readDrawOrders(db.conn(), m.soloId, routine))
            names.push_back(r.lastName);
        return names;
    }
    DrawRequest request(std::uint64_t seed)
    {
        DrawRequest req;
        req.eventId = m.soloId;
        req.routine = kTechRoutine;
        req.seed = seed;
        return req;
    }

    TempDatabase db;
    SmallMeet m;
};

TEST_F(StartDraw, FixedSeedGivesTheShuffledOrderAndStoresTheRecord)
{
    const std::vector<std::string> before = order(kTechRoutine);
    // Each entry's row id, by name: a draw moves rows, it never makes new ones.
    std::map<std::string, int> ids;
    // findRowKey takes a 1-based draw order. The map records each name's row id before the draw.
    for (int i = 1; i <= static_cast<int>(before.size()); ++i)
        ids[before[static_cast<std::size_t>(i - 1)]] =
            data::findRowKey(db.conn(), m.soloId, kTechRoutine, i).value().rowId;
    const DrawOutcome out = drawStartOrder(db.conn(), request(777));
    ASSERT_TRUE(out.error.empty()) << out.error;
    // The expected order is defined this way: place i after the draw holds before[shuffled[i]].
    const auto shuffled = shuffledIndices(before.size(), 777);
    const auto rows = data::readDrawOrders(db.conn(), m.soloId, kTechRoutine);
    ASSERT_EQ(rows.size(), before.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].lastName, before[shuffled[i]]);
        EXPECT_EQ(rows[i].drawOrder, static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i].drawNumber, static_cast<int>(i) + 1);
        // The row id at each new place must be the id that name had before the draw, which shows
        // rows were moved, not recreated.
        EXPECT_EQ(data::findRowKey(db.conn(), m.soloId, kTechRoutine, static_cast<int>(i) + 1)
                      .value()
                      .rowId,
                  ids[rows[i].lastName])
            << rows[i].lastName;
    }
    const auto records = data::readDrawRecords(db.conn(), m.soloId, kTechRoutine);
    // A successful draw stores exactly one draw record, with its seed kept as text.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].seed, "777");
    const auto drawn = drawnEntries(records[0]);
    ASSERT_EQ(drawn.size(), rows.size());
    EXPECT_EQ(drawn[0].lastName, rows[0].lastName);
    // drawnEntries gives each entry's team by name, here the meet's Orcas affiliation.
    EXPECT_EQ(drawn[0].team, "Orcas");
}

TEST_F(StartDraw, ScoredEntryOrOpenScoringRefusesAndChangesNothing)
{
    DrawRequest open = request(5);
    open.scoringOpen = true;
    // Open scoring is refused through the returned error string.
    EXPECT_EQ(drawStartOrder(db.conn(), open).error, kMsgDrawScoringOpen);
    std::array<double, kMaxJudges> marks{};
    // -1 marks a judge's box as empty. A single 7.5 on panel 0 of draw order 3 is enough to count
    // that entry as scored.
    marks.fill(-1);
    marks[0] = 7.5;
    ASSERT_TRUE(data::correctPanel(db.conn(), m.soloId, kTechRoutine, 3, 0, marks, 0.0));
    const auto before = order(kTechRoutine);
    EXPECT_EQ(drawStartOrder(db.conn(), request(5)).error, kMsgDrawScored);
    // After the refusal, the order and the draw records must be unchanged.
    EXPECT_EQ(order(kTechRoutine), before);
    EXPECT_TRUE(data::readDrawRecords(db.conn(), m.soloId, kTechRoutine).empty());
}

TEST_F(StartDraw, FreeRoutineCanKeepTheTechnicalOrder)
{
    // Each free-routine entry takes the next draw order. All four share draw number 1.
    for (const char* name : {"Fox", "Ames", "Lee", "Zed"})
        add(kFreeRoutine, name, static_cast<int>(order(kFreeRoutine).size()) + 1, 1);
    DrawRequest req = request(9);
    req.routine = kFreeRoutine;
    req.method = DrawMethod::KeepTechnicalOrder;
    // Lee in the free routine is another competitor (first name X, not Ann): drawn after.
    ASSERT_TRUE(drawStartOrder(db.conn(), req).error.empty());
    const auto free = order(kFreeRoutine);
    ASSERT_EQ(free.size(), 4u);
    // Ames and Fox also appear in the technical routine, at orders 2 and 7, so the method puts
    // them first in that order. Places 3 and 4 are not checked.
    EXPECT_EQ(free[0], "Ames");
    EXPECT_EQ(free[1], "Fox");
    req.routine = kTechRoutine;
    // The same method on the technical routine itself is refused.
    EXPECT_EQ(drawStartOrder(db.conn(), req).error, kMsgDrawTechnicalOnly);
}

TEST_F(StartDraw, CommandRefusesBeforeAnyDialogWhileScoringIsOpen)
{
    Prompts::setTestMode(true);
    DrawRequest req = request(3);
    req.scoringOpen = true;
    // With no parent widget, the command shows exactly one prompt, the scoring-open message, and
    // returns false.
    EXPECT_FALSE(drawStartOrderCommand(nullptr, db.conn(), req, "Solo 13-15"));
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_EQ(Prompts::shown().first(), QString::fromLatin1(kMsgDrawScoringOpen));
    Prompts::setTestMode(false);
}

TEST_F(StartDraw, DialogDrawsWithTheTypedSeed)
{
    TempFolder settings, out;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settings.path()));
    reports::saveReportFolder(QString::fromStdString(out.path()));
    Prompts::setTestMode(true);
    const auto before = order(kTechRoutine);
    // The request's seed of 1 is only a starting value; the typed seed is what gets used.
    DrawStartOrderDialog dlg(db.conn(), request(1), "Solo 13-15");
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Draw Start Order"));
    auto* seed = dlg.findChild<QLineEdit*>(QStringLiteral("drawSeed"));
    ASSERT_TRUE(seed);
    // Keeping the technical order is disabled because the request is for the technical routine.
    EXPECT_FALSE(dlg.findChild<QRadioButton*>(QStringLiteral("drawKeepTechnical"))->isEnabled());
    // selectAll makes the following keyClicks replace the field's text instead of adding to it.
    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("not a seed"));
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("drawButton")), Qt::LeftButton);
    EXPECT_TRUE(Prompts::shown().last().contains(QStringLiteral("seed must be a whole number")));
    // A seed that isn't a whole number draws nothing.
    EXPECT_EQ(order(kTechRoutine), before);
    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("4242"));
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("drawButton")), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.record().seed, "4242");
    const auto shuffled = shuffledIndices(before.size(), 4242);
    // Only the first place is checked against shuffledIndices for the typed seed.
    EXPECT_EQ(order(kTechRoutine)[0], before[shuffled[0]]);
    // The page is written and shows the seed.
    ASSERT_FALSE(dlg.pagePath().isEmpty()) << Prompts::shown().join(QLatin1Char('|')).toStdString();
    const std::string page = readFile(dlg.pagePath().toStdString());
    EXPECT_NE(page.find("<H1>Draw Record</H1>"), std::string::npos);
    EXPECT_NE(page.find("4242"), std::string::npos);
    // Beside it, as beside every report page: its CSV and the logo.
    const QString folder = QFileInfo(dlg.pagePath()).path();
    // The CSV is named after the routine, sits in the page's folder, and starts a data row with
    // the seed and method.
    EXPECT_NE(readFile((folder + QStringLiteral("/Technical Draw Record.csv")).toStdString())
                  .find("4242,Random order"),
              std::string::npos);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/VelLogo.bmp")));
    Prompts::setTestMode(false);
}

// The dialog writes the Draw Record page in the meet's report language; its CSV and its file
// name stay English, as every report's do.
TEST_F(StartDraw, ThePageFollowsTheMeetsReportLanguageAndItsCsvStaysEnglish)
{
    TempFolder settings, out;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settings.path()));
    reports::saveReportFolder(QString::fromStdString(out.path()));
    // The report language is saved for this meet's id, and the dialog reads it from there.
    reports::saveReportLanguage(data::readMeetIdentity(db.conn()).meetId, "fr");
    Prompts::setTestMode(true);
    DrawStartOrderDialog dlg(db.conn(), request(1), "Solo 13-15");
    dlg.show();
    auto* seed = dlg.findChild<QLineEdit*>(QStringLiteral("drawSeed"));
    ASSERT_TRUE(seed);
    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("77"));
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("drawButton")), Qt::LeftButton);
    ASSERT_FALSE(dlg.pagePath().isEmpty()) << Prompts::shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QFileInfo(dlg.pagePath()).fileName(), QStringLiteral("Technical Draw Record.html"));
    const std::string page = readFile(dlg.pagePath().toStdString());
    const i18n::Words fr = i18n::wordsFor("fr");
    // rfind from position 0 tests only the start of the page.
    EXPECT_EQ(page.rfind("<HTML lang=\"fr\">", 0), 0u);
    for (const char* text : {"Draw Record", "Seed:", "Method:", "Last Name", "Random order"}) {
        const std::string french = fr.translate("interchange", text);
        // Each phrase must have its own French form, or the search below could not tell the French
        // page from the English one.
        EXPECT_NE(french, text);
        EXPECT_NE(page.find(reports::htmlEscape(french)), std::string::npos) << text;
    }
    EXPECT_EQ(page.find("Seed:"), std::string::npos);
    const QString folder = QFileInfo(dlg.pagePath()).path();
    const std::string csv =
        readFile((folder + QStringLiteral("/Technical Draw Record.csv")).toStdString());
    // The CSV header stays in English whatever the page's language.
    EXPECT_NE(csv.find("Seed,Method,Drawn At (UTC),Order,Last Name,First Name,Affiliation\r\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("77,Random order"), std::string::npos);
    Prompts::setTestMode(false);
}

// Each language's page carries its tag and its words for the heading, the routine and the
// labels, with the values as stored; English is the page as written.
TEST(DrawRecordPage, EachLanguageWritesItsOwnWords)
{
    data::DrawRecordRow record;
    record.routine = kFreeRoutine;
    record.seed = "9";
    record.method = "Random order";
    record.drawnAt = "2026-06-13T09:00:00Z";
    // The call without a Words argument writes the English page. The event title is HTML-escaped.
    const std::string english = drawRecordPage("Solo <A>", record, "now");
    EXPECT_EQ(english.rfind("<HTML>", 0), 0u);
    EXPECT_NE(english.find("<H2>Solo &lt;A&gt; - Free Routine</H2>"), std::string::npos);
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        // The source language is skipped; the English page above already covers it.
        if (l.code == std::string(i18n::kSourceLanguage))
            continue;
        const i18n::Words words = i18n::wordsFor(l.code);
        const std::string page = drawRecordPage("Solo <A>", record, "now", words);
        EXPECT_EQ(page.rfind("<HTML lang=\"" + words.tag() + "\">", 0), 0u) << l.code;
        const std::string heading = words.translate("interchange", "%1 - Free Routine");
        // A translated heading must keep %1, or the event title could not be placed in it.
        ASSERT_NE(heading.find("%1"), std::string::npos) << l.code;
        std::string expected = reports::htmlEscape(heading);
        // The heading is escaped first, then its first %1 is replaced with the already-escaped
        // title, which reproduces what the page should hold.
        expected.replace(expected.find("%1"), 2, "Solo &lt;A&gt;");
        EXPECT_NE(page.find("<H2>" + expected + "</H2>"), std::string::npos) << l.code;
        EXPECT_NE(page.find(reports::htmlEscape(words.translate("interchange", "Drawn at (UTC):"))),
                  std::string::npos)
            << l.code;
        EXPECT_NE(page.find("2026-06-13T09:00:00Z"), std::string::npos) << l.code;
        // No English routine name may remain on a translated page.
        EXPECT_EQ(page.find("Free Routine"), std::string::npos) << l.code;
        EXPECT_NE(page, english) << l.code;
    }
}

} // namespace
