// Reports read from a real database file: the row orders they load, an event that cannot be
// read, and every catalogue entry of one seeded event.
#include "QtPrint.h"
#include "ReportRows.h"
#include "ReportSeed.h"
#include "data/AuditTable.h"

#include "data/DrawOrderTable.h"
#include "data/MeetTable.h"
#include "i18n/Translators.h"
#include "platform/prompts/Prompts.h"
#include "reports/HtmlText.h"
#include "reports/PageFrame.h"
#include "reports/ReportRun.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <ctime>
#include <gtest/gtest.h>

using reporttest::Row;

namespace {

// Gathers each row's lastName in the order the read returned them, so the test below can check row
// order by comparing names alone.
std::vector<std::string> LastNames(const std::vector<tagDRAWREC>& rows)
{
    std::vector<std::string> names;
    for (const tagDRAWREC& r : rows)
        names.push_back(r.lastName);
    return names;
}

// Three technical rows are stored in the order First, Second, Third, with age groups "b", "A" and
// an empty one. Table order must return them as stored. AgeGroup order must return the empty group
// first, then "A", then "b": Third, Second, First. The free row and the row of another event must
// not appear in the technical reads.
TEST(ReportReads, RoutineRowsInTableOrderOrByAgeGroupIgnoringCase)
{
    TempDatabase db;
    tagEventSetup s;
    s.title = "Solo";
    const int id = reporttest::addEvent(db.conn(), s);
    ASSERT_TRUE(reporttest::AddDrawRows(
        db.conn(), id, kTechRoutine,
        {Row("a", "First", 1, "b"), Row("a", "Second", 1, "A"), Row("a", "Third", 1, "")}));
    ASSERT_TRUE(reporttest::AddDrawRows(db.conn(), id, kFreeRoutine, {Row("a", "Free", 1, "")}));
    // Same routine but event id + 1, so readRoutineRows must filter by event and not by routine
    // alone.
    ASSERT_TRUE(
        reporttest::AddDrawRows(db.conn(), id + 1, kTechRoutine, {Row("a", "Other", 1, "")}));
    EXPECT_EQ(
        LastNames(data::readRoutineRows(db.conn(), id, kTechRoutine, data::RoutineRowOrder::Table)),
        (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(LastNames(data::readRoutineRows(db.conn(), id, kTechRoutine,
                                              data::RoutineRowOrder::AgeGroup)),
              (std::vector<std::string>{"Third", "Second", "First"}));
    EXPECT_EQ(LastNames(data::readRoutineRows(db.conn(), id, kFreeRoutine,
                                              data::RoutineRowOrder::AgeGroup)),
              (std::vector<std::string>{"Free"}));
}

// The database is new and holds no event 42, so buildReport must give nullptr. The callback counts
// its calls with the comma operator and still returns true. asked staying 0 shows the report gave
// up before asking anything.
TEST(ReportSource, EventThatCannotBeReadBuildsNothing)
{
    TempDatabase db;
    int asked = 0;
    EXPECT_EQ(reports::buildReport(db.conn(), reports::ReportKind::FiguresResults, {42, "Gone"},
                                   [&] { return ++asked, true; }),
              nullptr);
    EXPECT_EQ(asked, 0);
}

// Seeds one team event with three routines in both the technical and the free draw. Orcas and
// Seals share the "Sharks & Rays" team and have age groups; Eels has team id 1 and an empty age
// group. Test mode is switched on here and off in TearDown, so no later test inherits queued
// answers or recorded prompts.
class SeededEvent : public testing::Test
{
protected:
    void SetUp() override
    {
        Prompts::setTestMode(true);
        folder = QString::fromStdString(out.path());
        tagEventSetup s;
        s.title = "Team 13-15";
        s.eventType = kTeam;
        // The three weights add up to 100: figures 20, technical 40 and free 40. The expected
        // pages below use them as 0.2, 0.4 and 0.4.
        s.figuresPct = 20;
        s.techPct = 40;
        s.freePct = 40;
        s.ageGroups[0] = "13-14";
        s.ageGroups[1] = "15";
        s.tech.judges = 5;
        s.free.judges = 5;
        eventId = reporttest::addEvent(db.conn(), s);
        const int sharks = reporttest::AddTeam(db.conn(), "Sharks & Rays");
        tagDRAWREC orcas = Row("Orcas", "Team", sharks, "13-14", 40.0, 41.0);
        orcas.drawOrder = 1;
        orcas.figures = 65.0;
        orcas.teamBonus = 1.0;
        // The -1.0 award is the missing mark that the draw page prints as "--".
        reporttest::SetAwards(orcas, 0, {8.0, 8.1, 8.2, 8.3, -1.0}); // one mark missing
        reporttest::SetAwards(orcas, 1, {8.0, 8.0, 8.0, 8.0, 8.0});
        tagDRAWREC seals = Row("Seals", "Team", sharks, "15", 42.0, 42.0);
        seals.drawOrder = 2;
        seals.figures = 70.0;
        tagDRAWREC eels = Row("Eels", "Team", 1, "", 38.0, 38.0);
        eels.drawOrder = 3;
        eels.figures = 60.0;
        ASSERT_TRUE(
            reporttest::AddDrawRows(db.conn(), eventId, kTechRoutine, {orcas, seals, eels}));
        // The same records are reused for the free routine with swapped draw orders, so its draw
        // runs Eels, Seals, Orcas while the technical draw runs Orcas, Seals, Eels.
        orcas.drawOrder = 3;
        eels.drawOrder = 1;
        ASSERT_TRUE(
            reporttest::AddDrawRows(db.conn(), eventId, kFreeRoutine, {orcas, seals, eels}));
    }
    void TearDown() override { Prompts::setTestMode(false); }

    TempDatabase db;
    TempFolder out;
    QString folder;
    int eventId = -1;
};

// Creates every catalogue entry for the seeded event. The open callback reads each written file
// back into pages, in creation order. The clock returns now++, so page k must carry the stamp of
// 1800000000 + k. Every page must share the HTML head, its catalogue title, the event heading and
// a footer holding the verified change record, the current record head and that stamp.
TEST_F(SeededEvent, EveryCatalogueEntryIsWrittenAndOpened)
{
    std::vector<QByteArray> pages;
    // Each page is stamped by the run's clock: here one second later for every page.
    std::time_t now = 1800000000;
    reports::ReportRun run(
        db.conn(), folder,
        [&](const QString& path) {
            QFile file(path);
            // A file that cannot be opened is stored as an empty array, so the checks on that page
            // fail instead of the run stopping.
            pages.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            return true;
        },
        nullptr, [&] { return now++; });
    // Only one answer is queued. The prompt check at the end expects the draw-order question to be
    // shown just once over the whole run.
    Prompts::queueAnswer(Prompts::Yes);
    for (int report = 0; report < reports::kReportKindCount; ++report)
        EXPECT_EQ(run.create(report, {{eventId, "Team 13-15"}}), 1) << report;
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(reports::kReportKindCount));
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const QByteArray& page = pages[k];
        EXPECT_TRUE(page.startsWith("<HTML><HEAD><META charset=\"utf-8\">"));
        EXPECT_TRUE(
            page.contains("<TITLE>" + QByteArray(reports::kCatalogue[k].title) + "</TITLE>"));
        EXPECT_TRUE(page.endsWith(
            "<P><B>Change record: record verified</B>. Record head: " +
            QByteArray::fromStdString(data::recordHeadText(db.conn())) + "</P><P><SMALL>Made " +
            QByteArray::fromStdString(reports::pageStamp(1800000000 + std::time_t(k))) +
            "</SMALL></P></TR></Table></CENTER></Body></Html>"))
            << k;
        EXPECT_TRUE(page.contains("<H2>Team 13-15</H2>"));
    }
    // The name prints as second name, comma, first name, and the "&" of the team name must be
    // escaped as &amp;.
    EXPECT_TRUE(pages[0].contains("<TD>Team, Orcas</TD><TD>Sharks &amp; Rays</TD>"));
    // Figures 65.000 weighted at 20 % gives 13.000.
    EXPECT_TRUE(pages[1].contains("<TD ALIGN=CENTER>65.000</TD><TD ALIGN=CENTER>13.000</TD>"));
    // The fourth mark, 8.3, is followed by "--" for the missing fifth mark.
    EXPECT_TRUE(pages[2].contains("<TD ALIGN=CENTER>8.3</TD><TD ALIGN=CENTER>--</TD>"));
    // Orcas: 81 + 1.0 bonus = 82; weighted 40 %.
    EXPECT_TRUE(pages[3].contains("<TD ALIGN=CENTER>82.000</TD><TD ALIGN=CENTER>32.800</TD>"));
    EXPECT_TRUE(pages[3].contains("<H2>13-14</H2>"));
    // Eels has an empty age group, so it falls under the open age group heading.
    EXPECT_TRUE(pages[5].contains("<H2>Open age group<H2>"));
    // Total: technical 0.4 x (81 - 1), free 0.4 x (81 + 1), figures 0.2 x 65 = 77.8; printed
    // with the technical row's bonus.
    EXPECT_TRUE(pages[6].contains("<TD>13.000</TD><TD>32.000</TD><TD>32.800</TD>"
                                  "<TD ALIGN=RIGHT>78.800</TD>"));
    // The prompt list proves the draw-order question was the only prompt shown.
    EXPECT_EQ(Prompts::shown(), QStringList{QStringLiteral("Use Technical draw order?")});
}

// Total Results (index 6) is asked for two events: 999 does not exist, and the seeded event comes
// after it. The missing event must produce one prompt naming it, and must not stop the second
// event. Only the second event's file is opened, inside a folder named after its title.
TEST_F(SeededEvent, UnreadableEventIsReportedAndTheOthersStillWritten)
{
    std::vector<QString> opened;
    reports::ReportRun run(
        db.conn(), folder,
        [&](const QString& path) {
            opened.push_back(path);
            return true;
        },
        nullptr);
    EXPECT_EQ(run.create(6, {{999, "Gone"}, {eventId, "Team 13-15"}}), 1);
    EXPECT_EQ(Prompts::shown(),
              QStringList{QStringLiteral(
                  "Unable to read the event \"Gone\"; its report was not written.")});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], folder + QStringLiteral("/Team 13-15/Total Results.html"));
}

} // namespace

