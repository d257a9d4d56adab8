// The event wizard driven offscreen with real clicks and keys.
#include "EventTestSupport.h"
#include "events/CSorvEventWizard.h"
#include "events/EventFieldRules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <memory>

namespace {

// Fixture that builds wizards and drives their widgets through QTest key and mouse events, as an
// operator would.
struct EventWizardTest : EventTest
{
    // Makes and shows a wizard in the given mode, with a title check that reports a name as taken
    // when it matches an entry of taken in any letter case; default Pictures are the compiled-in
    // ones.
    std::unique_ptr<CSorvEventWizard>
    makeWizard(CSorvEventWizard::Mode mode, const tagEventSetup& stored = tagEventSetup(),
               std::vector<std::string> taken = {},
               CSorvEventWizard::Pictures pictures = CSorvEventWizard::Pictures())
    {
        auto w = std::make_unique<CSorvEventWizard>(
            mode, stored,
            [taken](const std::string& name) {
                for (const std::string& t : taken)
                    if (QString::fromStdString(t).compare(QString::fromStdString(name),
                                                          Qt::CaseInsensitive) == 0)
                        return true;
                return false;
            },
            nullptr, pictures);
        w->show();
        // Keys then behave as for an operator: focus, completion and all.
        QApplication::setActiveWindow(w.get());
        return w;
    }

