// The meet's safety at the station: one station per meet (leftover lock files never block, a
// second station on the same data folder refuses even with a runtime folder of its own).
#include "FakeViews.h"
#include "MainWindowFixture.h"

#include "app/StationController.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <fstream>

namespace {

class StationLocks : public MainWindowFixture
{
protected:
    std::string dataFolder() const { return m_data.path() + "/velmora/Aquavox"; }
    FakeStationView view;
    FakeScoringView scoring;
};

struct LeftoverLock
{
    const char* name;
    std::string contents;
};

class LeftoverLockFiles : public StationLocks, public ::testing::WithParamInterface<LeftoverLock>
{
};

// What a power cut right after start, or a killed station, leaves behind.
TEST_P(LeftoverLockFiles, DoNotMeanAlreadyRunning)
{
    platform::makeFolder(dataFolder());
    std::ofstream(m_runtime.path() + "/Sorv.lock") << GetParam().contents;
    std::ofstream(dataFolder() + "/Sorv.db.lock") << GetParam().contents;
    StationController c(dbPath(), view, scoring);
    c.startUp();
    EXPECT_TRUE(c.ownsProgram());
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    EXPECT_EQ(view.closeRequests, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, LeftoverLockFiles,
                         ::testing::Values(LeftoverLock{"Empty", ""},
                                           LeftoverLock{"Garbage", "\x7f\x01zz\n\n\n\n"},
                                           LeftoverLock{"LivePidOfAnotherProgram", "1\naquavox\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StationLocks, SecondStationWithItsOwnRuntimeFolderRefusesTheSameDataFolder)
{
    const int id = seedEvent("Duet A", kTechRoutine, true);
    StationController first(dbPath(), view, scoring);
    first.startUp();
    ASSERT_TRUE(first.ownsProgram());

    TempFolder otherRuntime;
    QDir().mkpath(QString::fromStdString(otherRuntime.path()));
    QFile::setPermissions(QString::fromStdString(otherRuntime.path()),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(otherRuntime.path()));
    FakeStationView secondView;
    FakeScoringView secondScoring;
    StationController second(dbPath(), secondView, secondScoring);
    second.startUp();

    EXPECT_FALSE(second.ownsProgram());
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].contains(QString::fromStdString(dataFolder())))
        << Prompts::shown()[0].toStdString();
    EXPECT_EQ(secondView.closeRequests, 1);
    // The refused station never opened the meet.
    EXPECT_FALSE(second.station().connection().IsOpen());
    EXPECT_EQ(second.openEventId(), -1);
    EXPECT_EQ(first.openEventId(), id);
}

} // namespace
