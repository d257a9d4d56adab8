// "Show Log" in the monitor offscreen, on a real day's log file: the newest lines at once, earlier
// ones page by page with "Load earlier lines", what was left out said below the list.
#include "dialogs/MonitorWindow.h"
#include "link/Frame.h"
#include "link/MessageFrames.h"
#include "link/MessageIds.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

using consolelink::FrameDirection;
using consolelink::FrameLogRecord;

namespace {

constexpr int kPage = MonitorWindow::kMaxRows;

// The wall time of the k-th line: tells every line apart.
std::string timeOf(int k)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", 9 + k / 3600000, k / 60000 % 60,
                  k / 1000 % 60, k % 1000);
    return text;
}

// A typed mark, never a heartbeat, different from the line before it.
FrameLogRecord markLine(int k)
{
    FrameLogRecord r;
    r.monotonicMs = k;
    r.wallTime = timeOf(k);
    r.direction = FrameDirection::Out;
    r.frame = consolelink::setJudgesFrame(3 + k % 7);
    return r;
}

QStringList times(int from, int to)
{
    QStringList out;
    for (int k = from; k < to; ++k)
        out << QString::fromStdString(timeOf(k));
    return out;
}

class MonitorLog : public ::testing::Test
{
protected:
    template <typename T> T* child(const char* name)
    {
        T* w = monitor.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QStringList column(int c) const
    {
        QStringList out;
        const QAbstractItemModel& model = *monitor.frames()->model();
        for (int k = 0; k < model.rowCount(); ++k)
            out << model.index(k, c).data().toString();
        return out;
    }
    // Writes `records` as a day's log, then `tail` as it is, and offers it under "Log:".
    std::string writeLog(const std::vector<FrameLogRecord>& records, const std::string& tail = {})
    {
        const std::string path = dir.filePath("Frames-2026-05-02.log").toStdString();
        std::ofstream f(path, std::ios::binary);
        for (const FrameLogRecord& r : records)
            f << consolelink::formatFrameLogLine(r) << '\n';
        f << tail;
        f.close();
        monitor.setLogFiles({path});
        return path;
    }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }

    QTemporaryDir dir;
    MonitorWindow monitor;
};

// Two full pages and a bit, one unreadable line among the oldest, and the station halfway
// through writing the next line.
TEST_F(MonitorLog, NewestLinesFirstThenEarlierPagesOnDemand)
{
    const int total = 2 * kPage + 123;
    std::vector<FrameLogRecord> records;
    for (int k = 0; k < total; ++k)
        records.push_back(markLine(k));
    std::string log;
    for (int k = 0; k < total; ++k) {
        log += consolelink::formatFrameLogLine(records[static_cast<std::size_t>(k)]) + "\n";
        if (k == 50)
            log += "this is no frame\n";
    }
    writeLog({}, log + "12.5\t10:00:00.000\tou");
    monitor.show();
    QPushButton* earlier = child<QPushButton>("loadEarlierButton");
    EXPECT_FALSE(earlier->isEnabled());

    click("showLogButton");
    EXPECT_EQ(column(MonitorWindow::TimeColumn), times(total - kPage, total));
    EXPECT_EQ(child<QLabel>("logNote")->text(),
              "The last line is still being written and is not shown.");
    ASSERT_TRUE(earlier->isEnabled());

    click("loadEarlierButton");
    EXPECT_EQ(column(MonitorWindow::TimeColumn), times(total - 2 * kPage, total));
    ASSERT_TRUE(earlier->isEnabled());
    click("loadEarlierButton");
    EXPECT_EQ(column(MonitorWindow::TimeColumn), times(0, total));
    EXPECT_FALSE(earlier->isEnabled());
    EXPECT_EQ(child<QLabel>("logNote")->text(),
              "Left out of the log: 1 unreadable line. The last line is still being written and "
              "is not shown.");
    EXPECT_EQ(column(MonitorWindow::FrameColumn).first(),
              QString::fromStdString(consolelink::readableBytes(records.front().frame)));
}

