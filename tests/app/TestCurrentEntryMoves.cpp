// The entry being scored is the row marked current: moving it, or moving or deleting a row above
// it while its marks are typed, leaves its scoring open and Accept stores into it at its new
// place. Worked at the main window by clicks and keys.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "data/DrawOrderTable.h"
#include "support/ModalDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

struct MoveCase
{
    const char* name;
    int clickedRow;     // the row selected before the button
    const char* button; // its object name
    int storedAt;       // the entry's place afterwards
};

class CurrentEntryMoves : public MainWindowFixture, public ::testing::WithParamInterface<MoveCase>
{
protected:
    int seed()
    {
        const int id = seedEvent("Duet A", kTechRoutine, true);
        CVelADOConnection c;
        EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        for (int i = 1; i <= 4; ++i) {
            tagDRAWREC r;
            r.drawOrder = r.drawNumber = i;
            r.firstName = "Ann" + std::to_string(i);
            r.lastName = "Lee";
            r.affilId = 1;
            EXPECT_TRUE(data::insertDrawRec(c, id, kTechRoutine, r));
        }
        return id;
    }
    static void clickRow(CSorvDlg& w, int row)
    {
        auto* list = w.findChild<QTableView*>(QStringLiteral("drawList"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 1)).center());
    }
};

TEST_P(CurrentEntryMoves, AcceptStoresIntoTheEntryAtItsNewPlace)
{
    const MoveCase& p = GetParam();
    const int eventId = seed();
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    clickRow(w, 2); // Ann3
    QTest::mouseClick(w.control(ctl::kMakeCurrentButton), Qt::LeftButton);
    QTest::mouseClick(w.control(ctl::kNext), Qt::LeftButton);
    for (int i = 0; i < 10; ++i) {
        QWidget* box = QApplication::focusWidget();
        ASSERT_TRUE(box);
        QTest::keyClicks(box, i % 5 == 1 ? "75" : "8");
        QTest::keyClick(box, Qt::Key_Tab);
    }
    clickRow(w, p.clickedRow);
    if (QLatin1String(p.button) == QLatin1String("deleteButton"))
        Prompts::queueAnswer(Prompts::Yes); // "Are you sure?"
    QTest::mouseClick(w.findChild<QPushButton*>(QString::fromLatin1(p.button)), Qt::LeftButton);
    Prompts::clearShown();
    ASSERT_TRUE(w.control(ctl::kAccept)->isVisible()) << "scoring stays open";
    EXPECT_EQ(w.station().currentDrawOrder(), p.storedAt);
    QTest::mouseClick(w.control(ctl::kAccept), Qt::LeftButton);
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    CVelADOConnection c;
    ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
    const std::vector<tagDRAWREC> rows = data::readDrawOrders(c, eventId, kTechRoutine);
    for (const tagDRAWREC& r : rows) {
        const bool entry = r.firstName == "Ann3";
        EXPECT_EQ(r.technical > 0.0, entry) << r.firstName;
        if (entry) {
            EXPECT_EQ(r.drawOrder, p.storedAt);
            EXPECT_DOUBLE_EQ(r.judge(1, 2), 7.5);
            EXPECT_EQ(r.status, 1);
        }
    }
    // Next goes on from the entry's new place.
    QTest::mouseClick(w.control(ctl::kNext), Qt::LeftButton);
    const bool last = p.storedAt == static_cast<int>(rows.size());
    EXPECT_EQ(w.station().currentDrawOrder(), last ? -1 : p.storedAt + 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, CurrentEntryMoves,
                         ::testing::Values(MoveCase{"EntryMovedUp", 2, "upButton", 2},
                                           MoveCase{"EntryMovedDown", 2, "downButton", 4},
                                           MoveCase{"RowAboveMovedDown", 0, "downButton", 3},
                                           MoveCase{"RowAboveDeleted", 0, "deleteButton", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
