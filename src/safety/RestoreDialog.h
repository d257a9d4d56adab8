#pragma once
// "Restore from Backup": the list of the meet's copies (time, events, entries scored) and the
// swap of the chosen one. Used by File > Restore from Backup... and by a start that refused a
// damaged meet file.

#include "safety/BackupService.h"

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace safety {

// The list of copies (newest first) to choose one from.
class RestoreDialog : public QDialog
{
    Q_OBJECT
public:
    RestoreDialog(const std::vector<BackupInfo>& copies, QWidget* parent = nullptr);

    // The path of the copy chosen; empty when none is.
    std::string chosenPath() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text in the language now installed.
    void retranslate();

    QTreeWidget* m_list = nullptr;
    QLabel* m_note = nullptr;
    QPushButton* m_restore = nullptr;
};

// Runs `swap` with the meet file closed, then opens the meet again; the swap's result (false
// also when it was refused before the swap, the refusal said by the caller).
using ReopenMeet = std::function<bool(const std::function<bool()>& swap)>;

// Shows `copies` (newest first, at least one); on "Restore" the chosen copy is checked, the
// current file saved aside into `folder` and the copy put in place at `databasePath`, inside
// `reopen`. The outcome is said in a message box. True when a copy was put in place.
bool runRestoreDialog(QWidget* parent, const std::vector<BackupInfo>& copies,
                      const std::string& databasePath, const std::string& folder,
                      const ReopenMeet& reopen);

} // namespace safety
