#pragma once
// "Import Entries": the preview of an entries file against the meet (what will be added, with
// each entry's age group, what the meet already has, every refused line with its reason), how
// the file's columns were read, and the "Import" button that writes it in one transaction.
// A file without an event or a routine column (a club's list of swimmers) takes the event and
// routine chosen here. "Import" is enabled only when the file has something to add and no
// refused line.

#include "interchange/EntryImport.h"

#include <QDialog>

class CVelADOConnection;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace interchange {

class ImportPreviewModel;

class ImportEntriesDialog : public QDialog
{
    Q_OBJECT
public:
    // Reads and plans `path` at once; nothing is written before "Import". `openEvent` is the
    // title of the event open in the station, offered first for a file that names no event.
    ImportEntriesDialog(CVelADOConnection& connection, const QString& path,
                        QWidget* parent = nullptr, const QString& openEvent = QString());

    const ImportPlan& plan() const { return m_plan; }
    bool imported() const { return m_imported; }
    QComboBox* eventChoice() const { return m_event; }
    QComboBox* routineChoice() const { return m_routine; }
    QLabel* columnsLine() const { return m_columns; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every fixed text of the dialog in the language now installed.
    void retranslate();
    void readFile();
    void showPlan();
    // The columns line and the summary in the language now installed.
    void showTexts();
    void runImport();

    CVelADOConnection& m_conn;
    QString m_path;
    std::string m_bytes;
    std::string m_loadError;
    EntryLines m_lines;
    ImportPlan m_plan;
    bool m_imported = false;
    QLabel* m_file = nullptr;
    QLabel* m_eventLabel = nullptr;
    QLabel* m_routineLabel = nullptr;
    QComboBox* m_event = nullptr;
    QComboBox* m_routine = nullptr;
    QLabel* m_columns = nullptr;
    ImportPreviewModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_cancel = nullptr;
};

// File > "Import Entries...": asks for a file (in the folder last used, else the data folder),
// previews it, imports on "Import". True when something was written (the caller reloads its
// lists).
bool importEntriesCommand(QWidget* parent, CVelADOConnection& connection,
                          const QString& openEvent = QString());

} // namespace interchange
