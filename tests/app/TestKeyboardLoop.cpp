// The station run from the keyboard alone: the shortcut table walked key by key, the menus'
// Alt keys, and one event scored by keys only, read back from the meet file.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "app/Shortcuts.h"
#include "data/DrawOrderTable.h"
#include "events/EntryCommandIds.h"
#include "support/ModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <cctype>
#include <memory>
#include <set>

namespace {

// Presses a key combination where the keyboard is: on the focused widget, else the window.
void press(QWidget* window, const QKeySequence& keys)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    const QKeyCombination k = keys[0];
    QTest::keyClick(target, k.key(), k.keyboardModifiers());
}

void press(QWidget* window, const char* keys)
{
    press(window, QKeySequence(QString::fromLatin1(keys)));
}

class KeyboardFixture : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        closeModals();
        window.reset();
        MainWindowFixture::TearDown();
    }

    // An active event (technical 5 judges, free 7, two panels each) with `entries` entries in
    // both routines, its window shown and active. A combination runs the team-time clock too.
    CSorvDlg& openWindow(int entries, int eventType = kDuet)
    {
        eventId = seedEvent("Duet A", kTechRoutine, true);
        {
            CVelADOConnection c;
            EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
            EXPECT_TRUE(c.Execute("UPDATE EVENTS SET EVENT_TYPE = " + std::to_string(eventType)));
            for (int routine : {kTechRoutine, kFreeRoutine})
                for (int i = 1; i <= entries; ++i) {
                    tagDRAWREC r;
                    r.drawOrder = r.drawNumber = i;
                    r.firstName = "Ann" + std::to_string(i);
                    r.lastName = "Lee";
                    r.affilId = 1;
                    EXPECT_TRUE(data::insertDrawRec(c, eventId, routine, r));
                }
        }
        window = std::make_unique<CSorvDlg>(dbPath());
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    QPushButton* button(int id) { return window->scoreArea()->button(id); }

    std::unique_ptr<CSorvDlg> window;
    int eventId = -1;
};

// --- the table -------------------------------------------------------------------------------

struct KeyCase
{
    const char* name;
    shortcuts::Row row;
};

std::vector<KeyCase> keyCases()
{
    std::vector<KeyCase> cases;
    for (const shortcuts::Row& r : shortcuts::table()) {
        static std::set<std::string> names;
        std::string n = r.keys;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        cases.push_back({names.insert(n).first->c_str(), r});
    }
    return cases;
}

class ShortcutTable : public KeyboardFixture, public ::testing::WithParamInterface<KeyCase>
{
};