// A penalty change writes a change record entry. The trigger that blocks updates to AUDIT_LOG is
// then dropped, so entry 1's NEW_VALUE can be altered. The drop must come first or the UPDATE
// fails. The page footer must then name entry 1 as the point where its fields no longer match its
// hash.
TEST_F(SeededEvent, EveryPageSaysWhereTheChangeRecordBroke)
{
    ASSERT_TRUE(data::setRowPenalties(db.conn(), eventId, kTechRoutine, 1, 1.0, 0.0, 0.0));
    ASSERT_TRUE(db.conn().Execute("DROP TRIGGER AUDIT_LOG_NO_UPDATE"));
    ASSERT_TRUE(db.conn().Execute("UPDATE AUDIT_LOG SET NEW_VALUE = '0.0' WHERE RECORD_ID = 1"));
    const auto page = reports::buildReport(db.conn(), reports::ReportKind::StartList,
                                           {eventId, "Team 13-15"}, [] { return true; });
    ASSERT_TRUE(page);
    EXPECT_NE(page->pageBytes("").find("<P><B>Change record: record broken at record 1 (its fields "
                                       "do not match its hash)</B>. Record head: "),
              std::string::npos);
}

namespace {

// A report in another language: the page says its language, its title, column words, status,
// change record line and time line are that language's and the meet's day is in its order; its
// CSV is the English report's, byte for byte, and the English page keeps the English words.
struct LanguageCase
{
    reports::ReportKind kind;
    const char* code;
    std::vector<const char*> words; // texts of the "reports" context the page must translate
    const char* day;                // 2026-12-14 as the heading writes it
};

// Lets gtest print a failing case as the report's dialog name and language code instead of raw
// bytes.
void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << reports::catalogueFor(c.kind).dialogName << " in " << c.code;
}

