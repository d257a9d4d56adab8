// The desk's dialogs and the safety windows in other languages: every caption a person reads is
// translated (the pseudo-language marks each one), an open window follows a change of language
// at once, the names tests and tools find its parts by stay English, and English comes back
// byte for byte. Plural notes take the language's own forms.
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/CSorvDlgDisplay.h"
#include "dialogs/CSorvDlgEditPenalties.h"
#include "dialogs/CSorvDlgTest.h"
#include "dialogs/CSorvEditScores.h"
#include "dialogs/CSorvPenComboBox.h"
#include "dialogs/CSorvSettingsDlg.h"
#include "dialogs/CSorvTimerDlg.h"
#include "dialogs/MonitorWindow.h"
#include "dialogs/PortSetupDialog.h"
#include "i18n/Languages.h"
#include "i18n/TranslatedText.h"
#include "i18n/Translators.h"
#include "safety/BackupFeature.h"
#include "safety/BackupSettingsDialog.h"
#include "safety/LostMeetFile.h"
#include "safety/RestoreDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString kEntry = QStringLiteral("3. Emma Lindahl (Velmora Aquatics)");

// What a person reads in `w`: its title, captions, headings, tooltips and placeholders (the
// contents of lists and boxes, typed or stored, are not the window's own words).
QStringList shownTexts(QWidget* w)
{
    QStringList t{w->windowTitle()};
    for (QLabel* l : w->findChildren<QLabel*>())
        t << l->text();
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        t << b->text() << b->toolTip() << b->accessibleDescription();
    for (QGroupBox* g : w->findChildren<QGroupBox*>())
        t << g->title();
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        t << e->placeholderText() << e->toolTip() << e->accessibleDescription();
    for (QComboBox* c : w->findChildren<QComboBox*>())
        t << c->toolTip() << c->accessibleDescription();
    for (QHeaderView* h : w->findChildren<QHeaderView*>()) {
        if (h->orientation() != Qt::Horizontal || h->isHidden())
            continue;
        for (int i = 0; i < h->count(); ++i)
            t << h->model()->headerData(i, Qt::Horizontal).toString();
    }
    t.removeAll(QString());
    return t;
}

// The names tests and tools find the parts by, one a line.
std::string names(QWidget* w)
{
    QStringList t;
    for (QWidget* c : w->findChildren<QWidget*>())
        t << c->objectName() + QLatin1Char('=') + c->accessibleName();
    return t.join(QLatin1Char('\n')).toStdString();
}

struct WindowCase
{
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
    // Shown as they are in every language: names, device names, numbers.
    QStringList kept;
};

std::unique_ptr<QWidget> penalties()
{
    auto d = std::make_unique<CSorvDlgEditPenalties>(0.5, 0.0, 0.0, true);
    d->setSubject(kEntry, kFreeRoutine);
    // A refused mark says why in the window's language too.
    d->box(1)->setText(QStringLiteral("abc"));
    d->box(1)->setValue(-1.0);
    return d;
}

std::unique_ptr<QWidget> scores(bool named)
{
    auto d = std::make_unique<CSorvEditScores>(1, 7, std::nullopt,
                                               [](const CSorvEditScores::Values&) { return true; });
    if (named)
        d->setSubject(kEntry, kTechRoutine);
    return d;
}

// A penalty list that refused what was typed into it, keys and all.
std::unique_ptr<QWidget> refusedPenalty()
{
    auto w = std::make_unique<QWidget>();
    auto* box = new CSorvPenComboBox(w.get());
    new QVBoxLayout(w.get());
    w->layout()->addWidget(box);
    w->show();
    box->lineEdit()->setFocus();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("12.5x"));
    box->commitEdit();
    EXPECT_TRUE(box->isRefused());
    return w;
}

std::unique_ptr<QWidget> monitor()
{
    auto w = std::make_unique<MonitorWindow>();
    consolelink::FrameLogRecord in;
    in.wallTime = "14:15:03.120";
    in.frame = "\x01"
               "0065 12 5.5\x04";
    consolelink::FrameLogRecord dropped = in;
    dropped.direction = consolelink::FrameDirection::Out;
    dropped.discarded = "no event open";
    w->setFrames({in, dropped});
    return w;
}

