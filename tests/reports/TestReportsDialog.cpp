// The reports dialog driven offscreen with real clicks and keys against a real database file and
// a real report folder; the browser is a recorder that reads each page when it is handed over.
#include "QtPrint.h"
#include "ReportRows.h"
#include "ReportSeed.h"

#include "data/MeetTable.h"
#include "i18n/Translators.h"
#include "platform/prompts/Prompts.h"
#include "reports/CSorvReportsDlg.h"
#include "reports/HtmlText.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFolder.h"
#include "support/TempDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using reporttest::Row;

namespace {

// One hand-over to the browser. The bytes are read when the path is handed over, so a later Create
// that rewrites the same file, as the shared routine file is rewritten, leaves what was recorded
// for the earlier page unchanged.
struct Opened
{
    QString path;
    QByteArray bytes; // the file as it stood when it was handed over
};

// A file that cannot be opened reads as an empty array rather than failing, so a missing page
// shows up as a failed contains or startsWith check in the test that expected it.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets its own settings folder, output folder and database, so a remembered report
// folder or language never reaches another test or the real user settings.
class ReportsDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        // The user-scope settings path is redirected before anything is saved, so every QSettings
        // write made during the test lands in the test's own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path()));
        // In test mode the tests read what was shown through Prompts::shown() and answer questions
        // ahead of time with Prompts::queueAnswer.
        Prompts::setTestMode(true);
        // The Reports folder itself is never created here. Several tests check that it still does
        // not exist after a refused Create, so only a real write may make it.
        folder = QString::fromStdString(m_out.path()) + QStringLiteral("/Reports");
        reports::saveReportFolder(folder);
        // The team id is used as the affiliation of every draw row the tests add.
        dolphins = reporttest::AddTeam(db.conn(), "Dolphins");
    }
    // Test mode is switched off so it does not carry over into later suites in the same process.
    void TearDown() override { Prompts::setTestMode(false); }

    // figures, tech and free are the events' percentage weights, and both routine panels get three
    // judges. For example, addEvent("Gamma", 0, 100, 0) weighs only the technical routine, so
    // panels of 30 and 30 give 60.000 as both Technical and Total.
    int addEvent(const std::string& title, int figures, int tech, int free)
    {
        tagEventSetup s;
        s.title = title;
        s.figuresPct = figures;
        s.techPct = tech;
        s.freePct = free;
        s.tech.judges = 3;
        s.free.judges = 3;
        return reporttest::addEvent(db.conn(), s);
    }

    // A dialog over the database whose pages are recorded instead of shown.
    std::unique_ptr<CSorvReportsDlg> makeDialog()
    {
        // The recorder stands in for the desktop browser. It reads the file at the moment of
        // hand-over, records it, and answers with browserStarts, so a test can also play a browser
        // that cannot start.
        auto dialog = std::make_unique<CSorvReportsDlg>(db.conn(), [this](const QString& path) {
            opened.push_back({path, ReadAll(path)});
            return browserStarts;
        });
        // The dialog is shown and waited on until exposed, so item rectangles are laid out and
        // simulated clicks land on real geometry.
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // The report is chosen with keys, Home and then Down index times, so it goes through the
    // combo's own key handling as an operator would. Index 6 is Total Results in the catalogue's
    // order.
    static void chooseReport(CSorvReportsDlg& dialog, int index)
    {
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("reportCombo"));
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int k = 0; k < index; ++k)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), index);
    }

    // The row is clicked at its centre; with add set, Ctrl extends the selection instead of
    // replacing it. Clicking row 2 and then Ctrl-clicking row 0 selects both Gamma and Alpha.
    static void clickEvent(CSorvReportsDlg& dialog, int row, bool add = false)
    {
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("eventList"));
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton,
                          add ? Qt::ControlModifier : Qt::NoModifier, rect.center());
    }

    static void clickCreate(CSorvReportsDlg& dialog)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("createButton")),
                          Qt::LeftButton);
    }

    // The event folder is used exactly as given. pagePath("Solo", "Start List.html") gives
    // <folder>/Solo/Start List.html, and tests with unsafe titles pass the cleaned name
    // themselves.
    QString pagePath(const QString& eventFolder, const char* file) const
    {
        return folder + QLatin1Char('/') + eventFolder + QLatin1Char('/') +
               QString::fromLatin1(file);
    }

    TempFolder m_settings;
    TempFolder m_out;

