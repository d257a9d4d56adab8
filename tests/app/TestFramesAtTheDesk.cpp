// What the desk shows and what it sends agree, byte for byte as the frames' layout says, with
// the console played on a pseudo-terminal and the routine scored by keys.
#include "ConsoleLinkFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "data/DrawOrderTable.h"
#include "events/CSorvAddDiverDlg.h"
#include "events/CSorvComboBox.h"
#include "events/EntryCommandIds.h"
#include "link/Frame.h"
#include "scoring/MarkText.h"
#include "support/ModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <map>

namespace {

class FramesAtTheDesk : public ConsoleLinkFixture
{
protected:
    // One five-judge, two-panel event with `names` (first, last) in the technical order.
    int seed(const std::vector<std::pair<std::string, std::string>>& names)
    {
        const int id = seedEvent("Solo 13-15", kTechRoutine, true);
        CVelADOConnection c;
        EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        int order = 0;
        for (const auto& [first, last] : names) {
            tagDRAWREC r;
            r.drawOrder = r.drawNumber = ++order;
            r.firstName = first;
            r.lastName = last;
            r.affilId = 1;
            EXPECT_TRUE(data::insertDrawRec(c, id, kTechRoutine, r));
        }
        return id;
    }
    // The station's frames of identifier `id`, data only, read until `count` are in.
    std::vector<std::string> framesOf(const std::string& wanted, std::size_t count)
    {
        std::vector<std::string> out;
        for (int round = 0; round < 50 && out.size() < count; ++round)
            for (const std::string& f : stationFrames(1))
                if (id(f) == wanted)
                    out.push_back(
                        f.substr(consolelink::kHeaderSize, f.size() - consolelink::kFrameOverhead));
        return out;
    }
    static void typeMarks(const std::vector<const char*>& marks)
    {
        for (const char* m : marks) {
            QWidget* box = QApplication::focusWidget();
            ASSERT_TRUE(box);
            QTest::keyClicks(box, QString::fromLatin1(m));
            QTest::keyClick(box, Qt::Key_Tab);
        }
    }
    static QString text(CSorvDlg& w, int id)
    {
        return qobject_cast<QLineEdit*>(w.control(id))->text();
    }
};

// The demo's first swimmer: panels of 33.333 and 31.333 as shown and stored make 64.666, which the
// total box shows too (the exact sum of the unrounded panels would show 64.667).
TEST_F(FramesAtTheDesk, TotalBoxShowsTheTotalAcceptStoresAndNoFrameByteMoves)
{
    writePortConfig(pty.slavePath());
    const int eventId = seed({{"Emma", "Lindahl"}});
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* list = w.findChild<QTableView*>(QStringLiteral("drawList"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 1)).center());
    QTest::mouseClick(w.control(ctl::kMakeCurrentButton), Qt::LeftButton);
    QTest::mouseClick(w.control(ctl::kNext), Qt::LeftButton);
    typeMarks({"6.7", "6.8", "6.5", "6.3", "6.9", "6.3", "6.1", "6.6", "6.2", "6.3"});
    EXPECT_EQ(text(w, ctl::kPanel1Score), "33.333");
    EXPECT_EQ(text(w, ctl::kPanel2Score), "31.333");
    EXPECT_EQ(text(w, ctl::kRoutineTotal), "64.666");
    QTest::mouseClick(w.control(ctl::kAccept), Qt::LeftButton);
    ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    CVelADOConnection c;
    ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
    const tagDRAWREC r = data::readDrawOrderRow(c, eventId, kTechRoutine, 1).value();
    EXPECT_EQ(scoring::FormatScore(r.technical + r.artistic), "64.666");
    QTest::mouseClick(w.control(ctl::kShowTotal), Qt::LeftButton);