    // Finds a child widget by object name; a missing child fails the test with that name in the
    // message.
    template <typename T> T* child(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    // Clears the box with select-all and Backspace, then types the text one key at a time, so the
    // box's own key handling sees every change.
    void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // The percent boxes are editable combo boxes, so the text is typed into their line edit.
    void typePercent(QWidget* page, const char* box, const QString& text)
    {
        type(child<QComboBox>(page, box)->lineEdit(), text);
    }

    // Next and Finish are clicked with the mouse, so the page checks run just as they do when the
    // operator clicks.
    void next(QWizard& w) { QTest::mouseClick(w.button(QWizard::NextButton), Qt::LeftButton); }
    void finish(QWizard& w) { QTest::mouseClick(w.button(QWizard::FinishButton), Qt::LeftButton); }

    // Fills page 1 with a valid new event.
    void fillEventPage(QWizard& w, const QString& name)
    {
        // The percent boxes keep their defaults (None, None, 100%), so the technical routine page
        // stays disabled after Next.
        QWidget* p = w.page(CSorvEventWizard::kEventPage);
        type(child<QLineEdit>(p, "eventNameEdit"), name);
        auto* typeBox = child<QComboBox>(p, "eventTypeBox");
        typeBox->setFocus();
        // Typing "Trio" into the focused combo box selects that item by keyboard search.
        QTest::keyClicks(typeBox, "Trio");
    }

    // Last prompt shown, or an empty string when there is none; used to explain an unexpected
    // failure.
    QString lastShown()
    {
        const QStringList s = Prompts::shown();
        return s.isEmpty() ? QString() : s.last();
    }
};

} // namespace

TEST_F(EventWizardTest, NewEventStartsFromTheDefaults)
{
    auto w = makeWizard(CSorvEventWizard::Create);
    EXPECT_EQ(w->windowTitle(), "Event Wizard");
    QWidget* p1 = w->page(CSorvEventWizard::kEventPage);
    EXPECT_EQ(child<QComboBox>(p1, "figuresPercentBox")->currentText(), "None");
    EXPECT_EQ(child<QComboBox>(p1, "techPercentBox")->currentText(), "None");
    EXPECT_EQ(child<QComboBox>(p1, "freePercentBox")->currentText(), "100%");
    // Every percent box offers the same kPercentSteps choices.
    EXPECT_EQ(child<QComboBox>(p1, "freePercentBox")->count(), events::kPercentSteps);
    EXPECT_EQ(child<QLineEdit>(p1, "percentTotalEdit")->text(), "100%");
    // No event type is picked at the start, so a new event has to choose one before Next passes.
    EXPECT_EQ(child<QComboBox>(p1, "eventTypeBox")->currentIndex(), -1);
    EXPECT_FALSE(w->button(QWizard::BackButton)->isVisible());
    EXPECT_FALSE(w->button(QWizard::HelpButton)->isVisible());

    QWidget* p2 = w->page(CSorvEventWizard::kTechPage);
    EXPECT_EQ(child<QLineEdit>(p2, "deckTimeEdit")->text(), "00:10");
    // Five characters fit the longest clock text, such as "10:05"; the penalty boxes hold four.
    EXPECT_EQ(child<QLineEdit>(p2, "deckTimeEdit")->maxLength(), 5);
    EXPECT_EQ(child<QLineEdit>(p2, "deckPenaltyEdit")->maxLength(), 4);
    EXPECT_EQ(child<QLineEdit>(p2, "routineTimeEdit")->text(), "2:00");
    EXPECT_EQ(child<QLineEdit>(p2, "allowanceEdit")->text(), "0:15");
    EXPECT_EQ(child<QLineEdit>(p2, "teamTimeEdit")->text(), "2:30");
    EXPECT_EQ(child<QLineEdit>(p2, "teamPenaltyEdit")->text(), "1.0");
    EXPECT_EQ(child<QComboBox>(p2, "judgesBox")->currentText(), "5");
    EXPECT_EQ(child<QComboBox>(p2, "panelsBox")->currentText(), "2");
    // A failed picture load shows a prompt, so no prompts at all means every picture loaded.
    EXPECT_TRUE(Prompts::shown().isEmpty()) << "the compiled-in pictures load";
    EXPECT_FALSE(w->page(CSorvEventWizard::kEventPage)->pixmap(QWizard::WatermarkPixmap).isNull());
    EXPECT_FALSE(w->page(CSorvEventWizard::kTechPage)->pixmap(QWizard::LogoPixmap).isNull());
    EXPECT_FALSE(w->page(CSorvEventWizard::kFreePage)->pixmap(QWizard::LogoPixmap).isNull());
}

TEST_F(EventWizardTest, TotalFollowsTypingAndFlagsError)
{
    auto w = makeWizard(CSorvEventWizard::Create);
    QWidget* p1 = w->page(CSorvEventWizard::kEventPage);
    auto* total = child<QLineEdit>(p1, "percentTotalEdit");
    // Free is still 100%, so figures 2 gives 102% and 15 gives 115%, both flagged; free at 85%
    // brings 15 + 85 back to 100%.
    typePercent(p1, "figuresPercentBox", "2");
    EXPECT_EQ(total->text(), "102% ERROR");
    typePercent(p1, "figuresPercentBox", "15");
    EXPECT_EQ(total->text(), "115% ERROR");
    typePercent(p1, "freePercentBox", "85%");
    EXPECT_EQ(total->text(), "100%");
}

namespace {

// One row of page-one input: the three percent texts, the name typed, whether a type is picked,
// and the single message Next must show.
struct PageOneCase
{
    const char* name;
    const char* figures;
    const char* tech;
    const char* free;
    const char* eventName;
    bool pickType;
    const char* expected; // nullptr: Next goes to page 2
};

// Names the row in test output instead of dumping its bytes.
inline void PrintTo(const PageOneCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class EventWizardPageOne : public EventWizardTest, public testing::WithParamInterface<PageOneCase>
{
};

TEST_P(EventWizardPageOne, NextShowsTheFirstFailure)
{
    const PageOneCase& c = GetParam();
    // "Solo A" is already taken, so the name check has something to match.
    auto w = makeWizard(CSorvEventWizard::Create, tagEventSetup(), {"Solo A"});
    QWidget* p1 = w->page(CSorvEventWizard::kEventPage);
    typePercent(p1, "figuresPercentBox", c.figures);
    typePercent(p1, "techPercentBox", c.tech);
    typePercent(p1, "freePercentBox", c.free);
    type(child<QLineEdit>(p1, "eventNameEdit"), c.eventName);
    if (c.pickType) {
        auto* typeBox = child<QComboBox>(p1, "eventTypeBox");
        typeBox->setFocus();
        // Keyboard search picks "Duet"; the assert stops the row early if the pick did not happen.
        QTest::keyClicks(typeBox, "Duet");
        ASSERT_EQ(typeBox->currentText(), "Duet");
    }
    next(*w);
    if (c.expected) {
        // Exactly one message, the first failure, and the wizard stays on page one.
        EXPECT_EQ(Prompts::shown(), QStringList{QString::fromLatin1(c.expected)});
        EXPECT_EQ(w->currentId(), CSorvEventWizard::kEventPage);
    } else {
        EXPECT_TRUE(Prompts::shown().isEmpty()) << lastShown().toStdString();
        EXPECT_EQ(w->currentId(), CSorvEventWizard::kTechPage);
    }
}

// Each row breaks every check after the one it expects, so only the check order decides which
// message appears; for example, TotalFirst also has no name and no type but must show only the
// total message. The last row shows that "15" without a percent sign is read as 15%.
INSTANTIATE_TEST_SUITE_P(
    Order, EventWizardPageOne,
    testing::Values(
        PageOneCase{"TotalFirst", "10%", "None", "None", "", false, events::kMsgPercentTotal},
        PageOneCase{"FiguresOnly", "100%", "None", "None", "", false, events::kMsgFiguresOnly},
        PageOneCase{"NoName", "None", "None", "100%", "", false, events::kMsgNoName},
        PageOneCase{"NoType", "None", "None", "100%", "Solo B", false, events::kMsgNoType},
        PageOneCase{"NameTakenAnyCase", "None", "50", "50%", "solo a", true, events::kMsgNameTaken},
        PageOneCase{"TypedPercentsPass", "None", "15", "85%", "Solo B", true, nullptr}),
    [](const testing::TestParamInfo<PageOneCase>& info) { return std::string(info.param.name); });

// In Edit mode the stored title does not count against itself, even when retyped in another case
// and listed as taken.
TEST_F(EventWizardTest, EditingKeepsItsOwnNameInAnotherCase)
{
    tagEventSetup stored;
    stored.title = "Solo A";
    // A total of 100% lets the page pass its percent checks.
    stored.freePct = 100;
    auto w = makeWizard(CSorvEventWizard::Edit, stored, {"Solo A"});
    type(child<QLineEdit>(w->page(CSorvEventWizard::kEventPage), "eventNameEdit"), "SOLO A");
    next(*w);
    EXPECT_TRUE(Prompts::shown().isEmpty()) << lastShown().toStdString();
    EXPECT_EQ(w->currentId(), CSorvEventWizard::kTechPage);
}

// Row k types a negative value into the k-th checked field and every later one.
class EventWizardRoutinePage : public EventWizardTest, public testing::WithParamInterface<int>
{
};

// Each field sits at the same index as its message, in the order Next checks them.
TEST_P(EventWizardRoutinePage, NextChecksLimitsInOrder)
{
    const char* fields[] = {"deckTimeEdit",       "deckPenaltyEdit", "allowanceEdit",
                            "routinePenaltyEdit", "routineTimeEdit", "teamTimeEdit",
                            "teamPenaltyEdit"};
    const char* messages[] = {events::kMsgDeckTime,    events::kMsgDeckPenalty,
                              events::kMsgAllowance,   events::kMsgRoutinePenalty,
                              events::kMsgRoutineTime, events::kMsgTeamTime,
                              events::kMsgTeamPenalty};
    auto w = makeWizard(CSorvEventWizard::Create);
    QWidget* p1 = w->page(CSorvEventWizard::kEventPage);
    // Technical and free at 50% each enable the technical routine page.
    fillEventPage(*w, "Team B");
    typePercent(p1, "techPercentBox", "50%");
    typePercent(p1, "freePercentBox", "50%");
    next(*w);
    ASSERT_EQ(w->currentId(), CSorvEventWizard::kTechPage) << lastShown().toStdString();
    QWidget* p2 = w->currentPage();
    const int k = GetParam();
    // Fields before k keep their valid defaults, so field k is the first failure whatever the
    // later fields hold.
    for (int i = k + 1; i < 7; ++i)
        type(child<QLineEdit>(p2, fields[i]), "-1");
    // Field k last, and Next by Enter in it: a time box left shows the clock rule (-1 shows
    // 0:01), so a negative time reaches the check only from the box still being typed in.
    type(child<QLineEdit>(p2, fields[k]), "-1");
    // Enter in the box triggers Next without leaving the box, so the negative text reaches the
    // check unchanged.
    QTest::keyClick(child<QLineEdit>(p2, fields[k]), Qt::Key_Return);
    EXPECT_EQ(Prompts::shown(), QStringList{QString::fromLatin1(messages[k])});
    EXPECT_EQ(w->currentId(), CSorvEventWizard::kTechPage);
}

// The time boxes of the limits pages are clock boxes: a typed time is shown by the clock rule
// when the box is left, and stored as the same time code.
TEST_F(EventWizardTest, TimeBoxesShowTheClockRule)
{
    auto w = makeWizard(CSorvEventWizard::Create);
    QWidget* p1 = w->page(CSorvEventWizard::kEventPage);
    fillEventPage(*w, "Trio D");
    typePercent(p1, "techPercentBox", "50%");
    typePercent(p1, "freePercentBox", "50%");
    next(*w);
    ASSERT_EQ(w->currentId(), CSorvEventWizard::kTechPage) << lastShown().toStdString();
    QWidget* p2 = w->currentPage();
    // The digits typed are read as minutes and seconds: "45" is 0:45, "330" is 3:30 and "1005" is
    // 10:05, while "0:20" is already in clock form.
    const std::pair<const char*, const char*> typed[] = {{"deckTimeEdit", "45"},
                                                         {"routineTimeEdit", "330"},
                                                         {"allowanceEdit", "0:20"},
                                                         {"teamTimeEdit", "1005"}};
    for (const auto& [field, text] : typed) {
        auto* box = child<QLineEdit>(p2, field);
        type(box, QString::fromLatin1(text));
        // Tab leaves the box, which reformats its text.
        QTest::keyClick(box, Qt::Key_Tab);
    }
    EXPECT_EQ(child<QLineEdit>(p2, "deckTimeEdit")->text(), "0:45");
    EXPECT_EQ(child<QLineEdit>(p2, "routineTimeEdit")->text(), "3:30");
    EXPECT_EQ(child<QLineEdit>(p2, "allowanceEdit")->text(), "0:20");
    EXPECT_EQ(child<QLineEdit>(p2, "teamTimeEdit")->text(), "10:05");
    // The accessible name tells the technical routine's deck time box apart from the free routine
    // page's box of the same object name.
    EXPECT_EQ(child<QLineEdit>(p2, "deckTimeEdit")->accessibleName(),
              "Deck time, technical routine");
    EXPECT_EQ(child<QLineEdit>(p2, "deckTimeEdit")->maxLength(), 5);
    next(*w);
    ASSERT_EQ(w->currentId(), CSorvEventWizard::kFreePage) << lastShown().toStdString();
    // The free page has its own deckTimeEdit, so it is looked up on the current page.
    auto* freeDeck = child<QLineEdit>(w->currentPage(), "deckTimeEdit");
    type(freeDeck, "7");
    QTest::keyClick(freeDeck, Qt::Key_Tab);
    EXPECT_EQ(freeDeck->text(), "0:07");
    finish(*w);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    const tagEventSetup s = w->setup();
    // Each time is stored as the digits of its clock text: 0:45 is 45, 3:30 is 330, 0:20 is 20 and
    // 10:05 is 1005.
    EXPECT_EQ(s.tech.deckTime, 45);
    EXPECT_EQ(s.tech.routineTime, 330);
    EXPECT_EQ(s.tech.allowance, 20);
    EXPECT_EQ(s.tech.teamTime, 1005);
    EXPECT_EQ(s.free.deckTime, 7);
}

// Runs the routine page test once for each k from 0 to 6, one per checked field.
INSTANTIATE_TEST_SUITE_P(Order, EventWizardRoutinePage, testing::Range(0, 7));

TEST_F(EventWizardTest, FinishGathersEveryPage)
{
    auto w = makeWizard(CSorvEventWizard::Create);
    QWidget* p1 = w->page(CSorvEventWizard::kEventPage);
    fillEventPage(*w, "Trio C");
    typePercent(p1, "figuresPercentBox", "20%");
    typePercent(p1, "techPercentBox", "40%");
    typePercent(p1, "freePercentBox", "40%");
    // The third age group edit feeds ageGroups[2].
    type(child<QLineEdit>(p1, "ageGroupEdit3"), "15-17");
    next(*w);
    QWidget* p2 = w->currentPage();
    // "2:45" is stored as time code 245.
    type(child<QLineEdit>(p2, "routineTimeEdit"), "2:45");
    type(child<QLineEdit>(p2, "deckPenaltyEdit"), "2.5");
    next(*w);
    ASSERT_EQ(w->currentId(), CSorvEventWizard::kFreePage);
    EXPECT_TRUE(w->button(QWizard::BackButton)->isVisible());
    QWidget* p3 = w->currentPage();
    auto* judges = child<QComboBox>(p3, "judgesBox");
    judges->setFocus();
    // Keyboard search sets the free routine's judges to 7, while panels keeps its default of 2.
    QTest::keyClicks(judges, "7");
    finish(*w);
    EXPECT_EQ(w->result(), QDialog::Accepted);

    const tagEventSetup s = w->setup();
    EXPECT_EQ(s.title, "Trio C");
    EXPECT_EQ(s.eventType, kTrio);
    EXPECT_EQ(s.figuresPct, 20);
    EXPECT_EQ(s.techPct, 40);
    EXPECT_EQ(s.freePct, 40);
    EXPECT_EQ(s.ageGroups[2], "15-17");
    EXPECT_EQ(s.tech.routineTime, 245);
    EXPECT_EQ(s.tech.deckPenalty, 2);
    // Fields left alone keep the defaults shown on the page: 00:10 is 10, 0:15 is 15 and 2:30 is
    // 230.
    EXPECT_EQ(s.tech.deckTime, 10);
    EXPECT_EQ(s.tech.allowance, 15);
    EXPECT_EQ(s.tech.teamTime, 230);
    EXPECT_EQ(s.free.judges, 7);
    EXPECT_EQ(s.free.panels, 2);
    int y, m, d, h, mi, sec;
    // The date and time are filled in even though the test never touched them, and both parse.
    EXPECT_TRUE(events::parseEventDate(s.date, y, m, d)) << s.date;
    EXPECT_TRUE(events::parseEventTime(s.time, h, mi, sec)) << s.time;
}

TEST_F(EventWizardTest, DisabledRoutinePageKeepsStoredValues)
{
    tagEventSetup stored;
    stored.title = "Solo A";
    stored.eventType = kSolo;
    stored.figuresPct = 50;
    stored.freePct = 50;
    // Stored values that differ from every default, so the test can see they came through.
    stored.tech = tagRoutineSetup{20, 2, 245, 3, 10, 300, 4, 7, 1};
    stored.free = tagRoutineSetup{15, 1, 330, 2, 5, 400, 1, 9, 2};
    // Technical is at 0%, so in Edit mode the technical routine page is disabled while the free
    // routine page, at 50%, is enabled.
    auto w = makeWizard(CSorvEventWizard::Edit, stored);
    next(*w);
    QWidget* p2 = w->currentPage();
    ASSERT_EQ(w->currentId(), CSorvEventWizard::kTechPage);
    EXPECT_FALSE(child<QLineEdit>(p2, "deckTimeEdit")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(p2, "judgesBox")->isEnabled());
    // A disabled page still shows the stored values in page form: 20 as 0:20 and a penalty of 3 as
    // 3.0.
    EXPECT_EQ(child<QLineEdit>(p2, "deckTimeEdit")->text(), "0:20");
    EXPECT_EQ(child<QLineEdit>(p2, "routinePenaltyEdit")->text(), "3.0");
    next(*w);
    EXPECT_TRUE(child<QLineEdit>(w->currentPage(), "deckTimeEdit")->isEnabled());
    finish(*w);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    const tagEventSetup s = w->setup();
    // Finish returns the disabled page's stored values unchanged.
    EXPECT_EQ(s.tech.deckTime, 20);
    EXPECT_EQ(s.tech.routineTime, 245);
    EXPECT_EQ(s.tech.teamPenalty, 4);
    EXPECT_EQ(s.tech.judges, 7);
    EXPECT_EQ(s.tech.panels, 1);
    EXPECT_EQ(s.free.routineTime, 330);
}

TEST_F(EventWizardTest, GoingBackToChangeAPercentReenablesThePage)
{
    auto w = makeWizard(CSorvEventWizard::Create);
    fillEventPage(*w, "Duet D");
    next(*w);
    QWidget* p2 = w->currentPage();
    // With the default percents the technical routine has no share, so its page is disabled.
    EXPECT_FALSE(child<QLineEdit>(p2, "deckTimeEdit")->isEnabled());
    QTest::mouseClick(w->button(QWizard::BackButton), Qt::LeftButton);
    QWidget* p1 = w->currentPage();
    typePercent(p1, "techPercentBox", "50%");
    typePercent(p1, "freePercentBox", "50%");
    next(*w);
    // p2 is the same page widget as before, so the change in percent alone enables it again.
    EXPECT_TRUE(child<QLineEdit>(p2, "deckTimeEdit")->isEnabled());
}

namespace {

// Stored 12-hour time text and the hour and minute the time box must show for it.
struct StoredTimeCase
{
    const char* name;
    const char* stored;
    int hour;
    int minute;
};

// Names the row in test output instead of dumping its bytes.
inline void PrintTo(const StoredTimeCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class EventWizardStoredTime : public EventWizardTest,
                              public testing::WithParamInterface<StoredTimeCase>
{
};

TEST_P(EventWizardStoredTime, ReadsTwelveHourTextBack)
{
    tagEventSetup stored;
    stored.title = "Solo A";
    stored.freePct = 100;
    // The stored date is month/day/year, read back below as 31 December 2023.
    stored.date = "12/31/2023";
    stored.time = GetParam().stored;
    auto w = makeWizard(CSorvEventWizard::Edit, stored);
    QWidget* p1 = w->page(CSorvEventWizard::kEventPage);
    // The 12-hour text is read into a 24-hour QTime.
    EXPECT_EQ(child<QTimeEdit>(p1, "eventTimeEdit")->time(),
              QTime(GetParam().hour, GetParam().minute));
    EXPECT_EQ(child<QDateEdit>(p1, "eventDateEdit")->date(), QDate(2023, 12, 31));
    // Saved again unchanged, the texts are the stored ones.
    EXPECT_EQ(w->setup().time, stored.time);
    EXPECT_EQ(w->setup().date, stored.date);
}

// 12:30 PM is noon-thirty (12:30), 12:30 AM is half past midnight (0:30), and 7:05 PM is 19:05.
INSTANTIATE_TEST_SUITE_P(NoonAndMidnight, EventWizardStoredTime,
                         testing::Values(StoredTimeCase{"HalfPastNoon", "12:30:00 PM", 12, 30},
                                         StoredTimeCase{"HalfPastMidnight", "12:30:00 AM", 0, 30},
                                         StoredTimeCase{"Evening", "7:05:00 PM", 19, 5}),
                         [](const testing::TestParamInfo<StoredTimeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EventWizardTest, MissingPicturesAreReportedAndTheWizardRunsOn)
{
    // Paths that cannot exist, so both picture loads fail.
    const CSorvEventWizard::Pictures missing{QStringLiteral("/nonexistent/w.png"),
                                             QStringLiteral("/nonexistent/h.png")};
    auto created = makeWizard(CSorvEventWizard::Create, tagEventSetup(), {}, missing);
    // Create mode reports the watermark and the banner picture, one prompt each, and leaves the
    // watermark empty.
    EXPECT_EQ(Prompts::shown(), (QStringList{"Watermark Load FAILED", "Banner Load FAILED"}));
    EXPECT_TRUE(
        created->page(CSorvEventWizard::kEventPage)->pixmap(QWizard::WatermarkPixmap).isNull());
    fillEventPage(*created, "Solo Z");
    // The missing pictures do not stop the page checks or Next.
    next(*created);
    EXPECT_EQ(created->currentId(), CSorvEventWizard::kTechPage);

    // Clears the first wizard's prompts so the second wizard's prompts are seen on their own.
    Prompts::clearShown();
    tagEventSetup stored;
    stored.freePct = 100;
    auto edited = makeWizard(CSorvEventWizard::Edit, stored, {}, missing);
    // In Edit mode the second picture is reported as the header instead of the banner.
    EXPECT_EQ(Prompts::shown(), (QStringList{"Watermark Load FAILED", "Header Load FAILED"}));
}
