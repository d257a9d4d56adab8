// Reports read from a real database file: the row orders they load, an event that cannot be
// read, and every catalogue entry of one seeded event.
#include "QtPrint.h"
#include "ReportRows.h"
#include "ReportSeed.h"
#include "data/AuditTable.h"

#include "data/DrawOrderTable.h"
#include "platform/prompts/Prompts.h"
#include "reports/PageFrame.h"
#include "reports/ReportRun.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <ctime>
#include <gtest/gtest.h>

using reporttest::Row;

namespace {

std::vector<std::string> LastNames(const std::vector<tagDRAWREC>& rows)
{
    std::vector<std::string> names;
    for (const tagDRAWREC& r : rows)
        names.push_back(r.lastName);
    return names;
}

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

TEST(ReportSource, EventThatCannotBeReadBuildsNothing)
{
    TempDatabase db;
    int asked = 0;
    EXPECT_EQ(reports::buildReport(db.conn(), reports::ReportKind::FiguresResults, {42, "Gone"},
                                   [&] { return ++asked, true; }),
              nullptr);
    EXPECT_EQ(asked, 0);
}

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

TEST_F(SeededEvent, EveryCatalogueEntryIsWrittenAndOpened)
{
    std::vector<QByteArray> pages;
    // Each page is stamped by the run's clock: here one second later for every page.
    std::time_t now = 1800000000;
    reports::ReportRun run(
        db.conn(), folder,
        [&](const QString& path) {
            QFile file(path);
            pages.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            return true;
        },
        nullptr, [&] { return now++; });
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
    EXPECT_TRUE(pages[0].contains("<TD>Team, Orcas</TD><TD>Sharks &amp; Rays</TD>"));
    EXPECT_TRUE(pages[1].contains("<TD ALIGN=CENTER>65.000</TD><TD ALIGN=CENTER>13.000</TD>"));
    EXPECT_TRUE(pages[2].contains("<TD ALIGN=CENTER>8.3</TD><TD ALIGN=CENTER>--</TD>"));
    // Orcas: 81 + 1.0 bonus = 82; weighted 40 %.
    EXPECT_TRUE(pages[3].contains("<TD ALIGN=CENTER>82.000</TD><TD ALIGN=CENTER>32.800</TD>"));
    EXPECT_TRUE(pages[3].contains("<H2>13-14</H2>"));
    EXPECT_TRUE(pages[5].contains("<H2>Open age group<H2>"));
    // Total: technical 0.4 x (81 - 1), free 0.4 x (81 + 1), figures 0.2 x 65 = 77.8; printed
    // with the technical row's bonus.
    EXPECT_TRUE(pages[6].contains("<TD>13.000</TD><TD>32.000</TD><TD>32.800</TD>"
                                  "<TD ALIGN=RIGHT>78.800</TD>"));
    EXPECT_EQ(Prompts::shown(), QStringList{QStringLiteral("Use Technical draw order?")});
}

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