public:
    TempDatabase db;
    QString folder;
    int dolphins = -1;
    // Every hand-over, in the order the dialog made them; tests clear it to count only later ones.
    std::vector<Opened> opened;
    bool browserStarts = true; // what the recorder answers, as the desktop would
};

TEST_F(ReportsDialog, ListsEventsAndOffersTheCatalogue)
{
    addEvent("Solo", 0, 50, 50);
    addEvent("Duet", 0, 50, 50);
    auto dialog = makeDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("View Reports"));
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("reportCombo"));
    QStringList entries;
    for (int k = 0; k < combo->count(); ++k)
        entries << combo->itemText(k);
    EXPECT_EQ(entries, (QStringList{"Starting List", "Figures Results",
                                    "Technical Results(By Draw)", "Technical Results(By Rank)",
                                    "Free Results(By Draw)", "Free Results(By Rank)",
                                    "Total Results", "Marks and Corrections", "Score Sheets"}));
    // No report is preselected, which is why Create with an event but no report choice asks for
    // one.
    EXPECT_EQ(combo->currentIndex(), -1);
    auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("eventList"));
    // Events appear in the order they were added.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Event"));
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Solo"));
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("Duet"));
    // The folder box starts with the folder saved in SetUp.
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("reportFolderEdit"))->text(), folder);
}

TEST_F(ReportsDialog, WritesAndOpensEachChosenEventInListOrder)
{
    const int a = addEvent("Alpha", 0, 100, 0);
    addEvent("Beta", 0, 100, 0);
    const int c = addEvent("Gamma", 0, 100, 0);
    ASSERT_TRUE(reporttest::AddDrawRows(db.conn(), a, kTechRoutine,
                                        {Row("Ann", "Lee", dolphins, "", 40.0, 40.0)}));
    ASSERT_TRUE(reporttest::AddDrawRows(db.conn(), c, kTechRoutine,
                                        {Row("Cid", "Moe", dolphins, "", 30.0, 30.0)}));
    auto dialog = makeDialog();
    // Selection order does not matter: the pages are written and opened in list order, Alpha
    // before Gamma.
    clickEvent(*dialog, 2);       // Gamma first...
    clickEvent(*dialog, 0, true); // ...then Alpha
    chooseReport(*dialog, 6);
    clickCreate(*dialog);

    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join('|').toStdString();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].path, pagePath("Alpha", "Total Results.html"));
    EXPECT_EQ(opened[1].path, pagePath("Gamma", "Total Results.html"));
    EXPECT_TRUE(opened[0].bytes.contains("<H2>Alpha</H2>"));
    EXPECT_TRUE(opened[0].bytes.contains("Lee, Ann"));
    EXPECT_TRUE(opened[1].bytes.contains("<H2>Gamma</H2>"));
    // The page ends exactly at its closing tags, so nothing trails the table.
    EXPECT_TRUE(opened[1].bytes.endsWith("</TR></Table></CENTER></Body></Html>"));
    // Beta was never selected, so not even its folder is made.
    EXPECT_FALSE(QDir(folder + QStringLiteral("/Beta")).exists());
    // The logo under the page's IMG SRC name, a real BMP, and the CSV beside the page.
    EXPECT_TRUE(ReadAll(folder + QStringLiteral("/Alpha/VelLogo.bmp")).startsWith("BM"));
    // Lines end in CRLF. Figures and Free are 0.000 because Gamma weighs them at 0% and has no
    // marks there, while Technical is 30 + 30 = 60.000 at 100%, which is also the Total.
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/Gamma/Total Results.csv")),
              QByteArray("\xEF\xBB\xBF"
                         "Age Group,Rank,Last Name,First Name,Affiliation,Figures,Technical,Free,"
                         "Total\r\n,1,Moe,Cid,Dolphins,0.000,60.000,0.000,60.000\r\n"));
    EXPECT_TRUE(dialog->isVisible()); // stays open after Create
}

