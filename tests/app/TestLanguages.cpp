// The main window in another language: Options > Language... changes the menus at once, features
// still find their menus, the choice is remembered; and the pseudo-language layout check.
#include "CutTexts.h"
#include "DeskSideWindows.h"
#include "MainWindowFixture.h"
#include "support/ModalDialogs.h"

#include "app/AboutDialog.h"
#include "app/CSorvDlg.h"
#include "app/CSorvDlgRank.h"
#include "app/ControlIds.h"
#include "app/GuideWindow.h"
#include "app/LanguageCommand.h"
#include "app/RankModel.h"
#include "app/ScoreArea.h"
#include "controls/CKtGridListCtrl.h"
#include "controls/CSorvTabWnd.h"
#include "controls/MenuLookup.h"
#include "data/EventTable.h"
#include "dialogs/CSorvDlgDisplay.h"
#include "dialogs/CSorvDlgEditPenalties.h"
#include "dialogs/CSorvDlgTest.h"
#include "dialogs/CSorvEditScores.h"
#include "dialogs/CSorvSettingsDlg.h"
#include "dialogs/CSorvTimerDlg.h"
#include "dialogs/MonitorWindow.h"
#include "dialogs/PortSetupDialog.h"
#include "events/CSorvAddDiverDlg.h"
#include "events/CSorvDlgEditFullFigures.h"
#include "events/CSorvEventWizard.h"
#include "events/CSorvFiguresDlg.h"
#include "events/CSorvOpenEventDlg.h"
#include "events/ConfirmResultsDialog.h"
#include "events/MeetDetailsDialog.h"
#include "i18n/LanguageChoice.h"
#include "i18n/LanguageDialog.h"
#include "i18n/Languages.h"
#include "i18n/Translators.h"
#include "reports/CSorvReportsDlg.h"
#include "safety/BackupSettingsDialog.h"
#include "safety/RestoreDialog.h"
#include "scoring/PanelCaptions.h"
#include "support/TempDatabase.h"
#include "support/WaitFor.h"
#include "web/LiveResultsDialog.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Each test gets its own settings folder, a seeded event, a main window over it and a
// LanguageCommand working the fixture's translators.
class LanguagesAtTheDesk : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Both the INI and the native format are pointed at the temporary folder, so whatever
        // apply() remembers lands there and is read back by a plain QSettings().
        // AnUnknownLanguageChangesNothing depends on the key being absent at the start.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path()));
        // The event is seeded before the window is constructed, so the window is built over a meet
        // that holds it.
        seedEvent("Duet A", kTechRoutine, true);
        m_window = std::make_unique<CSorvDlg>(dbPath());
        // m_command is only a plain pointer; TearDown never deletes it, so it must not be used
        // once m_window is reset.
        m_command = new LanguageCommand(m_window.get(), m_translators);
    }
    // Modal dialogs are closed before the window goes. English is installed last because the
    // translators serve QCoreApplication::translate for the whole process, and later tests would
    // otherwise run in whatever language this one left.
    void TearDown() override
    {
        closeModals();
        m_window.reset();
        m_translators.install("en");
        MainWindowFixture::TearDown();
    }

    // The menu bar's titles and the window's own commands (features' commands are not translated
    // yet), each with the context its text is translated in, as shown.
    std::vector<std::pair<const char*, QString>> menuTexts() const
    {
        // Pairs are collected in menu order: every top-level title, then only the actions whose
        // object name starts with "cmd", plus the language action. The context is the one the test
        // later hands to translate(), so two calls compare element by element.
        std::vector<std::pair<const char*, QString>> texts;
        for (QAction* top : m_window->menuBar()->actions()) {
            texts.emplace_back("CSorvDlg", top->text());
            if (!top->menu())
                continue;
            for (QAction* a : top->menu()->actions()) {
                if (a->objectName().startsWith(QLatin1String("cmd")))
                    texts.emplace_back("CSorvDlg", a->text());
                else if (a == m_command->action())
                    texts.emplace_back("LanguageCommand", a->text());
            }
        }
        return texts;
    }

    TempFolder m_settings;
    i18n::Translators m_translators;
    std::unique_ptr<CSorvDlg> m_window;
    LanguageCommand* m_command = nullptr;
};