std::unique_ptr<QWidget> restore()
{
    safety::BackupInfo copy;
    copy.path = "/tmp/aquavox/backups/Sorv-2026-03-01-141503-000.db";
    copy.time = "2026-03-01 14:15:03";
    copy.events = 12;
    copy.scored = 48;
    return std::make_unique<safety::RestoreDialog>(std::vector<safety::BackupInfo>{copy});
}

const QStringList kNone;
// The standard buttons' words come from Qt's own translations, which the pseudo-language has not.
const QStringList kQtButtons{QStringLiteral("OK"), QStringLiteral("&OK"), QStringLiteral("Cancel"),
                             QStringLiteral("&Cancel")};

const WindowCase kWindows[] = {
    {"EditPenalties", penalties, kNone},
    {"EditScores", [] { return scores(true); }, kNone},
    {"EditScoresUnnamed", [] { return scores(false); }, kNone},
    {"RefusedPenalty", refusedPenalty, kNone},
    {"DisplayOptions",
     [] { return std::make_unique<CSorvDlgDisplay>(1, 0, [](int, int) { return true; }); }, kNone},
    {"Timer",
     [] {
         return std::make_unique<CSorvTimerDlg>(
             std::nullopt, [](const TimerDialogFields&) { return TimerSave::Saved; });
     },
     {"0-12", "1-24", "1", "2", "3"}},
    {"PortSetup",
     [] { return std::make_unique<PortSetupDialog>(streams::PortSettings{}); },
     {"/dev/ttyUSB0"}},
    {"ChooseSettings", [] { return std::make_unique<CSorvSettingsDlg>(); }, {"Vov Arivodod"}},
    {"ScoreboardTest", [] { return std::make_unique<CSorvDlgTest>(); }, kNone},
    {"Monitor", monitor, kNone},
    {"BackupSettings",
     [] { return std::make_unique<safety::BackupSettingsDialog>("/tmp/aquavox/backups"); }, kNone},
    {"RestoreFromBackup", restore, kNone},
};

class DialogLanguages : public testing::TestWithParam<WindowCase>
{
protected:
    void TearDown() override
    {
        m_translators.install("en");
        QCoreApplication::processEvents();
    }
    void install(const std::string& code)
    {
        ASSERT_TRUE(m_translators.install(code)) << code;
        QCoreApplication::processEvents(); // the windows hear of it
    }

    i18n::Translators m_translators;
};

// In the pseudo-language every text is bracketed: a caption still in plain English was never
// wrapped, or its window did not show it again on the change.
TEST_P(DialogLanguages, EveryCaptionIsTranslatedWhileTheWindowIsOpen)
{
    std::unique_ptr<QWidget> w = GetParam().open();
    w->show();
    QCoreApplication::processEvents();
    const QStringList english = shownTexts(w.get());
    ASSERT_FALSE(english.isEmpty()) << GetParam().name;
    install(i18n::kPseudoLanguage);
    for (const QString& text : shownTexts(w.get())) {
        if (GetParam().kept.contains(text) || kQtButtons.contains(text))
            continue;
        EXPECT_TRUE(text.startsWith(QLatin1Char('[')))
            << GetParam().name << ": \"" << text.toStdString() << "\" is not translated";
    }
}