// "Score Sheets" from the dialog, by keys and clicks: its page and its CSV beside it.
TEST_F(ReportsDialog, ScoreSheetsAreWrittenWithTheirCsv)
{
    const int a = addEvent("Alpha", 0, 100, 0);
    tagDRAWREC ann = Row("Ann", "Lee", dolphins, "", 40.0, 40.0);
    // Judges 1 to 3 get 8.0 in both rows of marks, and the CSV line checked below shows a routine
    // total of 80.000.
    for (int j = 1; j <= 3; ++j)
        ann.judge(0, j) = ann.judge(1, j) = 8.0;
    ASSERT_TRUE(reporttest::AddDrawRows(db.conn(), a, kTechRoutine, {ann}));
    auto dialog = makeDialog();
    clickEvent(*dialog, 0);
    chooseReport(*dialog, 8);
    clickCreate(*dialog);
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join('|').toStdString();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, pagePath("Alpha", "Score Sheets.html"));
    EXPECT_TRUE(opened[0].bytes.contains("<H1>Score Sheets</H1>"));
    EXPECT_TRUE(opened[0].bytes.contains("Routine total"));
    EXPECT_TRUE(ReadAll(folder + QStringLiteral("/Alpha/Score Sheets.csv"))
                    .contains("Technical,0,Lee,Ann,Dolphins,Routine total,,,,,,,,,,80.000\r\n"));
}

// A report is chosen but no event: one message, nothing handed to the browser, and the report
// folder is not created.
TEST_F(ReportsDialog, NoEventChosenSaysSoAndWritesNothing)
{
    addEvent("Solo", 0, 100, 0);
    auto dialog = makeDialog();
    chooseReport(*dialog, 0);
    clickCreate(*dialog);
    EXPECT_EQ(Prompts::shown(), QStringList{QStringLiteral("No Events were chosen!")});
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(QDir(folder).exists());
}

// An event is chosen but the report combo is still at -1.
TEST_F(ReportsDialog, NoReportChosenSaysSoAndWritesNothing)
{
    addEvent("Solo", 0, 100, 0);
    auto dialog = makeDialog();
    clickEvent(*dialog, 0);
    clickCreate(*dialog);
    EXPECT_EQ(Prompts::shown(), QStringList{QStringLiteral("Please choose a report to create.")});
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(QDir(folder).exists());
}

// The event weighs figures at 20% and has both routines drawn, so the figures report must ask
// whose draw order to use. The answer is queued before Create because the question is asked during
// it; No gives the free order, listing Fay and not Tess.
TEST_F(ReportsDialog, FiguresAsksWhichDrawOrderAndNoTakesTheFreeOne)
{
    const int id = addEvent("Both", 20, 40, 40);
    tagDRAWREC techFirst = Row("Tess", "Tech", dolphins, "");
    tagDRAWREC freeFirst = Row("Fay", "Free", dolphins, "");
    ASSERT_TRUE(reporttest::AddDrawRows(db.conn(), id, kTechRoutine, {techFirst}));
    ASSERT_TRUE(reporttest::AddDrawRows(db.conn(), id, kFreeRoutine, {freeFirst}));
    auto dialog = makeDialog();
    clickEvent(*dialog, 0);
    chooseReport(*dialog, 1);
    Prompts::queueAnswer(Prompts::No);
    clickCreate(*dialog);
    EXPECT_EQ(Prompts::shown(), QStringList{QStringLiteral("Use Technical draw order?")});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, pagePath("Both", "Figures Results.html"));
    EXPECT_TRUE(opened[0].bytes.contains("Free, Fay"));
    EXPECT_FALSE(opened[0].bytes.contains("Tech, Tess"));
}