// Joins the seeded fixture with the language parameter, so each case builds its report from the
// same seeded event.
class ReportInLanguage : public SeededEvent, public testing::WithParamInterface<LanguageCase>
{
};

TEST_P(ReportInLanguage, CarriesTheLanguagesWordsWhileEnglishAndTheCsvKeepTheirs)
{
    // Meet details are written so that the page heading carries the meet's first day, which each
    // case checks in its language's form.
    MeetDetails meet;
    meet.name = "Winter Open";
    meet.venue = "Velmora Pool";
    meet.firstDay = "2026-12-14";
    ASSERT_TRUE(data::writeMeetDetails(db.conn(), meet));
    const LanguageCase& c = GetParam();
    const i18n::Words words = i18n::wordsFor(c.code);
    // A code with no translation gives back Words under another code. This assertion stops the
    // case before it could pass on English text.
    ASSERT_EQ(words.code(), c.code) << "no translation of the station in " << c.code;
    const auto build = [&](const i18n::Words& in) {
        return reports::buildReport(
            db.conn(), c.kind, {eventId, "Team 13-15"}, [] { return true; }, nullptr, in);
    };
    // Both reports share the same builder and the same stamp text, so any byte difference between
    // them comes from the Words alone.
    const auto english = build(i18n::Words());
    const auto translated = build(words);
    ASSERT_TRUE(english && translated);
    const std::string made = "2026-12-14 18:30:00 UTC+01:00";
    const std::string en = english->pageBytes(made);
    const std::string page = translated->pageBytes(made);

    // English: as it always was, whichever way it is asked for.
    EXPECT_EQ(en.rfind("<HTML><HEAD>", 0), 0u);
    // Asking for "en" by code must give exactly the bytes of the default Words.
    EXPECT_EQ(build(i18n::wordsFor("en"))->pageBytes(made), en);
    EXPECT_NE(en.find("14 December 2026"), std::string::npos);
    EXPECT_NE(en.find("<P><SMALL>Made " + made + "</SMALL></P>"), std::string::npos);

    // Only the translated page carries a lang attribute, taken from words.tag(). The English page
    // starts with a bare "<HTML><HEAD>".
    EXPECT_EQ(page.rfind("<HTML lang=\"" + words.tag() + "\"><HEAD>", 0), 0u);
    const auto translation = [&](const char* source) { return words.translate("reports", source); };
    const std::string title = reports::catalogueFor(c.kind).title;
    // A title left untranslated would make the title check below pass without proving anything.
    ASSERT_NE(translation(title.c_str()), title);
    EXPECT_NE(page.find("<TITLE>" + reports::htmlEscape(translation(title.c_str())) + "</TITLE>"),
              std::string::npos);
    for (const char* word : c.words) {
        const std::string shown = translation(word);
        ASSERT_NE(shown, word) << "untranslated: " << word;
        // Each listed word must appear escaped in the English page, and its translation must
        // appear escaped in the translated page.
        EXPECT_NE(en.find(reports::htmlEscape(word)), std::string::npos) << word;
        EXPECT_NE(page.find(reports::htmlEscape(shown)), std::string::npos) << word;
    }
    EXPECT_NE(page.find(reports::htmlEscape(c.day)), std::string::npos) << page;
    EXPECT_EQ(page.find("December"), std::string::npos);
    // withValue puts the translated verdict into the %1 of the translated "Change record: %1"
    // line.
    const std::string verdict =
        reports::withValue(translation("Change record: %1"), translation("record verified"));
    EXPECT_NE(page.find("<P><B>" + reports::htmlEscape(verdict) + "</B>"), std::string::npos);
    EXPECT_NE(page.find(reports::htmlEscape(reports::withValue(translation("Made %1"), made))),
              std::string::npos);
    // No English "Change record" text may remain anywhere in the translated page.
    EXPECT_EQ(page.find("Change record"), std::string::npos);
    // Translation touches only the HTML page. The CSV must match the English CSV exactly.
    EXPECT_EQ(translated->csvBytes(), english->csvBytes());
}