// A heartbeat as the last line of the earlier page, its acknowledgement as the first line of the
// newest: once both are loaded, the acknowledgement is the heartbeat's and hidden with it.
TEST_F(MonitorLog, HeartbeatAnswerAcrossPagesIsToldAgain)
{
    std::vector<FrameLogRecord> records;
    for (int k = 0; k < kPage + 10; ++k)
        records.push_back(markLine(k));
    FrameLogRecord& beat = records[9];
    beat.frame = consolelink::heartbeatFrame();
    FrameLogRecord& answer = records[10];
    answer.direction = FrameDirection::In;
    answer.frame = consolelink::buildFrame(consolelink::kIdAck, "00", "");
    writeLog(records);
    monitor.show();
    click("showLogButton");
    const QString ack = QString::fromStdString(consolelink::readableBytes(answer.frame));
    EXPECT_EQ(column(MonitorWindow::FrameColumn).first(), ack); // its heartbeat is not read yet
    click("loadEarlierButton");
    EXPECT_FALSE(column(MonitorWindow::FrameColumn).contains(ack));
    EXPECT_EQ(monitor.frames()->model()->rowCount(), kPage + 10 - 2);
    QTest::mouseClick(child<QCheckBox>("showHeartbeatsBox"), Qt::LeftButton);
    EXPECT_EQ(column(MonitorWindow::TimeColumn), times(0, kPage + 10));
}

// Live frames after a shown log push its first lines out of the list: the earlier page then
// ends just before the first line kept, with no line twice and none missing.
TEST_F(MonitorLog, EarlierPageFollowsWhatLiveFramesLeft)
{
    const int total = kPage + 40;
    std::vector<FrameLogRecord> records;
    for (int k = 0; k < total; ++k)
        records.push_back(markLine(k));
    writeLog(records);
    monitor.show();
    click("showLogButton");
    const int live = kPage / 5;
    for (int k = 0; k < live; ++k) {
        FrameLogRecord r = markLine(total + k);
        r.sequence = static_cast<unsigned long long>(k + 1);
        monitor.addFrame(r);
    }
    const int firstKept = total + live - monitor.frames()->model()->rowCount();
    ASSERT_GT(firstKept, 40); // log lines left the list
    EXPECT_EQ(column(MonitorWindow::TimeColumn), times(firstKept, total + live));
    for (int pages = 0; pages < 5 && child<QPushButton>("loadEarlierButton")->isEnabled(); ++pages)
        click("loadEarlierButton");
    EXPECT_EQ(column(MonitorWindow::TimeColumn), times(0, total + live));
    EXPECT_FALSE(child<QPushButton>("loadEarlierButton")->isEnabled());
}

// The log removed after it was shown (a day's log is pruned after some weeks): the list stays.
TEST_F(MonitorLog, LogGoneBeforeEarlierLinesSaysSoAndKeepsTheList)
{
    std::vector<FrameLogRecord> records;
    for (int k = 0; k < kPage + 5; ++k)
        records.push_back(markLine(k));
    const std::string path = writeLog(records);
    click("showLogButton");
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
    click("loadEarlierButton");
    EXPECT_EQ(column(MonitorWindow::TimeColumn), times(5, kPage + 5));
    EXPECT_EQ(child<QLabel>("logNote")->text().toStdString(),
              "The frame log " + path + " cannot be read.");
    EXPECT_FALSE(child<QPushButton>("loadEarlierButton")->isEnabled());
}

// Listing live frames again (Monitor reopened on the session's frames) leaves the log behind.
TEST_F(MonitorLog, LiveListReplacesTheLog)
{
    std::vector<FrameLogRecord> records;
    for (int k = 0; k < kPage + 1; ++k)
        records.push_back(markLine(k));
    writeLog(records, "garbage\n");
    click("showLogButton");
    EXPECT_TRUE(child<QPushButton>("loadEarlierButton")->isEnabled());
    EXPECT_EQ(child<QLabel>("logNote")->text(), "Left out of the log: 1 unreadable line.");
    const int later = kPage + 1;
    monitor.setFrames({markLine(later)});
    EXPECT_FALSE(child<QPushButton>("loadEarlierButton")->isEnabled());
    EXPECT_TRUE(child<QLabel>("logNote")->text().isEmpty());
    EXPECT_EQ(column(MonitorWindow::TimeColumn), times(later, later + 1));
}

} // namespace