TEST_F(ReportsDialog, AFolderThatCannotBeWrittenSaysSoAndNamesThePath)
{
    addEvent("Solo", 0, 100, 0);
    // A plain file named "file" sits where the report folder's parent directory would have to be,
    // so no folder can be made under it and the write fails.
    QFile blocker(QString::fromStdString(m_out.path()) + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto dialog = makeDialog();
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("reportFolderEdit"));
    // Selecting all first makes the typed text replace the saved folder rather than append to it.
    edit->selectAll();
    const QString unwritable = blocker.fileName() + QStringLiteral("/Reports");
    QTest::keyClicks(edit, unwritable);
    clickEvent(*dialog, 0);
    chooseReport(*dialog, 0);
    clickCreate(*dialog);
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].startsWith(QStringLiteral("Unable to write the report file")));
    // The message names the full page path that was tried, <blocker>/Reports/Solo/Start List.html,
    // and no browser is started.
    EXPECT_TRUE(Prompts::shown()[0].contains(unwritable + QStringLiteral("/Solo/Start List.html")))
        << Prompts::shown()[0].toStdString();
    EXPECT_TRUE(opened.empty());
}

// The folder's label shows no "&", and its Alt key takes the keyboard to the folder box.
TEST_F(ReportsDialog, FolderLabelsAltKeyGoesToTheFolderBox)
{
    auto dialog = makeDialog();
    // Only an active window receives the Alt shortcut, hence the activation and the wait.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("reportFolderEdit"));
    QLabel* label = nullptr;
    // The label is found by its text with "&" removed, wherever the mnemonic marker sits.
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->text().remove(QLatin1Char('&')) == QStringLiteral("Report folder:"))
            label = l;
    ASSERT_TRUE(label);
    EXPECT_EQ(label->buddy(), edit); // with a buddy the "&" is drawn as an underline
    // Focus is put elsewhere first, so the check proves that the Alt key moved it to the folder
    // box.
    dialog->findChild<QTreeWidget*>(QStringLiteral("eventList"))->setFocus();
    // The key goes to whichever widget has focus, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(edit->hasFocus());
}

// A relative folder would be written wherever the station was started: refused, nothing written.
TEST_F(ReportsDialog, RelativeFolderIsRefused)
{
    addEvent("Solo", 0, 100, 0);
    auto dialog = makeDialog();
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("reportFolderEdit"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("relative-reports"));
    clickEvent(*dialog, 0);
    chooseReport(*dialog, 0);
    clickCreate(*dialog);
    EXPECT_EQ(Prompts::shown(),
              QStringList{QStringLiteral("The report folder must be a full path, starting with "
                                         "\"/\": \"relative-reports\" is not.")});
    EXPECT_TRUE(opened.empty());
    // Checked against the process's working directory, where a relative folder would have landed.
    EXPECT_FALSE(QDir(QStringLiteral("relative-reports")).exists());
    EXPECT_EQ(reports::loadReportFolder(), folder); // not remembered either
}

// After Create a line names what was written; "Open Folder" shows its folder.
TEST_F(ReportsDialog, CreateSaysWhatWasWrittenAndOpensItsFolder)
{
    addEvent("Solo", 0, 100, 0);
    auto dialog = makeDialog();
    auto* line = dialog->findChild<QLabel*>(QStringLiteral("resultLine"));
    auto* open = dialog->findChild<QPushButton*>(QStringLiteral("openFolderButton"));
    ASSERT_TRUE(line && open);
    // The result line stays hidden until a Create has written something.
    EXPECT_FALSE(line->isVisible());
    clickEvent(*dialog, 0);
    chooseReport(*dialog, 0);
    clickCreate(*dialog);
    ASSERT_TRUE(line->isVisible() && open->isVisible());
    EXPECT_EQ(line->text(), QStringLiteral("Wrote ") + pagePath("Solo", "Start List.html"));
    // Cleared so the next count holds only Open Folder's hand-over, which goes through the same
    // recorder and names the event's folder rather than the page.
    opened.clear();
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, folder + QStringLiteral("/Solo"));
}

