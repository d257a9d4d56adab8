#pragma once
// Entries in, meet and results out at the station: adds "Import Entries...", "Export Meet..."
// and "Export Results..." to the window's File menu (before its last entry, "Exit") and runs
// them on the meet file. Wired by the composition root; the desk hears of an import only through
// the hooks given here.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class CVelADOConnection;
class QWidget;

namespace interchange {

class InterchangeFeature : public QObject
{
public:
    struct Hooks
    {
        // Runs before each command: the box being typed in takes its text first.
        std::function<void()> beforeCommand;
        // Something was imported: the lists and the ranking read the meet again.
        std::function<void()> entriesImported;
        // The title of the event open at the station (empty with none): a file naming no event
        // is offered it first.
        std::function<QString()> openEventTitle;
    };

    // The connection must outlive the feature.
    InterchangeFeature(CVelADOConnection& c, QWidget* window, Hooks hooks);

    // The menu commands.
    void importEntries();
    void exportMeet();
    void exportResults();

private:
    void addMenuCommands();
    void beforeCommand() const;

    CVelADOConnection& m_conn;
    QPointer<QWidget> m_window;
    Hooks m_hooks;
};

} // namespace interchange