// Each shipped language in turn while the window stays open: most words change, the names stay;
// English comes back as it was.
TEST_P(DialogLanguages, FollowsEachLanguageAndComesBackToEnglish)
{
    std::unique_ptr<QWidget> w = GetParam().open();
    w->show();
    QCoreApplication::processEvents();
    const QStringList english = shownTexts(w.get());
    const std::string englishNames = names(w.get());
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        if (l.code == std::string(i18n::kSourceLanguage))
            continue;
        install(l.code);
        const QStringList shown = shownTexts(w.get());
        ASSERT_EQ(shown.size(), english.size()) << GetParam().name << " " << l.code;
        int changed = 0;
        int words = 0;
        for (int i = 0; i < shown.size(); ++i) {
            if (GetParam().kept.contains(english[i]) || kQtButtons.contains(english[i]))
                continue;
            ++words;
            changed += shown[i] != english[i];
        }
        // A word or two may be the same in a language ("Test", "Monitor", "Source").
        EXPECT_GE(changed * 4, words * 3) << GetParam().name << " " << l.code;
        EXPECT_EQ(names(w.get()), englishNames) << GetParam().name << " " << l.code;
    }
    install("en");
    EXPECT_EQ(shownTexts(w.get()), english) << GetParam().name;
    EXPECT_EQ(names(w.get()), englishNames) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Windows, DialogLanguages, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });

// The correction dialog's title and caption put the entry, the routine and the panel in the
// language's order, with the routine and panel in its words.
TEST_F(DialogLanguages, TheCorrectionTitleNamesTheRoutineInTheLanguage)
{
    CSorvEditScores d(0, 5, std::nullopt, [](const CSorvEditScores::Values&) { return true; });
    d.setSubject(kEntry, kFreeRoutine);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Technical Score \u2014 ") + kEntry +
                                   QStringLiteral(", Free routine"));
    EXPECT_EQ(d.subjectLabel()->text(), kEntry + QStringLiteral(", Free routine: Technical Merit"));
    for (const char* code : {"fr", "ja"}) {
        install(code);
        const QString routine = QCoreApplication::translate("dialogs::Routine", "Free routine");
        const QString panel = QCoreApplication::translate("scoring", "Technical Merit");
        ASSERT_NE(routine, QStringLiteral("Free routine")) << code;
        ASSERT_NE(panel, QStringLiteral("Technical Merit")) << code;
        EXPECT_TRUE(d.windowTitle().contains(kEntry)) << code;
        EXPECT_TRUE(d.windowTitle().contains(routine)) << code;
        EXPECT_TRUE(d.subjectLabel()->text().contains(routine)) << code;
        EXPECT_TRUE(d.subjectLabel()->text().contains(panel)) << code;
        // The box keeps its English name for whatever finds it.
        EXPECT_EQ(d.scoreBox()->accessibleName(), QStringLiteral("Technical Merit score")) << code;
    }
}

// A penalty list's tooltip set by its owner (the rule of the box) is not the list's to change:
// showing a penalty or a change of language leaves it; a refusal says its own words and, once
// cleared, leaves the list without them.
TEST_F(DialogLanguages, APenaltyListKeepsItsOwnersTooltip)
{
    QWidget w;
    auto* box = new CSorvPenComboBox(&w);
    const QString rule = QStringLiteral("Combination events only");
    box->setToolTip(rule);
    w.show();
    box->showPenalty(QStringLiteral("1.0"));
    EXPECT_EQ(box->toolTip(), rule);
    install("it");
    EXPECT_EQ(box->toolTip(), rule);
    box->lineEdit()->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("x9"));
    box->commitEdit();
    ASSERT_TRUE(box->isRefused());
    EXPECT_EQ(box->toolTip(),
              QCoreApplication::translate(
                  "CSorvPenComboBox", "Refused \"%1\": not a penalty from 0 to 10, please re-enter")
                  .arg(QStringLiteral("x9")));
    install("en");
    EXPECT_EQ(box->toolTip(),
              QStringLiteral("Refused \"x9\": not a penalty from 0 to 10, please re-enter"));
}