TEST_F(LanguagesAtTheDesk, EachLanguageShowsTheMenusAtOnceAndEnglishComesBackAsItWas)
{
    ASSERT_NE(m_command->action(), nullptr);
    // The English snapshot is taken before any apply(), while the source language is installed.
    const auto english = menuTexts();
    // At least 15 texts, so the three-quarters rule below has enough texts to mean something.
    ASSERT_GE(english.size(), 15u);
    // Every shipped language except the source one is applied in turn, with no return to English
    // in between.
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        if (l.code == std::string(i18n::kSourceLanguage))
            continue;
        ASSERT_TRUE(m_command->apply(l.code)) << l.code;
        QCoreApplication::processEvents(); // the windows hear of it
        const auto shown = menuTexts();
        ASSERT_EQ(shown.size(), english.size()) << l.code;
        int changed = 0;
        for (std::size_t i = 0; i < english.size(); ++i) {
            // Each shown text must equal the catalogue's translation of its English source. A word
            // the catalogue leaves in English therefore passes, as long as the window shows what
            // the catalogue gives.
            const QByteArray source = english[i].second.toUtf8();
            EXPECT_EQ(shown[i].second, QCoreApplication::translate(english[i].first, source))
                << l.code;
            // A bool adds as 0 or 1. The check below needs changed * 4 >= size * 3; for example,
            // with 16 texts at least 12 must differ from English.
            changed += shown[i].second != english[i].second;
        }
        // Most words differ from English ("Options" and "Monitor" may not).
        EXPECT_GE(changed * 4, static_cast<int>(english.size()) * 3) << l.code;
        // A feature added later finds its menu by the English title whatever is shown.
        EXPECT_EQ(controls::findMenu(m_window.get(), QStringLiteral("Options")),
                  m_command->action()->parent())
            << l.code;
        // Each apply() stores the language code under kLanguageKey in the redirected settings.
        EXPECT_EQ(QSettings().value(QLatin1String(i18n::kLanguageKey)).toString(),
                  QString::fromLatin1(l.code));
    }
    // Going back to English must restore every collected text exactly, in the same order.
    ASSERT_TRUE(m_command->apply("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(menuTexts(), english);
}

// The window's own words follow each language at once: the pages' tabs, the score area's
// captions and buttons, the panels' captions, the ranking's headings and filter, and the link's
// line in the status bar. Object and accessible names stay English; English comes back as it was.
TEST_F(LanguagesAtTheDesk, TheScoreAreaAndThePagesFollowEachLanguage)
{
    // The score area, the ranking page and the link's status label are fetched once; the same
    // widgets must change in place as the language changes.
    ScoreArea* area = m_window->scoreArea();
    CSorvDlgRank* rank = m_window->rankPage();
    auto* link = m_window->findChild<QLabel*>(QStringLiteral("linkStatus"));
    ASSERT_NE(link, nullptr);
    // Collects tab texts, every label and button of the score area, all ranking headings, the
    // filter's first item and the link line, in a fixed order, so two snapshots compare as lists.
    const auto shown = [&] {
        QStringList t;
        for (int i = 0; i < m_window->tabWindow()->count(); ++i)
            t << m_window->tabWindow()->tabText(i);
        for (QLabel* l : area->findChildren<QLabel*>())
            t << l->text();
        for (QPushButton* b : area->findChildren<QPushButton*>())
            t << b->text();
        for (int c = 0; c < RankModel::kColumnCount; ++c)
            t << rank->list()->model()->headerData(c, Qt::Horizontal).toString();
        t << rank->ageGroupFilter()->itemText(0) << link->text();
        return t;
    };
    // One "objectName=accessibleName" entry per child widget of the window; these must not move
    // with the language.
    const auto names = [&] {
        QStringList t;
        for (QWidget* w : m_window->findChildren<QWidget*>())
            t << w->objectName() + QLatin1Char('=') + w->accessibleName();
        t.sort(); // scroll areas may rebuild their parts in another order
        return t;
    };
    // Tooltips of the score area only, unsorted; they are compared with English only once English
    // is back.
    const auto tips = [&] {
        QStringList t;
        for (QWidget* w : area->findChildren<QWidget*>())
            t << w->objectName() + QLatin1Char('=') + w->toolTip();
        return t;
    };
    // The guide window exists before any language change, so its title is checked as it follows a
    // change, not only as it is built.
    GuideWindow guide(m_window.get());
    const QStringList english = shown() << guide.windowTitle();
    const QStringList englishTips = tips();
    // The team-penalty rule in English: each language must show a different text, and the team
    // clock's Start tooltip must end with whatever the penalty tooltip shows.
    const QString rule = area->control(ctl::kTeamPenalty)->toolTip();
    ASSERT_TRUE(rule.startsWith(QStringLiteral("Combination events only")));
    const QStringList englishNames = names();
    const QString englishLink = link->text();
    // The link line must not be empty in English, or the inequality checked in each language would
    // prove nothing.
    ASSERT_FALSE(englishLink.isEmpty());
    // The translation depends on the translators installed at the moment of the call, so it is
    // used only after each apply().
    const auto inLanguage = [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source);
    };
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        if (l.code == std::string(i18n::kSourceLanguage))
            continue;
        ASSERT_TRUE(m_command->apply(l.code)) << l.code;
        QCoreApplication::processEvents();
        EXPECT_EQ(m_window->tabWindow()->tabText(0), inLanguage("CSorvDlg", "Event Order"))
            << l.code;
        EXPECT_EQ(area->button(ctl::kNext)->text(), inLanguage("ScoreArea", "Next")) << l.code;
        EXPECT_EQ(area->button(ctl::kRoutineStart)->text(), inLanguage("ScoreArea", "Start"))
            << l.code;
        EXPECT_EQ(rank->list()->model()->headerData(2, Qt::Horizontal).toString(),
                  inLanguage("RankModel", "First Name"))
            << l.code;
        EXPECT_EQ(rank->ageGroupFilter()->itemText(0), inLanguage("CSorvDlgRank", "All age groups"))
            << l.code;
        // Either caption is accepted on the panel button, as long as it is the translation of one
        // of the two.
        const QString execution = inLanguage(scoring::kCaptionContext, "Execution");
        const QString technical = inLanguage(scoring::kCaptionContext, "Technical");
        const QString panelButton = area->button(ctl::kShowTechnical)->text();
        EXPECT_TRUE(panelButton == execution || panelButton == technical)
            << l.code << " " << panelButton.toStdString();
        // The link line is only required to differ from English; its exact wording is not checked.
        EXPECT_NE(link->text(), englishLink) << l.code;
        EXPECT_EQ(guide.windowTitle(), inLanguage("GuideWindow", "Operator's Guide")) << l.code;
        EXPECT_NE(guide.windowTitle(), english.back()) << l.code;
        // The whole list must differ somewhere from English, while every object and accessible
        // name stays as it was.
        EXPECT_NE(shown() << guide.windowTitle(), english) << l.code;
        EXPECT_EQ(names(), englishNames) << l.code;
        // Tooltips name the button in the language shown, with the same keys.
        EXPECT_TRUE(area->button(ctl::kAccept)
                        ->toolTip()
                        .startsWith(inLanguage("ScoreArea", "Accept") + QStringLiteral(" (")))
            << l.code << " " << area->button(ctl::kAccept)->toolTip().toStdString();
        EXPECT_TRUE(area->button(ctl::kRoutineStart)
                        ->toolTip()
                        .startsWith(inLanguage("ScoreArea", "Start routine clock")))
            << l.code;
        // Exactly one line break in the team Start tooltip, and its end equal to the penalty
        // tooltip: the rule is appended once, in the language shown.
        const QString teamStart = area->button(ctl::kTeamStart)->toolTip();
        EXPECT_EQ(teamStart.count(QLatin1Char('\n')), 1) << l.code; // the rule once, not again
        EXPECT_TRUE(teamStart.endsWith(area->control(ctl::kTeamPenalty)->toolTip())) << l.code;
        EXPECT_NE(area->control(ctl::kTeamPenalty)->toolTip(), rule) << l.code;
    }
    // After English is installed again, the texts, names and tooltips must all match the first
    // snapshots byte for byte.
    ASSERT_TRUE(m_command->apply("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown() << guide.windowTitle(), english);
    EXPECT_EQ(names(), englishNames);
    EXPECT_EQ(tips(), englishTips);
}

// The change record's line in the status bar says the check's verdict again in each language
// (prefix and verdict), from the same check, and English comes back byte for byte.
TEST_F(LanguagesAtTheDesk, TheChangeRecordLineFollowsEachLanguage)
{
    // The record label is filled in only when the start-up check reports, so the test polls with
    // event processing until the label has text.
    auto* record = m_window->findChild<QLabel*>(QStringLiteral("recordStatus"));
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return !record->text().isEmpty();
    }));
    const QString english = record->text();
    // In English the line is the check's verdict placed in the prefix format, with the head value
    // the check produced.
    ASSERT_EQ(english, QStringLiteral("Change record: record verified, head 0:0000000000000000"));
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        if (l.code == std::string(i18n::kSourceLanguage))
            continue;
        ASSERT_TRUE(m_command->apply(l.code)) << l.code;
        QCoreApplication::processEvents();
        // The expected line is rebuilt from two translations: the verdict, then the prefix format
        // with %1 and %2 filled in. Translating the whole English line as one string would not
        // match.
        const QString verdict = QCoreApplication::translate("record", "record verified");
        const QString line =
            QCoreApplication::translate("safety::RecordCheck", "Change record: %1, head %2")
                .arg(verdict, QStringLiteral("0:0000000000000000"));
        // The verdict must really be translated, so the test cannot pass on an untranslated
        // catalogue.
        EXPECT_NE(verdict, QStringLiteral("record verified")) << l.code;
        EXPECT_EQ(record->text(), line) << l.code;
    }
    ASSERT_TRUE(m_command->apply("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(record->text(), english);
}

// The Confirm Results dialog says the routine's results now in the language shown, and again at
// once when the language changes while it is open.
TEST_F(LanguagesAtTheDesk, TheConfirmResultsStatusFollowsEachLanguage)
{
    // The dialog uses the window's own connection, the meet's event list, the open event and the
    // technical routine, with a default Confirm and an empty text.
    CVelADOConnection& c = m_window->station().connection();
    events::ConfirmResultsDialog dialog(c, data::listEvents(c), m_window->openEventId(),
                                        kTechRoutine, QString(),
                                        events::ConfirmResultsDialog::Confirm(), m_window.get());
    auto* status = dialog.findChild<QLabel*>(QStringLiteral("statusLine"));
    ASSERT_NE(status, nullptr);
    const QString english = status->text();
    // A freshly seeded event starts out reported as "Unofficial".
    ASSERT_EQ(english, QStringLiteral("Unofficial"));
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        if (l.code == std::string(i18n::kSourceLanguage))
            continue;
        ASSERT_TRUE(m_command->apply(l.code)) << l.code;
        QCoreApplication::processEvents();
        // The status must be the "reports" context's word, redrawn while the dialog stays open.
        const QString unofficial = QCoreApplication::translate("reports", "Unofficial");
        EXPECT_NE(unofficial, english) << l.code;
        EXPECT_EQ(status->text(), unofficial) << l.code;
    }
    ASSERT_TRUE(m_command->apply("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(status->text(), english);
}

TEST_F(LanguagesAtTheDesk, TheMenuCommandAsksAndTheChoiceIsRememberedForTheNextStart)
{
    // The handler must be registered before trigger(), since the command opens the dialog modally
    // and control returns only once it closes. The language is picked by the name it shows for
    // itself.
    whenModal(QStringLiteral("LanguageDialog"), [](QWidget* w) {
        auto* dialog = static_cast<i18n::LanguageDialog*>(w);
        const QList<QListWidgetItem*> items =
            dialog->list()->findItems(QStringLiteral("日本語"), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        dialog->list()->setCurrentItem(items.front());
        dialog->accept();
    });
    m_command->action()->trigger();
    QCoreApplication::processEvents();
    // After the dialog is accepted, the command applies the choice, and its own action text is
    // retranslated in the new language.
    EXPECT_EQ(m_translators.current(), "ja");
    EXPECT_EQ(m_command->action()->text(),
              QCoreApplication::translate("LanguageCommand", "&Language..."));
    EXPECT_NE(m_command->action()->text(), QStringLiteral("&Language..."));
    // The stored choice wins over a system language list of fr-FR, so the next start opens in
    // Japanese.
    EXPECT_EQ(i18n::chosenLanguage(QSettings(), {QStringLiteral("fr-FR")}), "ja");

    // Cancel changes nothing.
    whenModal(QStringLiteral("LanguageDialog"), [](QWidget* w) {
        auto* dialog = static_cast<i18n::LanguageDialog*>(w);
        // Another row is selected and the dialog then rejected; the current language must stay
        // Japanese.
        dialog->list()->setCurrentRow(1);
        dialog->reject();
    });
    m_command->action()->trigger();
    EXPECT_EQ(m_translators.current(), "ja");
}

TEST_F(LanguagesAtTheDesk, AnUnknownLanguageChangesNothing)
{
    const auto english = menuTexts();
    // An unknown code and an empty code are both refused, with no translator change, no menu
    // change and nothing written to the settings.
    EXPECT_FALSE(m_command->apply("xx"));
    EXPECT_FALSE(m_command->apply(""));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_translators.current(), "en");
    EXPECT_EQ(menuTexts(), english);
    EXPECT_FALSE(QSettings().contains(QLatin1String(i18n::kLanguageKey)));
}

// A dialog open while the language changes follows it, keeping the object names tests and
// features find its parts by; English comes back as it was.
TEST_F(LanguagesAtTheDesk, TheAboutBoxFollowsTheLanguageWhileOpen)
{
    // The database path is only shown text in the box. `texts` gathers the title, each label's
    // text and accessible name, and both tab titles with the tabs' accessible name.
    AboutDialog box(QString::fromStdString(dbPath()), m_window.get());
    box.show();
    const auto texts = [&box] {
        QStringList t{box.windowTitle()};
        for (QLabel* l : box.findChildren<QLabel*>())
            t << l->text() << l->accessibleName();
        for (QTabWidget* tabs : box.findChildren<QTabWidget*>())
            t << tabs->tabText(0) << tabs->tabText(1) << tabs->accessibleName();
        return t;
    };
    const QStringList english = texts();
    ASSERT_TRUE(m_command->apply("ru"));
    QCoreApplication::processEvents();
    EXPECT_EQ(box.windowTitle(), QCoreApplication::translate("AboutDialog", "About Aquavox"));
    EXPECT_NE(box.windowTitle(), english.front());
    // The label is still found by its English object name after the language changes.
    auto* user = box.findChild<QLabel*>(QStringLiteral("user_name"));
    ASSERT_NE(user, nullptr);
    // The accessible name must begin with the translated "User name:" with its last character
    // dropped.
    EXPECT_TRUE(user->accessibleName().startsWith(
        QCoreApplication::translate("AboutDialog", "User name:").chopped(1)))
        << user->accessibleName().toStdString();
    EXPECT_NE(texts(), english);
    ASSERT_TRUE(m_command->apply("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(), english);
}

// The check itself: a label, a button, a tab and a column heading squeezed below their texts are
// each named; the same widgets with room are not.
// The Judges' Devices window sends the operator to "Options" > "Live Results..." while the server
// is off: in each language with the very words of those menu commands (their mnemonics aside).
TEST(MenuNames, TheJudgesDevicesHintNamesTheLiveResultsCommandAsTheMenuShowsIt)
{
    // Removes a parenthesised mnemonic of one character, then any remaining ampersand. For
    // example, "Options(&O)" becomes "Options" and "&Live Results..." becomes "Live Results...".
    const auto plain = [](QString menuText) {
        return menuText.remove(QRegularExpression(QStringLiteral("\\(&.\\)")))
            .remove(QLatin1Char('&'));
    };
    // A translators object of its own installs each shipped language, the source language
    // included, and English again at the end so the process is left in English.
    i18n::Translators translators;
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        ASSERT_TRUE(translators.install(l.code)) << l.code;
        const QString hint = QCoreApplication::translate(
            "judges::JudgesDialog", "Judges' devices reach the station through the live results "
                                    "server, which is off. Turn it on under \"Options\" > \"Live "
                                    "Results...\" first.");
        const QString options = plain(QCoreApplication::translate("CSorvDlg", "&Options"));
        const QString live =
            plain(QCoreApplication::translate("web::LiveResultsFeature", "&Live Results..."));
        EXPECT_TRUE(hint.contains(options)) << l.code << ": " << options.toStdString();
        EXPECT_TRUE(hint.contains(live)) << l.code << ": " << live.toStdString();
        // "Options" must come before "Live Results..." in the hint, in the order the menus are
        // walked.
        EXPECT_LT(hint.indexOf(options), hint.indexOf(live)) << l.code;
    }
    ASSERT_TRUE(translators.install("en"));
}

TEST(CutTexts, NamesEachCutWidgetAndNothingThatFits)
{
    // Two passes over identical widgets, squeezed and then roomy. Each pass builds a fresh window,
    // which takes its child widgets with it when it goes out of scope.
    for (const bool squeezed : {true, false}) {
        QWidget window;
        window.resize(900, 400);
        auto* label = new QLabel(QStringLiteral("A label of some length"), &window);
        label->setObjectName(QStringLiteral("someLabel"));
        auto* button = new QPushButton(QStringLiteral("A button of some length"), &window);
        button->setObjectName(QStringLiteral("someButton"));
        auto* tabs = new QTabBar(&window);
        tabs->setObjectName(QStringLiteral("someTabs"));
        // Eliding without scroll buttons makes a tab bar 120 px wide cut its titles, rather than
        // scroll them.
        tabs->setElideMode(Qt::ElideRight);
        tabs->setUsesScrollButtons(false);
        tabs->addTab(QStringLiteral("A tab of some length"));
        tabs->addTab(QStringLiteral("Another tab of some length"));
        auto* table = new QTableWidget(1, 1, &window);
        table->setObjectName(QStringLiteral("someTable"));
        table->setHorizontalHeaderLabels({QStringLiteral("A column heading of some length")});
        label->setGeometry(0, 0, squeezed ? 30 : 400, 30);
        button->setGeometry(0, 40, squeezed ? 30 : 400, 30);
        tabs->setGeometry(0, 80, squeezed ? 120 : 800, 30);
        table->setGeometry(0, 120, 800, 200);
        // Only the header section is squeezed; the table itself keeps its room.
        table->horizontalHeader()->resizeSection(0, squeezed ? 30 : 500);
        window.show();
        QCoreApplication::processEvents();
        const QString found = cuttexts::cutTexts(&window).join(QLatin1Char('\n'));
        // Each widget's object name must appear in the report exactly when its text was squeezed.
        for (const char* name : {"someLabel", "someButton", "someTabs", "someTable"})
            EXPECT_EQ(found.contains(QLatin1String(name)), squeezed) << name << "\n"
                                                                     << found.toStdString();
    }
}

// The pseudo-language layout check: every window below at 1366x768 with every text accented,
// bracketed and longer; a text that no longer fits fails, naming its widget. Add a window with
// one line in kWindows.
struct WindowCase
{
    // `name` becomes the test's name suffix. `open` returns the window to check, or null to check
    // the main window itself.
    const char* name;
    std::function<std::unique_ptr<QWidget>(CSorvDlg& main)> open;
};

// Reuses the languages fixture, so each window case gets its own settings folder, seeded event and
// main window.
class PseudoLanguageLayout : public LanguagesAtTheDesk,
                             public testing::WithParamInterface<WindowCase>
{
};

TEST_P(PseudoLanguageLayout, NoTextIsCut)
{
    // The pseudo-language is installed on the translators directly, not through the language
    // command.
    ASSERT_TRUE(m_translators.install(i18n::kPseudoLanguage));
    QCoreApplication::processEvents();
    // The pseudo-language's texts are there (a text of the menus shows accented).
    ASSERT_TRUE(m_window->menuBar()->actions().front()->text().startsWith(QLatin1Char('[')));
    // The main window is sized to 1366x768 in every case, even when another window is the one
    // checked.
    m_window->resize(1366, 768);
    m_window->show();
    std::unique_ptr<QWidget> own = GetParam().open(*m_window);
    QWidget* window = own ? own.get() : m_window.get();
    if (own) {
        // A window of its own takes its preferred size, capped at 1366x768, before it is shown.
        own->adjustSize();
        own->resize(own->size().boundedTo(QSize(1366, 768)));
        own->show();
    }
    // The start-up record check's status line arrives from its thread whenever that thread is
    // done; its last text is in before the widths are read, and laid out.
    ASSERT_TRUE(waitFor([&] { return m_window->root().startUpChecked(); }, 60000));
    QCoreApplication::processEvents();
    // Layout requests still queued are sent before the widths are read, so the geometries measured
    // are final.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    const QStringList cut = cuttexts::cutTexts(window);
    EXPECT_TRUE(cut.isEmpty()) << GetParam().name << ":\n"
                               << cut.join(QLatin1Char('\n')).toStdString();
}

// The main window showing its page named `tab` (the window itself is checked).
std::unique_ptr<QWidget> showTab(CSorvDlg& main, const char* tab)
{
    // Selects the page whose accessible name matches `tab`. Accessible names stay English whatever
    // the language, so the match still works in the pseudo-language.
    CSorvTabWnd* tabs = main.tabWindow();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->accessibleName() == QLatin1String(tab))
            tabs->setCurrentIndex(i);
    return {};
}

// The event wizard of a new event opened on its page `id`.
std::unique_ptr<QWidget> eventWizard(CSorvDlg& main, int id)
{
    // A wizard for a new event with a default setup, started on the page asked for rather than its
    // first one.
    auto wizard = std::make_unique<CSorvEventWizard>(CSorvEventWizard::Create, tagEventSetup(),
                                                     CSorvEventWizardPP1::NameTaken(), &main);
    wizard->setStartId(id);
    return wizard;
}

// One entry per window. Each name becomes a test name, so names must be unique and contain only
// letters and digits.
const WindowCase kWindows[] = {
    {"MainWindow", [](CSorvDlg&) { return std::unique_ptr<QWidget>(); }},
    // src/events: the pages of the main window, the event wizard's three pages and the dialogs.
    {"RostersPage", [](CSorvDlg& main) { return showTab(main, "Rosters"); }},
    {"AffiliationsPage", [](CSorvDlg& main) { return showTab(main, "Affiliations"); }},
    {"EventWizard", [](CSorvDlg& main) { return eventWizard(main, CSorvEventWizard::kEventPage); }},
    {"EventWizardTechnical",
     [](CSorvDlg& main) { return eventWizard(main, CSorvEventWizard::kTechPage); }},
    {"EventWizardFree",
     [](CSorvDlg& main) { return eventWizard(main, CSorvEventWizard::kFreePage); }},
    {"OpenEventDialog",
     [](CSorvDlg& main) {
         auto picker = std::make_unique<CSorvOpenEventDlg>(&main);
         // The picker is filled with the meet's events, so its list has rows to lay out.
         picker->setRows(data::listEvents(main.station().connection()));
         return std::unique_ptr<QWidget>(std::move(picker));
     }},
    {"AddSwimmerDialog",
     [](CSorvDlg& main) {
         EntryChoices choices;
         choices.teamEvent = true;
         // A team event, with the dialog opened for the team-bonus form.
         return std::unique_ptr<QWidget>(std::make_unique<CSorvAddDiverDlg>(
             EntryMode::TeamBonus, choices, EntryForm(), EntryCheck(), &main));
     }},
    {"FiguresDialog",
     [](CSorvDlg& main) {
         return std::unique_ptr<QWidget>(std::make_unique<CSorvFiguresDlg>(0.0, &main, true));
     }},
    {"EditFiguresScores",
     [](CSorvDlg& main) {
         return std::unique_ptr<QWidget>(std::make_unique<CSorvDlgEditFullFigures>(
             main.station().connection(), main.openEventId(), kTechRoutine, &main));
     }},
    {"MeetDetailsDialog",
     [](CSorvDlg& main) {
         return std::unique_ptr<QWidget>(
             std::make_unique<events::MeetDetailsDialog>(MeetDetails(), &main));
     }},
    {"ConfirmResultsDialog",
     [](CSorvDlg& main) {
         CVelADOConnection& c = main.station().connection();
         return std::unique_ptr<QWidget>(std::make_unique<events::ConfirmResultsDialog>(
             c, data::listEvents(c), main.openEventId(), kTechRoutine, QString(),
             events::ConfirmResultsDialog::Confirm(), &main));
     }},
    {"LanguageDialog",
     [](CSorvDlg& main) {
         return std::make_unique<i18n::LanguageDialog>(std::string("en_XA"), &main);
     }},
    // interchange, audit, judges: the import, the draw, an entry's history, judges' devices.
    {"ImportEntries", [](CSorvDlg& main) { return deskside::openImport(&main); }},
    {"DrawStartOrder", [](CSorvDlg& main) { return deskside::openDraw(&main); }},
    {"History", [](CSorvDlg& main) { return deskside::openHistory(&main); }},
    {"JudgesDevices", [](CSorvDlg& main) { return deskside::openJudges(&main); }},
    {"AboutDialog",
     [](CSorvDlg& main) {
         return std::make_unique<AboutDialog>(QStringLiteral("/tmp/x.db"), &main);
     }},
    {"OperatorsGuide", [](CSorvDlg& main) { return std::make_unique<GuideWindow>(&main); }},
    // src/web
    {"LiveResultsDialog",
     [](CSorvDlg& main) {
         web::LiveSettings s;
         // The dialog is opened with the server on.
         s.enabled = true;
         return std::make_unique<web::LiveResultsDialog>(s, &main);
     }},
    {"DisplayOptions",
     [](CSorvDlg& main) {
         // Both values are zero, and the callback accepts anything.
         return std::make_unique<CSorvDlgDisplay>(
             0, 0, [](int, int) { return true; }, &main);
     }},
    {"TimerConfiguration",
     [](CSorvDlg& main) {
         return std::make_unique<CSorvTimerDlg>(
             std::nullopt, [](const TimerDialogFields&) { return TimerSave::Saved; }, &main);
     }},
    {"PortSetup",
     [](CSorvDlg& main) {
         return std::make_unique<PortSetupDialog>(streams::PortSettings{}, &main);
     }},
    // src/dialogs and src/safety
    {"EditPenalties",
     [](CSorvDlg& main) {
         auto d = std::make_unique<CSorvDlgEditPenalties>(0.5, 0.0, 0.0, true, &main);
         // The subject gives the dialog an entry and a routine to name, so that text is measured
         // too.
         d->setSubject(QStringLiteral("3. Emma Lindahl (Velmora Aquatics)"), kFreeRoutine);
         return d;
     }},
    {"EditScores",
     [](CSorvDlg& main) {
         auto d = std::make_unique<CSorvEditScores>(
             1, 7, std::nullopt, [](const CSorvEditScores::Values&) { return true; }, &main);
         d->setSubject(QStringLiteral("3. Emma Lindahl (Velmora Aquatics)"), kFreeRoutine);
         return d;
     }},
    {"EditScoresUnnamed",
     [](CSorvDlg& main) {
         // The same dialog without a subject, so the form that names no entry is measured as well.
         return std::make_unique<CSorvEditScores>(
             0, 5, std::nullopt, [](const CSorvEditScores::Values&) { return true; }, &main);
     }},
    {"ScoreboardTest", [](CSorvDlg&) { return std::make_unique<CSorvDlgTest>(); }},
    {"ChooseSettings", [](CSorvDlg& main) { return std::make_unique<CSorvSettingsDlg>(&main); }},
    {"Monitor",
     [](CSorvDlg&) {
         auto w = std::make_unique<MonitorWindow>();
         consolelink::FrameLogRecord in;
         in.wallTime = "14:15:03.120";
         in.frame = std::string("\x01"
                                "0065 12 5.5\x04");
         // A copy of the incoming record, turned outgoing and marked discarded with a reason, so
         // the monitor shows both kinds of row.
         consolelink::FrameLogRecord dropped = in;
         dropped.direction = consolelink::FrameDirection::Out;
         dropped.discarded = "no event open";
         w->setFrames({in, dropped});
         return w;
     }},
    {"BackupSettings",
     [](CSorvDlg& main) {
         return std::make_unique<safety::BackupSettingsDialog>("/tmp/aquavox/backups", &main);
     }},
    {"RestoreFromBackup",
     [](CSorvDlg& main) {
         safety::BackupInfo copy;
         copy.path = "/tmp/aquavox/backups/Sorv-2026-03-01-141503-000.db";
         copy.time = "2026-03-01 14:15:03";
         copy.events = 12;
         copy.scored = 48;
         // A single backup with counts set, so the list shows a full row.
         return std::make_unique<safety::RestoreDialog>(std::vector<safety::BackupInfo>{copy},
                                                        &main);
     }},
    // src/reports: the reports dialog over a meet of its own, kept until the dialog goes.
    {"ReportsDialog",
     [](CSorvDlg& main) {
         // The meet belongs to a shared pointer. Once this function returns, the only copy left is
         // the one held by the empty lambda connected to `destroyed`, so the database lives as
         // long as that connection, that is until the dialog goes.
         auto db = std::make_shared<TempDatabase>();
         auto dialog = std::make_unique<CSorvReportsDlg>(
             db->conn(), [](const QString&) { return true; }, &main);
         QObject::connect(dialog.get(), &QObject::destroyed, [db] {});
         return dialog;
     }},
};

// Each instance is named after its WindowCase's name, so a failure names the window.
INSTANTIATE_TEST_SUITE_P(Windows, PseudoLanguageLayout, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
