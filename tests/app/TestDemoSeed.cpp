// The demo's seed (scripts/demo-seed.sh, the station's own import verbs) gives a meet that the
// station opens: its active event with the start order of the entries file, the second event
// and the teams' swimmers.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace {

class DemoSeed : public MainWindowFixture
{
protected:
    std::string folder() const { return m_data.path() + "/demo"; }

    // Entry lines of the demo's entries file: per event, the last names in start order, and
    // the member lines.
    void readEntries()
    {
        QFile csv(QStringLiteral(AQUAVOX_SOURCE_DIR "/scripts/demo/demo-entries.csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly | QIODevice::Text));
        csv.readLine(); // the header
        while (!csv.atEnd()) {
            const QStringList f = QString::fromUtf8(csv.readLine()).trimmed().split(',');
            ASSERT_GE(f.size(), 4);
            if (f[1] == "member")
                ++members;
            else
                entries[f[0].toStdString()].push_back(f[3].toStdString());
        }
    }

    std::map<std::string, std::vector<std::string>> entries;
    int members = 0;
};

TEST_F(DemoSeed, GivesAMeetTheStationOpens)
{
    readEntries();
    QProcess seed;
    seed.start(QStringLiteral("bash"),
               {QStringLiteral(AQUAVOX_SOURCE_DIR "/scripts/demo-seed.sh"),
                QStringLiteral(AQUAVOX_BIN), QString::fromStdString(folder())});
    ASSERT_TRUE(seed.waitForFinished(60000));
    ASSERT_EQ(seed.exitCode(), 0) << seed.readAllStandardError().toStdString();

    CSorvDlg w(folder() + "/Sorv.db");
    EXPECT_EQ(w.windowTitle(), "Aquavox - Solo 13-15");
    std::vector<std::string> shown;
    for (const tagDRAWREC& r : w.drawEntries())
        shown.push_back(r.lastName);
    EXPECT_EQ(shown, entries["Solo 13-15"]);
    // Both routines of the solo and the duet's free routine.
    const std::string db = "SELECT count(*) FROM ";
    CVelADOConnection c;
    ASSERT_TRUE(c.ConnectMSAccess(folder() + "/Sorv.db", 0, ""));
    int rows = 0, swimmers = 0, events = 0;
    ASSERT_TRUE(c.QueryInt(db + "DRAW_ORDERS", rows));
    ASSERT_TRUE(c.QueryInt(db + "ROSTERS", swimmers));
    ASSERT_TRUE(c.QueryInt(db + "EVENTS", events));
    EXPECT_EQ(events, 2);
    EXPECT_EQ(rows,
              static_cast<int>(2 * entries["Solo 13-15"].size() + entries["Duet Open"].size()));
    // Every entry line and member line puts a name on its team's roster.
    EXPECT_EQ(swimmers,
              static_cast<int>(entries["Solo 13-15"].size() + entries["Duet Open"].size()) +
                  members);
    // A second seed never lands on a meet.
    QProcess again;
    again.start(QStringLiteral("bash"),
                {QStringLiteral(AQUAVOX_SOURCE_DIR "/scripts/demo-seed.sh"),
                 QStringLiteral(AQUAVOX_BIN), QString::fromStdString(folder())});
    ASSERT_TRUE(again.waitForFinished(60000));
    EXPECT_NE(again.exitCode(), 0);
}

} // namespace