using reports::ReportKind;
// Covers each of the nine report kinds in French, plus Total Results in Japanese and Score Sheets
// in Russian. Each case gives the heading's day as that language writes it.
INSTANTIATE_TEST_SUITE_P(
    Reports, ReportInLanguage,
    testing::Values(
        LanguageCase{ReportKind::StartList,
                     "fr",
                     {"Draw", "Swimmer", "Technical Draw Order"},
                     "14 d\u00e9cembre 2026"},
        LanguageCase{ReportKind::FiguresResults,
                     "fr",
                     {"Draw", "Affiliation", "Age Group"},
                     "14 d\u00e9cembre 2026"},
        LanguageCase{ReportKind::TechnicalByDraw,
                     "fr",
                     {"Swimmer", "Technical", "Unofficial"},
                     "14 d\u00e9cembre 2026"},
        LanguageCase{
            ReportKind::TechnicalByRank, "fr", {"Rank", "Open age group"}, "14 d\u00e9cembre 2026"},
        LanguageCase{ReportKind::FreeByDraw, "fr", {"Draw", "Free"}, "14 d\u00e9cembre 2026"},
        LanguageCase{
            ReportKind::FreeByRank, "fr", {"Rank", "Free", "Unofficial"}, "14 d\u00e9cembre 2026"},
        LanguageCase{ReportKind::TotalResults,
                     "fr",
                     {"Rank", "Technical", "Free", "Unofficial"},
                     "14 d\u00e9cembre 2026"},
        LanguageCase{ReportKind::MarksAndCorrections,
                     "fr",
                     {"Technical Routine", "Free Routine", "Tech. Pen.", "Panel",
                      "Marks in parentheses were dropped by the trimmed mean."},
                     "14 d\u00e9cembre 2026"},
        LanguageCase{ReportKind::ScoreSheets,
                     "fr",
                     {"Free Routine", "Panel scores", "Technical penalty", "Team bonus",
                      "Routine total", "Score"},
                     "14 d\u00e9cembre 2026"},
        LanguageCase{ReportKind::TotalResults,
                     "ja",
                     {"Rank", "Technical", "Free", "Unofficial"},
                     "2026\u5e7412\u670814\u65e5"},
        LanguageCase{ReportKind::ScoreSheets,
                     "ru",
                     {"Panel scores", "Routine total"},
                     "14 \u0434\u0435\u043a\u0430\u0431\u0440\u044f 2026"}));

} // namespace
