// What the operator's loop leaves in the change record: a mark from a judge's console and a
// typed one are told apart at Accept, and Back To Next is recorded without changing the row.
#include "FlowFixture.h"

#include "data/AuditTable.h"
#include "events/EntryCommandIds.h"

namespace {

using AcceptRecords = FlowFixture;

std::vector<audit::AuditRecord> records(const std::string& path, int eventId)
{
    CVelADOConnection c;
    EXPECT_TRUE(c.ConnectMSAccess(path, 0, ""));
    return data::readAudit(c, eventId, kTechRoutine);
}

TEST_F(AcceptRecords, AcceptRecordsEachMarkWithWhereItCameFrom)
{
    seedEntries(2);
    StationRoot& c = start();
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    c.scoring().setConsoleMark(0, 2, "85"); // judge 2's console
    for (int j : {1, 3, 4, 5})
        c.scoring().markCommitted(0, j, "8");
    for (int j = 1; j <= 5; ++j)
        c.scoring().markCommitted(1, j, "7");
    ASSERT_TRUE(c.scoring().flow().accept());

    const std::vector<audit::AuditRecord> rs = records(dbPath(), eventId);
    ASSERT_EQ(rs.size(), 16u); // 10 marks, 2 panel scores, 3 penalties, the Accept
    EXPECT_EQ(rs[1].what, "Mark");
    EXPECT_EQ(rs[1].judge, 2);
    EXPECT_EQ(rs[1].newValue, "8.5");
    EXPECT_EQ(rs[1].source, "console of judge 2");
    EXPECT_EQ(rs[0].source, "typed at the desk");
    EXPECT_EQ(rs[5].source, "typed at the desk");
    EXPECT_EQ(rs.back().what, "Accept");
    EXPECT_EQ(rs.back().lastName, "Last1");

    // The next entry given up: one record, the row untouched.
    c.scoring().next();
    c.scoring().flow().backToNext();
    const std::vector<audit::AuditRecord> after = records(dbPath(), eventId);
    ASSERT_EQ(after.size(), 17u);
    EXPECT_EQ(after.back().what, "Back To Next");
    EXPECT_EQ(after.back().lastName, "Last2");
    EXPECT_EQ(row(2).judge(0, 1), -1.0);
}

} // namespace
