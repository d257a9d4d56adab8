// Which copies stay: the newest twenty and the newest of each hour, whatever order they are
// listed in; other files are never touched.
#include "safety/BackupPolicy.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace safety;

std::string at(int hour, int minute, int ms = 0)
{
    return backupFileName({2026, 3, 1, hour, minute, 0, ms});
}

TEST(BackupPolicy, NameCarriesDateAndTimeAndReadsBack)
{
    const std::string name = backupFileName({2026, 3, 1, 14, 15, 3, 120});
    EXPECT_EQ(name, "Sorv-2026-03-01-141503-120.db");
    const auto s = parseBackupFileName(name);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(backupFileName(*s), name);
    for (const char* other :
         {"Sorv.db", "Sorv-2026-03-01-141503-120.db.part",
          "Sorv-before-restore-2026-03-01-141503-120.db", "Sorv-2026-03-01-14x503-120.db"})
        EXPECT_FALSE(parseBackupFileName(other).has_value()) << other;
}

struct Keep
{
    const char* name;
    std::vector<std::string> present;
    std::vector<std::string> removed;
};

class BackupKeep : public ::testing::TestWithParam<Keep>
{
};

TEST_P(BackupKeep, RemovesOnlyWhatNeitherRuleKeeps)
{
    std::vector<std::string> removed = backupsToRemove(GetParam().present);
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, GetParam().removed);
}

std::vector<std::string> minutes(int hour, int from, int count)
{
    std::vector<std::string> out;
    for (int m = from; m < from + count; ++m)
        out.push_back(at(hour, m));
    return out;
}

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackupKeep,
    ::testing::Values(Keep{"TwentyAreAllKept", minutes(10, 0, 20), {}},
                      // 25 in one hour: the 5 oldest go (the hour's newest is among the twenty).
                      Keep{"OldestBeyondTwentyGo", minutes(10, 0, 25), minutes(10, 0, 5)},
                      // Three earlier hours keep their newest copy each.
                      Keep{"OnePerEarlierHourStays",
                           join(join(minutes(8, 0, 3), minutes(9, 0, 3)), minutes(10, 0, 20)),
                           join(minutes(8, 0, 2), minutes(9, 0, 2))},
                      Keep{"OtherFilesAreNeverTouched",
                           join(minutes(10, 0, 21),
                                {"Sorv.db", "notes.txt", "Sorv-before-restore-x.db"}),
                           minutes(10, 0, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BackupPolicy, CopiesDatedInTheFutureNeverCrowdOutThePresentOnes)
{
    // A clock that was a year ahead left 25 copies; three copies of this hour follow.
    std::vector<std::string> names;
    for (int m = 0; m < 25; ++m)
        names.push_back(backupFileName({2027, 3, 1, 10, m, 0, 0}));
    const std::vector<std::string> present = minutes(10, 0, 3);
    names.insert(names.end(), present.begin(), present.end());
    const BackupStamp now{2026, 3, 1, 10, 30, 0, 0};
    EXPECT_TRUE(backupsToRemove(names, now).empty());
}

TEST(BackupPolicy, EachMeetsCopiesAreCountedApartAndTheNewestSoundOneStays)
{
    std::vector<std::string> names;
    const std::string a(32, 'a');
    const std::string b(32, 'b');
    for (int m = 0; m < 21; ++m) {
        names.push_back(backupFileName({2026, 3, 1, 10, m, 0, 0, a}));
        if (m < 5)
            names.push_back(backupFileName({2026, 3, 1, 10, m, 0, 1, b}));
    }
    // Only meet a's oldest goes; meet b's five stay.
    EXPECT_EQ(backupsToRemove(names),
              std::vector<std::string>{backupFileName({2026, 3, 1, 10, 0, 0, 0, a})});
    // Unless it is the newest copy known to be sound.
    EXPECT_TRUE(
        backupsToRemove(names, std::nullopt, backupFileName({2026, 3, 1, 10, 0, 0, 0, a})).empty());
}

TEST(BackupPolicy, PiecesOfStoppedCopiesAreKnownByTheirNames)
{
    for (const char* piece :
         {"Sorv-x.db.part", "Sorv-x.db.part-journal", "meet.json.partial", "Sorv.db.restoring"})
        EXPECT_TRUE(isLeftoverPiece(piece)) << piece;
    for (const char* other : {"Sorv.db", "Sorv-2026-03-01-141503-120.db", "party.db", "notes.txt"})
        EXPECT_FALSE(isLeftoverPiece(other)) << other;
}

} // namespace
