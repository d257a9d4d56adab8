#pragma once
// "Import Entries": the preview of an entries file against the meet (what will be added, what
// the meet already has, every refused line with its reason) and the "Import" button that
// writes it in one transaction. "Import" is enabled only when the file has something to add
// and no refused line.

#include "interchange/EntryImport.h"

#include <QDialog>

class CVelADOConnection;
class QLabel;
class QPushButton;
class QTableWidget;

namespace interchange {

class ImportEntriesDialog : public QDialog
{
    Q_OBJECT
public:
    // Reads and plans `path` at once; nothing is written before "Import".
    ImportEntriesDialog(CVelADOConnection& connection, const QString& path,
                        QWidget* parent = nullptr);

    const ImportPlan& plan() const { return m_plan; }
    bool imported() const { return m_imported; }

private:
    void showPlan();
    void runImport();

    CVelADOConnection& m_conn;
    EntryLines m_lines;
    ImportPlan m_plan;
    bool m_imported = false;
    QTableWidget* m_table = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_import = nullptr;
};

// File > "Import Entries...": asks for a file, previews it, imports on "Import". True when
// something was written (the caller reloads its lists).
bool importEntriesCommand(QWidget* parent, CVelADOConnection& connection);

} // namespace interchange
