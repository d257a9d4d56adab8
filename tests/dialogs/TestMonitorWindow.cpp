// The "Monitor" window offscreen with real clicks and keys: heartbeats hidden until asked for,
// each frame in words beside its bytes once the window is shown, the text filter and "Pause".
#include "dialogs/MonitorWindow.h"
#include "i18n/Languages.h"
#include "i18n/Translators.h"
#include "link/Frame.h"
#include "link/MessageFrames.h"
#include "link/MessageIds.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using consolelink::FrameDirection;
using consolelink::FrameLogRecord;

namespace {

FrameLogRecord record(FrameDirection direction, std::string frame)
{
    static unsigned long long sequence = 0;
    FrameLogRecord r;
    r.wallTime = "10:00:00.000";
    r.direction = direction;
    r.frame = std::move(frame);
    r.sequence = ++sequence;
    return r;
}

// A second of a routine: the heartbeat and its answer, a typed mark, a console's mark.
std::vector<FrameLogRecord> traffic()
{
    return {record(FrameDirection::Out, consolelink::heartbeatFrame()),
            record(FrameDirection::In, consolelink::buildFrame(consolelink::kIdAck, "00", "")),
            record(FrameDirection::Out, consolelink::judgesScoreFrame(2, 5, 8.0)),
            record(FrameDirection::In, consolelink::buildFrame("0027", "03", "5 7.5"))};
}

QStringList column(const QTableView& list, int c, int role = Qt::DisplayRole)
{
    QStringList out;
    const QAbstractItemModel& model = *list.model();
    for (int k = 0; k < model.rowCount(); ++k)
        out << model.index(k, c).data(role).toString();
    return out;
}

int rows(const QTableView& list)
{
    return list.model()->rowCount();
}

// For each frame sent, in order: true when it is not listed (the list holds only what passes).
std::vector<bool> hidden(const QTableView& list, const std::vector<FrameLogRecord>& sent)
{
    const QStringList listed = column(list, MonitorWindow::FrameColumn);
    std::vector<bool> out;
    int next = 0;
    for (const FrameLogRecord& r : sent) {
        const bool shown =
            next < listed.size() &&
            listed[next] == QString::fromStdString(consolelink::readableBytes(r.frame));
        out.push_back(!shown);
        next += shown ? 1 : 0;
    }
    EXPECT_EQ(next, listed.size()) << "rows listed that were never sent";
    return out;
}

class Monitor : public ::testing::Test
{
protected:
    template <typename T> T* child(const char* name)
    {
        T* w = monitor.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void add(const std::vector<FrameLogRecord>& records)
    {
        for (const FrameLogRecord& r : records)
            monitor.addFrame(r);
    }

    MonitorWindow monitor;
};

TEST_F(Monitor, HeartbeatsAndTheirAnswersAreHiddenUntilAskedFor)
{
    monitor.show();
    const std::vector<FrameLogRecord> sent = traffic();
    add(sent);
    auto* box = child<QCheckBox>("showHeartbeatsBox");
    EXPECT_EQ(box->text(), "Show &heartbeats");
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(hidden(*monitor.frames(), sent), (std::vector<bool>{true, true, false, false}));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(hidden(*monitor.frames(), sent), (std::vector<bool>{false, false, false, false}));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(hidden(*monitor.frames(), sent), (std::vector<bool>{true, true, false, false}));
}

// The Meaning column says each frame in the language shown, told again at once when it changes;
// the bytes stay as they crossed the link, and English comes back as it was.
TEST_F(Monitor, TheMeaningFollowsEachLanguageAndTheBytesStay)
{
    add(traffic());
    monitor.show();
    QTest::mouseClick(child<QCheckBox>("showHeartbeatsBox"), Qt::LeftButton);
    const int meaning = MonitorWindow::MeaningColumn;
    const QStringList english = column(*monitor.frames(), meaning);
    const QStringList bytes = column(*monitor.frames(), MonitorWindow::FrameColumn);
    ASSERT_EQ(english.size(), 4);
    const auto tl = [](const char* source) {
        return QCoreApplication::translate("consolelink::FrameWords", source);
    };
    i18n::Translators translators;
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        if (l.code == std::string(i18n::kSourceLanguage))
            continue;
        ASSERT_TRUE(translators.install(l.code)) << l.code;
        QCoreApplication::processEvents();
        const QString typed = tl("Judge %1, panel %2: %3").arg("2", "1", "8.0");
        const QStringList expected{tl("Heartbeat"), tl("Acknowledged"),
                                   tl("%1 (typed at the station)").arg(typed),
                                   tl("Judge %1, panel %2: %3").arg("3", "1", "7.5")};
        EXPECT_EQ(column(*monitor.frames(), meaning), expected) << l.code;
        EXPECT_NE(expected, english) << l.code;
        EXPECT_EQ(column(*monitor.frames(), MonitorWindow::FrameColumn), bytes) << l.code;
    }
    ASSERT_TRUE(translators.install("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(column(*monitor.frames(), meaning), english);
}

// Words beside the bytes, but only once somebody looks: a hidden monitor decodes nothing.
TEST_F(Monitor, FramesArePutInWordsWhenTheWindowIsShown)
{
    add(traffic());
    const int meaning = MonitorWindow::MeaningColumn;
    // The heartbeat and its answer are not listed until asked for; the two marks are, wordless.
    EXPECT_EQ(column(*monitor.frames(), meaning), QStringList({"", ""}));
    monitor.show();
    QTest::mouseClick(child<QCheckBox>("showHeartbeatsBox"), Qt::LeftButton);
    const QStringList words{"Heartbeat", "Acknowledged",
                            "Judge 2, panel 1: 8.0 (typed at the station)",
                            "Judge 3, panel 1: 7.5"};
    EXPECT_EQ(column(*monitor.frames(), meaning), words);
    EXPECT_EQ(monitor.frames()->model()->headerData(meaning, Qt::Horizontal), "Meaning");
    // Listed while shown: in words at once.
    add({record(FrameDirection::Out, consolelink::setPanelsFrame(2))});
    EXPECT_EQ(column(*monitor.frames(), meaning).last(), "Panels: 2");
    EXPECT_EQ(column(*monitor.frames(), meaning, Qt::ToolTipRole).value(4), "Panels: 2");
}

TEST_F(Monitor, TextFilterMatchesBytesOrWords)
{
    monitor.show();
    const std::vector<FrameLogRecord> sent = traffic();
    add(sent);
    auto* filter = child<QLineEdit>("filterEdit");
    QTest::keyClicks(filter, "judge 3");
    EXPECT_EQ(hidden(*monitor.frames(), sent), (std::vector<bool>{true, true, true, false}));
    filter->clear();
    QTest::keyClicks(filter, "0066");
    EXPECT_EQ(hidden(*monitor.frames(), sent), (std::vector<bool>{true, true, false, true}));
    // The heartbeat box still rules: a filter that names the heartbeat shows it only when asked.
    filter->clear();
    QTest::keyClicks(filter, "heartbeat");
    EXPECT_EQ(hidden(*monitor.frames(), sent), (std::vector<bool>{true, true, true, true}));
    QTest::mouseClick(child<QCheckBox>("showHeartbeatsBox"), Qt::LeftButton);
    EXPECT_EQ(hidden(*monitor.frames(), sent), (std::vector<bool>{false, true, true, true}));
    filter->clear();
    EXPECT_EQ(hidden(*monitor.frames(), sent), (std::vector<bool>{false, false, false, false}));
}

TEST_F(Monitor, PauseHoldsNewFramesAndShowsThemOnResume)
{
    monitor.show();
    const std::vector<FrameLogRecord> frames = traffic();
    add({frames[2]});
    auto* pause = child<QPushButton>("pauseButton");
    EXPECT_TRUE(pause->isCheckable());
    QTest::mouseClick(pause, Qt::LeftButton);
    ASSERT_TRUE(monitor.paused());
    add({frames[3], frames[3]}); // the second is a repeat of the same frame and is skipped
    EXPECT_EQ(rows(*monitor.frames()), 1);
    EXPECT_EQ(child<QLabel>("pauseNote")->text(), "Paused: 1 new frame held");
    QTest::mouseClick(pause, Qt::LeftButton);
    EXPECT_FALSE(monitor.paused());
    EXPECT_EQ(
        column(*monitor.frames(), MonitorWindow::MeaningColumn),
        QStringList({"Judge 2, panel 1: 8.0 (typed at the station)", "Judge 3, panel 1: 7.5"}));
    EXPECT_TRUE(child<QLabel>("pauseNote")->text().isEmpty());
}

TEST_F(Monitor, FramesHeldWhilePausedAreBounded)
{
    monitor.show();
    QTest::mouseClick(child<QPushButton>("pauseButton"), Qt::LeftButton);
    const int extra = 3;
    std::vector<FrameLogRecord> frames;
    for (int k = 0; k < MonitorWindow::kMaxRows + extra; ++k)
        frames.push_back(record(FrameDirection::Out, consolelink::setJudgesFrame(3 + k % 7)));
    add(frames);
    EXPECT_EQ(child<QLabel>("pauseNote")->text(),
              QStringLiteral("Paused: %1 new frames held, %2 older ones only in the log")
                  .arg(MonitorWindow::kMaxRows)
                  .arg(extra));
    QTest::mouseClick(child<QPushButton>("pauseButton"), Qt::LeftButton);
    const QStringList listed = column(*monitor.frames(), MonitorWindow::FrameColumn);
    ASSERT_EQ(listed.size(), MonitorWindow::kMaxRows);
    // The newest are kept: the first listed is the first one not dropped.
    EXPECT_EQ(listed.first(),
              QString::fromStdString(consolelink::readableBytes(frames[extra].frame)));
    EXPECT_EQ(listed.last(),
              QString::fromStdString(consolelink::readableBytes(frames.back().frame)));
}

// The list is one stop of the Tab order, not a grid of cells to walk through.
TEST_F(Monitor, TabLeavesTheList)
{
    monitor.show();
    monitor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&monitor));
    add(traffic());
    QTableView* list = monitor.frames();
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_FALSE(list->hasFocus());
}

TEST_F(Monitor, EveryControlSaysWhatItIs)
{
    for (const char* name :
         {"framesList", "showHeartbeatsBox", "filterEdit", "pauseButton", "pauseNote", "logBox",
          "showLogButton", "loadEarlierButton", "logNote"}) {
        auto* w = child<QWidget>(name);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
    }
    EXPECT_EQ(monitor.windowTitle(), "Monitor");
}

} // namespace
