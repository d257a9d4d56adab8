// Accept's row update killed at any instant: a child process stores alternating scores into one
// row until it is killed with SIGKILL; the row then holds the scores of one Accept, whole.
#include "FlowFixture.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using AcceptDurability = FlowFixture;

// One Accept's write in which every value comes from `mark`: ten marks (two panels of five, at
// panel*9+j), technical and artistic 5*mark, time penalty mark/10. For 7.0 that is 35 and 0.7; for
// 9.0 it is 45 and 0.9. A row mixing two writes therefore shows a mismatch.
data::RoutineScoreWrite scores(double mark)
{
    data::RoutineScoreWrite w;
    w.judges = 5;
    for (int panel = 0; panel < 2; ++panel)
        for (int j = 0; j < 5; ++j)
            w.marks[static_cast<size_t>(panel * 9 + j)] = mark;
    w.technical = w.artistic = 5 * mark;
    w.timePenalties = mark / 10;
    return w;
}

TEST_F(AcceptDurability, KilledMidwayLeavesTheOldOrAllOfTheNewRow)
{
    seedEntries(1);
    // The fixed seed gives the same kill delays on every run.
    std::mt19937 random(7);
    int stored = 0;
    for (int round = 0; round < 8; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CVelADOConnection c;
            if (!c.ConnectMSAccess(dbPath(), 0, ""))
                ::_exit(1);
            const std::optional<data::RowKey> key = data::findRowKey(c, eventId, kTechRoutine, 1);
            if (!key)
                ::_exit(1);
            // Even i writes 7.0 and odd i writes 9.0, so two writes in a row differ in every
            // field.
            for (int i = 0;; ++i)
                data::storeRoutineScore(c, *key, scores(i % 2 ? 9.0 : 7.0));
        }
        ::usleep(20'000 + random() % 60'000);
        ::kill(child, SIGKILL);
        // Waiting for the child ends its writes before the parent reads the row.
        int status = 0;
        ::waitpid(child, &status, 0);
        const tagDRAWREC r = row(1);
        const double mark = r.judge(0, 1);
        // -1.0 is the seeded row before any write has landed; after that the row holds 7.0 or 9.0
        // and nothing else.
        ASSERT_TRUE(mark == -1.0 || mark == 7.0 || mark == 9.0) << mark;
        stored += mark > 0.0 ? 1 : 0;
        for (int panel = 0; panel < 2; ++panel)
            for (int j = 1; j <= 5; ++j)
                EXPECT_DOUBLE_EQ(r.judge(panel, j), mark) << round;
        // An unscored row holds 0 totals; mark 9.0 expects 45 technical and a 0.9 penalty.
        EXPECT_DOUBLE_EQ(r.technical, mark < 0 ? 0.0 : 5 * mark) << round;
        EXPECT_DOUBLE_EQ(r.artistic, r.technical) << round;
        EXPECT_DOUBLE_EQ(r.timePenalties, mark < 0 ? 0.0 : mark / 10) << round;
    }
}

} // namespace
