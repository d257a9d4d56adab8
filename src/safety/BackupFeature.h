#pragma once
// Backups at the station: follows the meet (a copy within seconds of every accepted score,
// draw-order change and event command) and adds "Back Up Now", "Backup Settings..." and "Restore
// from Backup..." to the window's File menu. Wired by the composition root; adds no flow to the
// desks.

#include "data/MeetListener.h"
#include "safety/BackupService.h"
#include "safety/RestoreDialog.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

class QWidget;

namespace safety {

class BackupFeature : public QObject, public MeetListener
{
public:
    // Closes the meet, runs the swap, and opens the meet again; the swap's result.
    using ReopenMeet = safety::ReopenMeet;

    BackupFeature(std::string databasePath, QWidget* window, ReopenMeet reopen);

    void entryAccepted(int eventId) override;
    void drawOrderChanged(int eventId) override;
    void eventCommandDone(int eventId) override;

    // The menu commands.
    void backUpNow();
    void backupSettings();
    void restoreFromBackup();

    BackupService& service() { return m_service; }

private:
    void addMenuCommands();

    BackupService m_service;
    QPointer<QWidget> m_window;
    ReopenMeet m_reopen;
};

} // namespace safety