    // "0065": draw number, name, team, age group, seven blanks, each panel's nine boxes and
    // result box, the penalty sum; page 05 at Next with empty boxes, 15 at Accept.
    const auto padded = [](std::string t, std::size_t width) {
        return t.append(width - t.size(), ' ');
    };
    const std::string head = "   1" + padded("Emma Lindahl", 20) + padded("UNATTACHED", 20) +
                             std::string(8, ' ') + std::string(7, ' ');
    const std::string empty = std::string(4 * 9, ' ') + std::string(7, ' ');
    const std::string panel1 = " 6.7 6.8 6.5 6.3 6.9" + std::string(4 * 4, ' ') + " 33.333";
    const std::string panel2 = " 6.3 6.1 6.6 6.2 6.3" + std::string(4 * 4, ' ') + " 31.333";
    const std::vector<std::string> sent = framesOf("0065", 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], head + empty + empty + " 0.0");
    EXPECT_EQ(sent[1], head + panel1 + panel2 + " 0.0");
    // "0067" of the Total button: the same boxes, the penalties of the row, and the summary
    // (bonus, routine, figures, technical, free, total) from the stored row: 64.666 again.
    const std::vector<std::string> page = framesOf("0067", 1);
    ASSERT_EQ(page.size(), 1u);
    ASSERT_EQ(page[0].size(), 934u);
    EXPECT_EQ(page[0].substr(159, 86), panel1 + panel2);
    EXPECT_EQ(page[0].substr(245, 4), " 0.0");
    EXPECT_EQ(page[0].substr(249, 39), "0.00 64.666  0.000 32.333  0.000 32.333");
}

// A team made by Edit Names is named in the next frames: the frames look the team up afresh.
TEST_F(FramesAtTheDesk, TeamMadeByEditNamesIsInTheNextFrames)
{
    writePortConfig(pty.slavePath());
    seed({{"Emma", "Lindahl"}});
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* list = w.findChild<QTableView*>(QStringLiteral("drawList"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 1)).center());
    whenModal("addDiverDialog", [](QWidget* d) {
        auto* dlg = static_cast<CSorvAddDiverDlg*>(d);
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
        dlg->affiliationBox()->setFocus();
        dlg->affiliationBox()->lineEdit()->selectAll();
        QTest::keyClicks(dlg->affiliationBox()->lineEdit(), "Velmora Aquatics");
        QTest::mouseClick(dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    emit list->customContextMenuRequested(QPoint(5, 5));
    w.command(cmd::kEditNames)->trigger();
    w.entryMenu()->close();
    ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    QTest::mouseClick(w.control(ctl::kMakeCurrentButton), Qt::LeftButton);
    QTest::mouseClick(w.control(ctl::kNext), Qt::LeftButton);
    const std::vector<std::string> sent = framesOf("0065", 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(24, 20), "Velmora Aquatics    ");
    EXPECT_EQ(qobject_cast<QLabel*>(w.control(ctl::kEntryAffiliation))->text(), "Velmora Aquatics");
}

// "0067" as its layout says where the stored rows are thin: an entry without a row for the
// routine being run has no penalties (0.0, not blanks), and a standings line finds its draw
// number by names compared without regard to letter case, as the station's queries compare them.
TEST_F(FramesAtTheDesk, ScoreboardPenaltiesAndStandingsDrawNumbersFollowTheRows)
{
    writePortConfig(pty.slavePath());
    const int eventId = seed({{"Ann", "Lee"}});
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        ASSERT_TRUE(c.Execute("UPDATE DRAW_ORDERS SET DRAW_NUMBER = 7"));
        const std::pair<const char*, const char*> free[] = {{"Bob", "Moss"}, {"ANN", "LEE"}};
        int order = 0;
        for (const auto& [first, last] : free) {
            tagDRAWREC r;
            r.drawOrder = ++order;
            r.drawNumber = 8 + order;
            r.firstName = first;
            r.lastName = last;
            r.affilId = 1;
            ASSERT_TRUE(data::insertDrawRec(c, eventId, kFreeRoutine, r));
        }
    }
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* list = w.findChild<QTableView*>(QStringLiteral("drawList"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 1)).center());
    QTest::mouseClick(w.control(ctl::kMakeCurrentButton), Qt::LeftButton);
    // "Blank" in the technical routine shows the free row at the current place: Bob Moss, who
    // swims no technical routine.
    QTest::mouseClick(w.control(ctl::kShowBlank), Qt::LeftButton);
    const std::vector<std::string> page = framesOf("0067", 1);
    ASSERT_EQ(page.size(), 1u);
    ASSERT_EQ(page[0].size(), 934u);
    EXPECT_EQ(page[0].substr(52, 8), "Bob Moss");
    EXPECT_EQ(page[0].substr(245, 4), " 0.0");
    std::map<std::string, std::string> drawOf;
    for (std::size_t line = 0; line < 10; ++line) {
        const std::string l = page[0].substr(344 + 59 * line, 59);
        if (l != std::string(59, ' '))
            drawOf[l.substr(4, 20)] = l.substr(0, 4);
    }
    EXPECT_EQ(drawOf, (std::map<std::string, std::string>{{"Ann Lee             ", "   7"},
                                                          {"ANN LEE             ", "   7"},
                                                          {"Bob Moss            ", "    "}}));
}

} // namespace