// No browser could be started: the operator hears it once, with the page's path.
TEST_F(ReportsDialog, BrowserThatCannotStartIsReported)
{
    addEvent("Solo", 0, 100, 0);
    addEvent("Duet", 0, 100, 0);
    browserStarts = false;
    auto dialog = makeDialog();
    clickEvent(*dialog, 0);
    clickEvent(*dialog, 1, true);
    chooseReport(*dialog, 0);
    clickCreate(*dialog);
    // Both pages are still handed over, but only one message is shown, naming the first page. The
    // result line still appears because the files were written.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(Prompts::shown(), QStringList{QString::fromLatin1(reports::kMsgNoBrowser) +
                                            pagePath("Solo", "Start List.html")});
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("resultLine"))->isVisible());
}

// The default report folder lies beside the meet's data when the meet has a folder of its own.
TEST(ReportFolderDefault, BesideTheMeetsDataElseInDocuments)
{
    // The variable is saved first and put back at the end only if it had a value, so other tests
    // see it as before.
    const QByteArray saved = qgetenv("AQUAVOX_DATA_DIR");
    qputenv("AQUAVOX_DATA_DIR", "/srv/meet");
    EXPECT_EQ(reports::defaultReportFolder(), QStringLiteral("/srv/meet/Aquavox Reports"));
    qunsetenv("AQUAVOX_DATA_DIR");
    // With the variable unset the default keeps the same folder name but lies outside the meet's
    // data folder.
    EXPECT_TRUE(reports::defaultReportFolder().endsWith(QStringLiteral("/Aquavox Reports")));
    EXPECT_FALSE(reports::defaultReportFolder().startsWith(QStringLiteral("/srv/meet")));
    if (!saved.isEmpty())
        qputenv("AQUAVOX_DATA_DIR", saved);
}

TEST_F(ReportsDialog, ChosenFolderIsRemembered)
{
    addEvent("Solo", 0, 100, 0);
    const QString other = QString::fromStdString(m_out.path()) + QStringLiteral("/Other");
    {
        auto dialog = makeDialog();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("reportFolderEdit"));
        edit->selectAll();
        QTest::keyClicks(edit, other);
        clickEvent(*dialog, 0);
        chooseReport(*dialog, 0);
        clickCreate(*dialog);
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, other + QStringLiteral("/Solo/Start List.html"));
    auto again = makeDialog();
    EXPECT_EQ(again->findChild<QLineEdit*>(QStringLiteral("reportFolderEdit"))->text(), other);
}

TEST_F(ReportsDialog, UnsafeTitleStaysInsideTheReportFolder)
{
    // A title holding "../" must not leave the report folder. The event's folder takes a cleaned
    // name with the event id, while the page heading still shows the title as stored.
    const int id = addEvent("../Escape", 0, 100, 0);
    auto dialog = makeDialog();
    clickEvent(*dialog, 0);
    chooseReport(*dialog, 0);
    clickCreate(*dialog);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path,
              pagePath(QStringLiteral("_Escape (event %1)").arg(id), "Start List.html"));
    EXPECT_TRUE(opened[0].bytes.contains("<H2>../Escape</H2>"));
    // This is the output folder, the parent of Reports, where "../Escape" would have pointed.
    EXPECT_FALSE(QDir(QString::fromStdString(m_out.path()) + QStringLiteral("/Escape")).exists());
}