// Each key does what its button or menu entry does, and says so in the tooltip or the menu.
TEST_P(ShortcutTable, KeyRunsItsCommandAndIsShown)
{
    const shortcuts::Row& row = GetParam().row;
    const QKeySequence keys(QString::fromLatin1(row.keys));
    CSorvDlg& w = openWindow(2, kCombination);
    // The first entry current and idle.
    w.selectDrawEntry(0);
    w.root().entries().entryCommand(cmd::kMakeCurrent);
    ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();

    if (row.kind == shortcuts::Kind::Command) {
        QAction* a = w.command(row.target);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut(), keys); // the menu shows it beside the entry
        // The command runs from the keyboard; its dialog, if any, is closed unseen.
        int closed = 0;
        QTimer::singleShot(0, [&closed] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                ++closed;
                m->close();
            }
        });
        if (row.target == cmd::kBackToNext) {
            QTest::mouseClick(button(ctl::kNext), Qt::LeftButton);
            ASSERT_TRUE(button(ctl::kAccept)->isVisible());
            press(&w, keys);
            EXPECT_TRUE(button(ctl::kNext)->isVisible()) << "scoring closed";
            EXPECT_FALSE(button(ctl::kAccept)->isVisible());
        } else {
            QSignalSpy ran(a, &QAction::triggered);
            press(&w, keys);
            EXPECT_EQ(ran.count(), 1);
            EXPECT_EQ(closed, 1) << "the command's dialog did not open";
        }
        return;
    }

    QPushButton* b = button(row.target);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->toolTip().contains(keys.toString(QKeySequence::NativeText)))
        << b->toolTip().toStdString();
    if (!b->isEnabled()) // Accept and the clocks: scoring open
        QTest::mouseClick(button(ctl::kNext), Qt::LeftButton);
    ASSERT_TRUE(b->isEnabled() && !b->isHidden());
    if (row.kind == shortcuts::Kind::Clock) {
        QPushButton* stop = button(row.second);
        EXPECT_TRUE(stop->toolTip().contains(keys.toString(QKeySequence::NativeText)));
        press(&w, keys);
        EXPECT_FALSE(stop->isHidden()) << "the key started the clock";
        EXPECT_TRUE(b->isHidden());
        press(&w, keys);
        EXPECT_TRUE(stop->isHidden()) << "the key stopped the clock";
        EXPECT_FALSE(b->isHidden());
        return;
    }
    QSignalSpy clicked(b, &QPushButton::clicked);
    press(&w, keys);
    EXPECT_EQ(clicked.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ShortcutTable, ::testing::ValuesIn(keyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A key whose button is hidden or disabled does nothing: Accept's key while idle, Next's while
// scoring is open.
TEST_F(KeyboardFixture, KeyOfAHiddenButtonDoesNothing)
{
    CSorvDlg& w = openWindow(2);
    w.selectDrawEntry(0);
    w.root().entries().entryCommand(cmd::kMakeCurrent);
    press(&w, "F9");
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    press(&w, "F8");
    ASSERT_TRUE(button(ctl::kAccept)->isVisible());
    press(&w, "F8");
    EXPECT_TRUE(button(ctl::kAccept)->isVisible());
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
}

// Every menu and entry has an Alt key, unique within its menu.
TEST_F(KeyboardFixture, EveryMenuEntryHasItsOwnAltKey)
{
    CSorvDlg& w = openWindow(1);
    std::vector<QMenu*> menus;
    std::set<QChar> bar;
    for (QAction* a : w.menuBar()->actions()) {
        ASSERT_TRUE(a->menu());
        const QKeySequence alt = QKeySequence::mnemonic(a->text());
        EXPECT_FALSE(alt.isEmpty()) << a->text().toStdString();
        EXPECT_TRUE(bar.insert(alt.toString().back()).second) << a->text().toStdString();
        menus.push_back(a->menu());
    }
    menus.push_back(w.entryMenu());
    for (size_t i = 0; i < menus.size(); ++i) {
        std::set<QString> keys;
        for (QAction* a : menus[i]->actions()) {
            if (a->isSeparator())
                continue;
            if (a->menu())
                menus.push_back(a->menu());
            const QString key = QKeySequence::mnemonic(a->text()).toString();
            EXPECT_FALSE(key.isEmpty()) << a->text().toStdString();
            EXPECT_TRUE(keys.insert(key).second) << "twice: " << a->text().toStdString();
        }
    }
    EXPECT_GE(menus.size(), 8u);
}

// --- one event by keys only --------------------------------------------------------------------

void typeAndTab(const std::vector<const char*>& marks)
{
    for (const char* m : marks) {
        QWidget* box = QApplication::focusWidget();
        ASSERT_TRUE(box);
        QTest::keyClicks(box, QString::fromLatin1(m));
        QTest::keyClick(box, Qt::Key_Tab);
    }
}

// Tab until the draw list has the keyboard, then the first row is chosen with the arrows.
void chooseFirstRowByKeys(CSorvDlg& w)
{
    auto* list = w.findChild<QTableView*>(QStringLiteral("drawList"));
    ASSERT_TRUE(list);
    for (int i = 0; i < 60 && QApplication::focusWidget() != list; ++i)
        press(&w, QKeySequence(Qt::Key_Tab));
    ASSERT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    ASSERT_EQ(w.selectedDrawEntry(), 0);
}

TEST_F(KeyboardFixture, WholeEventScoredByKeysAlone)
{
    CSorvDlg& w = openWindow(2);
    // The technical routine: 5 judges in each panel.
    chooseFirstRowByKeys(w);
    press(&w, "F7"); // Make Current
    const std::vector<const char*> tech[] = {{"8", "8", "8", "8", "8"}, {"6", "6", "6", "6", "6"}};
    for (int entry = 0; entry < 2; ++entry) {
        press(&w, "F8"); // Next: the focus lands in judge 1's box
        ASSERT_EQ(QApplication::focusWidget(), w.control(ctl::kPanel1Marks[0]));
        typeAndTab({"7", "75", "8", "85", "9"});
        typeAndTab(tech[entry]);
        press(&w, "Ctrl+R"); // clocks back to zero
        press(&w, "F9");     // Accept
        ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
        ASSERT_TRUE(w.control(ctl::kNext)->isVisible());
    }
    press(&w, "Ctrl+3"); // the scoreboard's total page
    press(&w, "F8");
    EXPECT_EQ(Prompts::shown(), QStringList{"Event is over!"});
    Prompts::clearShown();

    // The free routine: 7 judges.
    press(&w, "F6");
    ASSERT_EQ(w.routineState(), kFreeRoutine);
    chooseFirstRowByKeys(w);
    press(&w, "F7");
    for (int entry = 0; entry < 2; ++entry) {
        press(&w, "F8");
        ASSERT_EQ(QApplication::focusWidget(), w.control(ctl::kPanel1Marks[0]));
        typeAndTab({"9", "9", "9", "9", "9", "9", "9"});
        typeAndTab({"5", "5", "5", "5", "5", "5", entry == 0 ? "5" : "55"});
        press(&w, "F9");
        ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    }

    // The meet file holds what was typed.
    auto value = [this](const std::string& column, int routine, int drawOrder) {
        return query("SELECT CAST(ROUND(" + column +
                     " * 1000) AS INTEGER) FROM DRAW_ORDERS "
                     "WHERE EVENT_ID = " +
                     std::to_string(eventId) + " AND EVENT_TYPE = " + std::to_string(routine) +
                     " AND DRAW_ORDER = " + std::to_string(drawOrder));
    };
    EXPECT_EQ(value("JUDGE2_PANEL1", kTechRoutine, 1), 7500);
    EXPECT_EQ(value("JUDGE4_PANEL1", kTechRoutine, 2), 8500);
    EXPECT_EQ(value("TECHNICAL", kTechRoutine, 1), 40000); // trimmed mean 8.0 x 5
    EXPECT_EQ(value("ARTISTIC", kTechRoutine, 1), 40000);
    EXPECT_EQ(value("ARTISTIC", kTechRoutine, 2), 30000);
    EXPECT_EQ(value("TECHNICAL", kFreeRoutine, 1), 45000);
    EXPECT_EQ(value("JUDGE7_PANEL2", kFreeRoutine, 2), 5500);
    EXPECT_EQ(value("ARTISTIC", kFreeRoutine, 2), 25000);
}

} // namespace
