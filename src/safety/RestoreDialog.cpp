/*
 * Lets the operator pick one of the meet's backup copies and swap it in for the meet file.
 * RestoreDialog lists the copies and hides each copy's path in its row; chosenPath reads the path
 * back. runRestoreDialog runs the dialog modally and asks for confirmation, showing the scored
 * counts of the copy and of the current file. It then calls restoreFromBackup inside the caller's
 * reopen callback. A copy of another meet is refused on the first try and is put in only after a
 * second explicit Yes.
 */
#include "safety/RestoreDialog.h"

#include "platform/prompts/Prompts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace safety {

namespace {
// fromStdString reads the bytes as UTF-8.
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Translates at run time under the same context as the class's tr(), so texts marked with
// QT_TRANSLATE_NOOP below are found in the dialog's translation entries.
QString words(const char* source)
{
    return QCoreApplication::translate("safety::RestoreDialog", source);
}

// -2: no meet file (or an empty one); -1: a file that cannot be read.
QString scoredCount(int n)
{
    if (n == -2)
        return QCoreApplication::translate("safety::RestoreDialog", "none (there is no meet file)");
    // Any other negative value, such as -1, reads as unknown; 0 and above show as the number
    // itself.
    return n < 0 ? QCoreApplication::translate("safety::RestoreDialog",
                                               "unknown (the file cannot be read)")
                 : QString::number(n);
}

int scoredNow(const std::string& databasePath)
{
    // The error_code overloads keep a missing or inaccessible path from throwing; is_regular_file
    // then yields false, so the result is -2 as for no file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(databasePath, ec) ||
        std::filesystem::file_size(databasePath, ec) == 0)
        return -2;
    // Only a non-empty regular file is counted.
    return scoredEntriesAt(databasePath);
}

// What the swap will change, said before it happens: the copy's time and how many entries were
// scored then and are scored now, so an older copy is not put in by mistake.
QString restoreQuestion(const BackupInfo& copy, int scoredNow)
{
    return QCoreApplication::translate("safety::RestoreDialog",
                                       "Replace the meet with the backup of %1?\n"
                                       "Entries scored in the backup: %2\n"
                                       "Entries scored in the meet now: %3\n"
                                       "The current meet file is saved aside first.")
        .arg(qs(copy.time), scoredCount(copy.scored), scoredCount(scoredNow));
}
} // namespace

// Builds one row per copy, in the order given, and stores the copy's path under Qt::UserRole of
// column 0, where chosenPath reads it back.
RestoreDialog::RestoreDialog(const std::vector<BackupInfo>& copies, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("restoreDialog"));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("backupList"));
    m_list->setAccessibleName(QStringLiteral("Backups"));
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(3);
    for (const BackupInfo& b : copies) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, qs(b.time));
        // A negative count shows as ?, and the scored column does the same.
        item->setText(1, b.events < 0 ? QStringLiteral("?") : QString::number(b.events));
        item->setText(2, b.scored < 0 ? QStringLiteral("?") : QString::number(b.scored));
        item->setData(0, Qt::UserRole, qs(b.path));
    }
    // Preselects the first row, so pressing Restore at once takes the first copy given; with no
    // copies, topLevelItem(0) is null and no row is current.
    m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* buttons = new QDialogButtonBox(this);
    // Added with empty text because retranslate sets the label, so a language change renames it
    // too.
    m_restore = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(QStringLiteral("restoreButton"));
    m_restore->setAccessibleName(QStringLiteral("Restore"));
    buttons->addButton(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    // Must run after m_list, m_restore and m_note exist, since it writes to all three.
    retranslate();
    resize(480, 360);
}

std::string RestoreDialog::chosenPath() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    // An empty result is treated by runRestoreDialog like a cancel.
    return item ? item->data(0, Qt::UserRole).toString().toStdString() : std::string();
}

void RestoreDialog::retranslate()
{
    setWindowTitle(tr("Restore from Backup"));
    m_list->setHeaderLabels({tr("Time"), tr("Events"), tr("Entries scored")});
    // Room for every heading and time in full, whatever the language's words.
    const QAbstractItemView* view = m_list;
    // view is the same widget seen as QAbstractItemView, where sizeHintForColumn is public.
    // Example: frame 1 and columns needing 120, 60 and 110 pixels give a minimum width of 2 + 290
    // = 292.
    int width = 2 * m_list->frameWidth();
    for (int c = 0; c < m_list->columnCount(); ++c)
        width += std::max(m_list->header()->sectionSizeHint(c), view->sizeHintForColumn(c));
    m_list->setMinimumWidth(width);
    m_restore->setText(tr("Restore"));
    m_note->setText(tr("The current meet file is saved aside first; nothing is deleted."));
}

void RestoreDialog::changeEvent(QEvent* event)
{
    // A LanguageChange comes when a translator is installed or removed; the texts and minimum
    // width are rebuilt, then the event still goes on to QDialog.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool runRestoreDialog(QWidget* parent, const std::vector<BackupInfo>& copies,
                      const std::string& databasePath, const std::string& folder,
                      const ReopenMeet& reopen)
{
    RestoreDialog dialog(copies, parent);
    // Cancel, closing the window, or Restore with no row current all end here without a message.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().empty())
        return false;
    const std::string chosen = dialog.chosenPath();
    // The path is looked up again in copies to get the counts for the question.
    const auto copy = std::find_if(copies.begin(), copies.end(),
                                   [&](const BackupInfo& b) { return b.path == chosen; });
    // The question is asked only when the copy was found, and only a Yes goes on.
    if (copy == copies.end() ||
        Prompts::question(parent, restoreQuestion(*copy, scoredNow(databasePath)), Prompts::No) !=
            Prompts::Yes)
        return false;
    std::string savedAside;
    std::string error;
    bool otherMeet = false;
    // The swap runs inside reopen; restoreFromBackup fills savedAside and error, and with the
    // false flag it may set otherMeet, which is read as the copy being of another meet.
    bool ok = reopen([&] {
        return restoreFromBackup(chosen, databasePath, folder, savedAside, error, false,
                                 &otherMeet);
    });
    // Another meet's copy goes in only when the operator says so, knowing it.
    if (!ok && otherMeet &&
        Prompts::question(parent,
                          words(QT_TRANSLATE_NOOP("safety::RestoreDialog",
                                                  "The backup %1 is a copy of another meet, not "
                                                  "of the meet in %2. Put it in place all the "
                                                  "same? The current meet file is saved aside "
                                                  "first."))
                              .arg(qs(chosen), qs(databasePath)),
                          Prompts::No) == Prompts::Yes) {
        // Cleared so a text from the refused first try is not shown if the second try fails
        // without one.
        error.clear();
        ok = reopen([&] {
            return restoreFromBackup(chosen, databasePath, folder, savedAside, error, true);
        });
    } else if (otherMeet) {
        return false;
    }
    if (!ok) {
        // Refused before the swap (scoring open): the station has said why.
        if (!error.empty())
            Prompts::message(
                parent,
                words(QT_TRANSLATE_NOOP("safety::RestoreDialog", "The backup was not restored: %1"))
                    .arg(qs(error)),
                Prompts::Critical);
        return false;
    }
    // savedAside, filled by the swap, tells the operator where the replaced file went.
    Prompts::message(parent,
                     words(QT_TRANSLATE_NOOP("safety::RestoreDialog",
                                             "The meet was restored from %1. The file it "
                                             "replaced is kept as %2"))
                         .arg(qs(chosen), qs(savedAside)),
                     Prompts::Information);
    return true;
}

} // namespace safety