// The shared file holds the last run; each routine report also stays under a name of its own,
// and that is the page the browser gets.
TEST_F(ReportsDialog, RoutineResultsShareOneFileAndEachKeepsOneOfItsOwn)
{
    // Technical by rank (index 3) and then free by draw (index 4). Each Create writes a page under
    // its own name and also rewrites the shared " - FreeResults.html", which ends up holding the
    // last one.
    const int id = addEvent("Solo", 0, 50, 50);
    ASSERT_TRUE(reporttest::AddDrawRows(db.conn(), id, kTechRoutine,
                                        {Row("Ann", "Lee", dolphins, "", 40.0, 40.0)}));
    auto dialog = makeDialog();
    clickEvent(*dialog, 0);
    chooseReport(*dialog, 3);
    clickCreate(*dialog);
    chooseReport(*dialog, 4);
    clickCreate(*dialog);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].path, pagePath("Solo", "Technical Results by Rank.html"));
    EXPECT_EQ(opened[1].path, pagePath("Solo", "Free Results by Draw.html"));
    EXPECT_TRUE(opened[0].bytes.contains("<H1>Technical Results - By Rank </H1>"));
    const QByteArray shared = ReadAll(pagePath("Solo", " - FreeResults.html"));
    EXPECT_TRUE(shared.contains("<H1>Free Results - By Draw </H1>"));
    // Ann has technical rows only, so the free report by draw lists nobody by her name.
    EXPECT_FALSE(shared.contains("Lee, Ann"));
    // The technical page still matches what was handed over: the second Create did not overwrite
    // it.
    EXPECT_EQ(ReadAll(opened[0].path), opened[0].bytes);
    // The page handed over for the second Create holds exactly what the shared file holds now.
    EXPECT_EQ(ReadAll(opened[1].path), shared);
    for (const char* csv :
         {" - FreeResults.csv", "Technical Results by Rank.csv", "Free Results by Draw.csv"})
        EXPECT_TRUE(QFile::exists(pagePath("Solo", csv))) << csv;
}

// Choosing a report with keys puts the focus on the combo; afterwards the focus, current item and
// selection must be back on the row that was clicked.
TEST_F(ReportsDialog, ChoosingAReportPutsTheFocusBackOnTheClickedEvent)
{
    addEvent("Solo", 0, 100, 0);
    addEvent("Duet", 0, 100, 0);
    auto dialog = makeDialog();
    auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("eventList"));
    clickEvent(*dialog, 1);
    chooseReport(*dialog, 2);
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    EXPECT_TRUE(list->topLevelItem(1)->isSelected());
}

TEST_F(ReportsDialog, CancelCloses)
{
    auto dialog = makeDialog();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancelButton")),
                      Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // Cancel closes by rejecting, not merely by hiding.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(ReportsDialog, ViewReportsCommandOpensTheDialogOverTheWindow)
{
    addEvent("Solo", 0, 100, 0);
    QWidget window;
    // The command gets its own recorder that always answers that the browser started.
    ReportCommands commands(db.conn(), &window, [this](const QString& path) {
        opened.push_back({path, ReadAll(path)});
        return true;
    });
    QString title;
    // viewReports runs the dialog modally and returns only when it closes, so the clicks run from
    // a zero-delay timer that fires inside that modal loop, and reject() ends it. The title is
    // copied out because the dialog is gone once viewReports returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CSorvReportsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        EXPECT_EQ(dialog->parentWidget(), &window);
        clickEvent(*dialog, 0);
        chooseReport(*dialog, 0);
        clickCreate(*dialog);
        dialog->reject();
    });
    commands.viewReports();
    EXPECT_EQ(title, QStringLiteral("View Reports"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].path.endsWith(QStringLiteral("/Solo/Start List.html")));
}

} // namespace

