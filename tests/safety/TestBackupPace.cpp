// Rolling backups coalesced: the pace's arithmetic, and a real service on a real meet file whose
// clock the test moves: requests within the window share one copy taken at the window's end, a
// copy asked for is taken at once when waited on, and before the service stops.
#include "safety/BackupPace.h"
#include "safety/BackupPolicy.h"
#include "safety/BackupService.h"
#include "support/TempDatabase.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

namespace fs = std::filesystem;

struct PaceCase
{
    const char* name;
    std::optional<std::int64_t> lastStart;
    std::int64_t window;
    std::int64_t askedAt;
    std::int64_t expected;
};

class BackupPaceCases : public ::testing::TestWithParam<PaceCase>
{
};

TEST_P(BackupPaceCases, NextStart)
{
    const PaceCase& c = GetParam();
    safety::BackupPace pace(c.window);
    if (c.lastStart)
        pace.copyStarted(*c.lastStart);
    EXPECT_EQ(pace.nextStart(c.askedAt), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Backups, BackupPaceCases,
    ::testing::Values(PaceCase{"FirstCopyAtOnce", std::nullopt, 8000, 500, 500},
                      PaceCase{"WithinTheWindowWaitsForItsEnd", 1000, 8000, 2000, 9000},
                      PaceCase{"RightAfterAStartWaitsTheWholeWindow", 1000, 8000, 1000, 9000},
                      PaceCase{"AtTheWindowsEndAtOnce", 1000, 8000, 9000, 9000},
                      PaceCase{"LongAfterAtOnce", 1000, 8000, 60000, 60000},
                      PaceCase{"NoWindowAlwaysAtOnce", 1000, 0, 1000, 1000}),
    [](const ::testing::TestParamInfo<PaceCase>& i) { return std::string(i.param.name); });

int finishedCopies(const std::string& folder)
{
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        n += safety::parseBackupFileName(e.path().filename().string()) ? 1 : 0;
    return n;
}

class CoalescedBackups : public ::testing::Test
{
protected:
    CoalescedBackups()
    {
        EXPECT_TRUE(db.conn().Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('Solo')"));
    }
    std::unique_ptr<safety::BackupService> service()
    {
        auto s = std::make_unique<safety::BackupService>(
            db.path(), [this] { return now.load(); }, kWindow);
        s->setFolder(folder);
        return s;
    }
    static constexpr std::int64_t kWindow = 8000;
    TempDatabase db;
    std::string folder = db.folder() + "/backups";
    std::atomic<std::int64_t> now{100000};
};

TEST_F(CoalescedBackups, RequestsWithinTheWindowShareOneCopyTakenAtItsEnd)
{
    auto s = service();
    s->request();
    s->waitForPendingCopy();
    ASSERT_EQ(finishedCopies(folder), 1);
    const std::int64_t firstStart = now.load();

    for (int k = 1; k <= 3; ++k) {
        now = firstStart + 1000 * k;
        s->request();
        s->clockMoved();
    }
    // Dated by the first request; the clock has not reached the window's end, so no copy yet.
    EXPECT_EQ(s->pendingCopyDue(), firstStart + kWindow);
    EXPECT_EQ(finishedCopies(folder), 1);

    now = firstStart + kWindow;
    s->clockMoved();
    s->waitForPendingCopy();
    EXPECT_EQ(finishedCopies(folder), 2);
    EXPECT_EQ(s->pendingCopyDue(), std::nullopt);
}

TEST_F(CoalescedBackups, ACopyWaitedOnOrLeftAtCloseIsTakenAtOnce)
{
    auto s = service();
    s->request();
    s->waitForPendingCopy();
    ASSERT_EQ(finishedCopies(folder), 1);

    // Back Up Now and Restore wait on the copy asked for: it does not wait for its window.
    now += 1000;
    EXPECT_TRUE(db.conn().Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('Duet')"));
    s->request();
    s->waitIdle();
    ASSERT_EQ(finishedCopies(folder), 2);
    EXPECT_EQ(s->list().front().events, 2);

    // Closing the station with a copy asked for takes it before the worker stops.
    now += 1000;
    EXPECT_TRUE(db.conn().Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('Team')"));
    s->request();
    s.reset();
    EXPECT_EQ(finishedCopies(folder), 3);
    EXPECT_EQ(safety::listBackups(folder).front().events, 3);
}

} // namespace
