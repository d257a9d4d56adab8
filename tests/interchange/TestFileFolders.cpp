// Where the import and export file dialogs open: the data folder at first, then the folder the
// operator chose last for that kind of file; never the process's working folder.
#include "ImportTestSupport.h"
#include "interchange/ImportEntriesDialog.h"
#include "interchange/MeetCommands.h"
#include "interchange/ResultsCsv.h"
#include "platform/prompts/Prompts.h"
#include "support/ModalDialogs.h"
#include "support/TableName.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <cstdlib>
#include <filesystem>

namespace {

// Works the file dialog that `exec()` is about to show.
void whenFileDialog(std::function<void(QFileDialog*)> step, int turns = 200)
{
    // A zero-delay timer runs once the event loop turns, which happens inside the dialog's exec().
    // Until a file dialog is the active modal widget, the check is put off again, up to 200 more
    // turns; after that any modals are closed so the test does not hang. [=] copies step and
    // turns, so each retry keeps its own count.
    QTimer::singleShot(0, [=] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            step(d);
            return;
        }
        if (turns > 0)
            whenFileDialog(step, turns - 1);
        else
            closeModals();
    });
}

QString canonical(const QString& folder)
{
    // canonicalPath resolves links and relative parts so that two spellings of a temporary folder
    // compare equal; Qt returns an empty string for a folder that does not exist.
    return QDir(folder).canonicalPath();
}

struct FolderCase
{
    std::string name;
    std::function<void(CVelADOConnection&)> command;
    // The commands are run with a null parent widget.
    const char* chosen; // what is chosen in the sub folder; empty: the folder itself
};

class FileFolders : public testing::TestWithParam<FolderCase>
{
protected:
    void SetUp() override
    {
        Prompts::setTestMode(true);
        // User settings are kept in a temporary folder, so no folder is remembered at the start
        // and the operator's own settings are untouched.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path()));
        // The data folder is set to a fresh temporary folder; the first dialog is expected to open
        // there.
        setenv("AQUAVOX_DATA_DIR", m_data.path().c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("AQUAVOX_DATA_DIR");
        closeModals();
        Prompts::setTestMode(false);
    }

    TempFolder m_settings;
    TempFolder m_data;
};

TEST_P(FileFolders, OpenInTheDataFolderThenInTheFolderChosenLast)
{
    TempDatabase db;
    makeSmallMeet(db.conn());
    const std::string sub = m_data.path() + "/club";
    std::filesystem::create_directories(sub);
    // An empty choice selects the sub folder itself, as the results export does.
    const std::string chosen =
        std::string(GetParam().chosen).empty() ? sub : sub + "/" + GetParam().chosen;
    // Only the import reads the chosen file, so only it needs the file to exist.
    if (std::string(GetParam().chosen) == "entries.csv")
        writeFile(chosen, "event,routine,last_name\nSolo 13-15,free,Kim\n");

    QString first;
    whenFileDialog([&](QFileDialog* d) {
        first = canonical(d->directory().absolutePath());
        // The handler for the import preview is armed before the accept, because the preview opens
        // only after the file dialog closes.
        d->selectFile(QString::fromStdString(chosen));
        // The import's preview follows the file dialog: closed unread.
        whenModal(QStringLiteral("importEntriesDialog"), [](QWidget* w) { w->close(); });
        // A direct connection makes accept run at once, inside the dialog's own exec().
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
    });
    GetParam().command(db.conn());
    closeModals();
    EXPECT_EQ(first, canonical(QString::fromStdString(m_data.path())));

    QString second;
    // The second run must open where the first choice was made, the sub folder; the dialog is
    // rejected so nothing more happens.
    whenFileDialog([&](QFileDialog* d) {
        second = canonical(d->directory().absolutePath());
        d->reject();
    });
    GetParam().command(db.conn());
    EXPECT_EQ(second, canonical(QString::fromStdString(sub)));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FileFolders,
    testing::Values(
        FolderCase{"ImportEntries",
                   [](CVelADOConnection& c) { interchange::importEntriesCommand(nullptr, c); },
                   "entries.csv"},
        FolderCase{"ExportMeet",
                   [](CVelADOConnection& c) { interchange::exportMeetCommand(nullptr, c); },
                   "meet.json"},
        FolderCase{"ExportResults",
                   [](CVelADOConnection& c) { interchange::exportResultsCommand(nullptr, c); },
                   ""}),
    TableName());

} // namespace