namespace {

// The report language: chosen in the dialog, written into the start list, remembered for the
// meet (and only for it).
TEST_F(ReportsDialog, TheStartListIsWrittenInTheMeetsReportLanguage)
{
    addEvent("Duet", 0, 50, 50);
    // Taken from the French words so the test can tell the languages apart. It is escaped the same
    // way the page escapes text before searching for it.
    const std::string french = i18n::wordsFor("fr").translate("reports", "Start List");
    ASSERT_NE(french, "Start List");
    {
        auto dialog = makeDialog();
        auto* language = dialog->findChild<QComboBox*>(QStringLiteral("reportLanguageCombo"));
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(language->currentText(), QStringLiteral("English"));
        language->setFocus();
        // One step down from English is Français in the language list.
        QTest::keyClick(language, Qt::Key_Down);
        ASSERT_EQ(language->currentText(), QStringLiteral("Français"));
        chooseReport(*dialog, 0);
        clickEvent(*dialog, 0);
        clickCreate(*dialog);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened[0].bytes.startsWith("<HTML lang=\"fr\">"));
        EXPECT_TRUE(
            opened[0].bytes.contains(QByteArray::fromStdString(reports::htmlEscape(french))));
    }
    // Remembered for this meet.
    EXPECT_EQ(
        makeDialog()->findChild<QComboBox*>(QStringLiteral("reportLanguageCombo"))->currentText(),
        QStringLiteral("Français"));
    // Another meet starts in English.
    data::MeetIdentity other = data::readMeetIdentity(db.conn());
    // Giving the meet a new id, written as one row, makes the database look like another meet,
    // showing that the language choice is kept per meet id.
    other.meetId = data::newMeetId();
    ASSERT_EQ(data::writeMeetIdentity(db.conn(), other), 1);
    EXPECT_EQ(
        makeDialog()->findChild<QComboBox*>(QStringLiteral("reportLanguageCombo"))->currentText(),
        QStringLiteral("English"));
}

} // namespace

namespace {

// The dialog follows the station's language at once, open as it is, and comes back to its
// English texts; the report names in its list follow too.
TEST_F(ReportsDialog, FollowsTheStationsLanguageWhileOpen)
{
    addEvent("Duet", 0, 50, 50);
    auto dialog = makeDialog();
    auto* create = dialog->findChild<QPushButton*>(QStringLiteral("createButton"));
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("reportCombo"));
    ASSERT_TRUE(create && combo);
    // Four texts are gathered: the window title, the Create button, and the first and last report
    // names, the last found through kReportKindCount - 1.
    const auto shown = [&] {
        return QStringList{dialog->windowTitle(), create->text(), combo->itemText(0),
                           combo->itemText(reports::kReportKindCount - 1)};
    };
    const QStringList english = shown();
    EXPECT_EQ(english,
              (QStringList{QStringLiteral("View Reports"), QStringLiteral("Create"),
                           QStringLiteral("Starting List"), QStringLiteral("Score Sheets")}));
    i18n::Translators translators;
    for (const char* code : {"fr", "ja"}) {
        ASSERT_TRUE(translators.install(code));
        // Installing a translator posts LanguageChange events, and they must be processed before
        // the texts change.
        QCoreApplication::processEvents(); // the LanguageChange events
        const QStringList translated = shown();
        const QStringList sources = {QStringLiteral("View Reports"), QStringLiteral("Create"),
                                     QStringLiteral("Starting List"),
                                     QStringLiteral("Score Sheets")};
        for (int i = 0; i < sources.size(); ++i) {
            // Each expected text is the installed translation in the dialog's context, and it must
            // differ from the English source so the check means something.
            const QString expected =
                QCoreApplication::translate("CSorvReportsDlg", sources[i].toUtf8().constData());
            EXPECT_NE(expected, sources[i]) << code;
            EXPECT_EQ(translated[i], expected) << code;
        }
        // Widgets are still found by their English names.
        EXPECT_EQ(create->accessibleName(), QStringLiteral("Create the report"));
    }
    // Installing English and processing its events must bring back exactly the texts first shown.
    ASSERT_TRUE(translators.install("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), english);
}

} // namespace