// The monitor's pause note counts in the language's plural forms (Russian has three), and in
// English says "frame" for one and "frames" for more, as it always did.
TEST_F(DialogLanguages, ThePauseNoteTakesTheLanguagesPluralForms)
{
    const auto noteAfter = [](int held) {
        MonitorWindow w;
        w.findChild<QAbstractButton*>(QStringLiteral("pauseButton"))->click();
        for (int i = 0; i < held; ++i) {
            consolelink::FrameLogRecord r;
            r.wallTime = "10:00:00.000";
            r.frame = "\x01"
                      "0027 03 5 7.5\x04";
            r.sequence = static_cast<unsigned long long>(i + 1);
            w.addFrame(r);
        }
        return w.findChild<QLabel*>(QStringLiteral("pauseNote"))->text();
    };
    EXPECT_EQ(noteAfter(1), QStringLiteral("Paused: 1 new frame held"));
    EXPECT_EQ(noteAfter(3), QStringLiteral("Paused: 3 new frames held"));
    install("ru");
    const QString one = noteAfter(1), three = noteAfter(3), five = noteAfter(5),
                  twentyOne = noteAfter(21);
    EXPECT_TRUE(one.contains(QStringLiteral("1 новый кадр"))) << one.toStdString();
    EXPECT_TRUE(three.contains(QStringLiteral("3 новых кадра"))) << three.toStdString();
    EXPECT_TRUE(five.contains(QStringLiteral("5 новых кадров"))) << five.toStdString();
    EXPECT_TRUE(twentyOne.contains(QStringLiteral("21 новый кадр"))) << twentyOne.toStdString();
}

// The backup commands a window's File menu gains are shown in the language installed, like the
// window's own commands, each under its English object name.
TEST_F(DialogLanguages, TheBackupCommandsFollowTheLanguage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    file->addAction(QStringLiteral("E&xit"));
    safety::BackupFeature feature((folder.path() + QStringLiteral("/Sorv.db")).toStdString(),
                                  &window, [](const std::function<bool()>&) { return false; });
    const char* const commands[][2] = {{"backUpNow", "&Back Up Now"},
                                       {"backupSettings", "Backup &Settings..."},
                                       {"restoreFromBackup", "Res&tore from Backup..."}};
    const auto shown = [&](const char* name) {
        auto* a = window.findChild<QAction*>(QLatin1String(name));
        return a ? a->text() : QStringLiteral("(no command %1)").arg(QLatin1String(name));
    };
    for (const auto& [name, english] : commands)
        EXPECT_EQ(shown(name), QLatin1String(english));
    for (const char* code : {"es", "zh_CN"}) {
        install(code);
        i18n::retranslateActions(&window); // what a window does on a change of language
        for (const auto& [name, english] : commands) {
            EXPECT_EQ(shown(name), QCoreApplication::translate("safety::BackupFeature", english))
                << code;
            EXPECT_NE(shown(name), QLatin1String(english)) << code;
        }
    }
    install("en");
    i18n::retranslateActions(&window);
    for (const auto& [name, english] : commands)
        EXPECT_EQ(shown(name), QLatin1String(english));
}

// The message said when the meet file was put back: in the language installed, with the reason
// and the paths as they are; English keeps its bytes.
TEST_F(DialogLanguages, ThePutBackMessageKeepsPathsInEveryLanguage)
{
    safety::PutBack result;
    result.ok = true;
    result.stranger = "/data/backups/Sorv-found-2026-03-01-141503-000.db";
    const std::string english =
        safety::putBackMessage("the meet file was deleted", result, "/data/Sorv.db");
    EXPECT_EQ(english, "Scoring stopped: the meet file was deleted. The meet as this station held "
                       "it, with every accepted score, is back at /data/Sorv.db. The file that "
                       "was found there is kept as "
                       "/data/backups/Sorv-found-2026-03-01-141503-000.db. The last change was not "
                       "stored: do it again (press Accept again, or repeat the command).");
    install("de");
    const std::string german =
        safety::putBackMessage("the meet file was deleted", result, "/data/Sorv.db");
    EXPECT_NE(german, english);
    for (const char* kept : {"the meet file was deleted", "/data/Sorv.db",
                             "/data/backups/Sorv-found-2026-03-01-141503-000.db"})
        EXPECT_NE(german.find(kept), std::string::npos) << kept;
    install("en");
    EXPECT_EQ(safety::putBackMessage("the meet file was deleted", result, "/data/Sorv.db"),
              english);
}

} // namespace
