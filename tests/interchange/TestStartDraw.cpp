// Drawing a routine's start order on a real meet file, and the "Draw Start Order" dialog.
#include "ImportTestSupport.h"
#include "data/DrawRecordTable.h"
#include "interchange/DrawStartOrderDialog.h"
#include "platform/prompts/Prompts.h"
#include "reports/ReportFolder.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <map>

using namespace interchange;

namespace {

class StartDraw : public testing::Test
{
protected:
    void SetUp() override
    {
        m = makeSmallMeet(db.conn());
        // Ann Lee is row 1 of the technical routine; six more, with draw numbers 10, 20, ...
        const char* names[] = {"Ames", "Bo", "Cruz", "Dale", "Eng", "Fox"};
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
        ASSERT_TRUE(data::insertDrawRec(db.conn(), m.soloId, routine, r));
    }
    std::vector<std::string> order(int routine)
    {
        std::vector<std::string> names;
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
    for (int i = 1; i <= static_cast<int>(before.size()); ++i)
        ids[before[static_cast<std::size_t>(i - 1)]] =
            data::findRowKey(db.conn(), m.soloId, kTechRoutine, i).value().rowId;
    const DrawOutcome out = drawStartOrder(db.conn(), request(777));
    ASSERT_TRUE(out.error.empty()) << out.error;
    const auto shuffled = shuffledIndices(before.size(), 777);
    const auto rows = data::readDrawOrders(db.conn(), m.soloId, kTechRoutine);
    ASSERT_EQ(rows.size(), before.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].lastName, before[shuffled[i]]);
        EXPECT_EQ(rows[i].drawOrder, static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i].drawNumber, static_cast<int>(i) + 1);
        EXPECT_EQ(data::findRowKey(db.conn(), m.soloId, kTechRoutine, static_cast<int>(i) + 1)
                      .value()
                      .rowId,
                  ids[rows[i].lastName])
            << rows[i].lastName;
    }
    const auto records = data::readDrawRecords(db.conn(), m.soloId, kTechRoutine);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].seed, "777");
    const auto drawn = drawnEntries(records[0]);
    ASSERT_EQ(drawn.size(), rows.size());
    EXPECT_EQ(drawn[0].lastName, rows[0].lastName);
    EXPECT_EQ(drawn[0].team, "Orcas");
}

TEST_F(StartDraw, ScoredEntryOrOpenScoringRefusesAndChangesNothing)
{
    DrawRequest open = request(5);
    open.scoringOpen = true;
    EXPECT_EQ(drawStartOrder(db.conn(), open).error, kMsgDrawScoringOpen);
    std::array<double, kMaxJudges> marks{};
    marks.fill(-1);
    marks[0] = 7.5;
    ASSERT_TRUE(data::correctPanel(db.conn(), m.soloId, kTechRoutine, 3, 0, marks, 0.0));
    const auto before = order(kTechRoutine);
    EXPECT_EQ(drawStartOrder(db.conn(), request(5)).error, kMsgDrawScored);
    EXPECT_EQ(order(kTechRoutine), before);
    EXPECT_TRUE(data::readDrawRecords(db.conn(), m.soloId, kTechRoutine).empty());
}

TEST_F(StartDraw, FreeRoutineCanKeepTheTechnicalOrder)
{
    for (const char* name : {"Fox", "Ames", "Lee", "Zed"})
        add(kFreeRoutine, name, static_cast<int>(order(kFreeRoutine).size()) + 1, 1);
    DrawRequest req = request(9);
    req.routine = kFreeRoutine;
    req.method = DrawMethod::KeepTechnicalOrder;
    // Lee in the free routine is another competitor (first name X, not Ann): drawn after.
    ASSERT_TRUE(drawStartOrder(db.conn(), req).error.empty());
    const auto free = order(kFreeRoutine);
    ASSERT_EQ(free.size(), 4u);
    EXPECT_EQ(free[0], "Ames");
    EXPECT_EQ(free[1], "Fox");
    req.routine = kTechRoutine;
    EXPECT_EQ(drawStartOrder(db.conn(), req).error, kMsgDrawTechnicalOnly);
}

TEST_F(StartDraw, CommandRefusesBeforeAnyDialogWhileScoringIsOpen)
{
    Prompts::setTestMode(true);
    DrawRequest req = request(3);
    req.scoringOpen = true;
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
    DrawStartOrderDialog dlg(db.conn(), request(1), "Solo 13-15");
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Draw Start Order"));
    auto* seed = dlg.findChild<QLineEdit*>(QStringLiteral("drawSeed"));
    ASSERT_TRUE(seed);
    EXPECT_FALSE(dlg.findChild<QRadioButton*>(QStringLiteral("drawKeepTechnical"))->isEnabled());
    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("not a seed"));
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("drawButton")), Qt::LeftButton);
    EXPECT_TRUE(Prompts::shown().last().contains(QStringLiteral("seed must be a whole number")));
    EXPECT_EQ(order(kTechRoutine), before);
    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("4242"));
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("drawButton")), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.record().seed, "4242");
    const auto shuffled = shuffledIndices(before.size(), 4242);
    EXPECT_EQ(order(kTechRoutine)[0], before[shuffled[0]]);
    // The page is written and shows the seed.
    ASSERT_FALSE(dlg.pagePath().isEmpty()) << Prompts::shown().join(QLatin1Char('|')).toStdString();
    const std::string page = readFile(dlg.pagePath().toStdString());
    EXPECT_NE(page.find("<H1>Draw Record</H1>"), std::string::npos);
    EXPECT_NE(page.find("4242"), std::string::npos);
    // Beside it, as beside every report page: its CSV and the logo.
    const QString folder = QFileInfo(dlg.pagePath()).path();
    EXPECT_NE(readFile((folder + QStringLiteral("/Technical Draw Record.csv")).toStdString())
                  .find("4242,Random order"),
              std::string::npos);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/VelLogo.bmp")));
    Prompts::setTestMode(false);
}

} // namespace
