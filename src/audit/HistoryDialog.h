#pragma once
// "History": the change records of one entry, newest first, in a table a screen reader reads
// cell by cell (a named view over HistoryModel).

#include "audit/AuditRecord.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

class CVelADOConnection;
class QDialogButtonBox;
class QLabel;
class QTableView;
struct tagDRAWREC;

namespace audit {

class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        Time,
        What,
        Old,
        New,
        Source,
        Reason,
        Routine, // "Technical" or "Free": the routine whose row the record is of
        ColumnCount
    };
    // `records` in the order written; the model shows them newest first.
    explicit HistoryModel(std::vector<AuditRecord> records, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Shows the headings and the window's words in the cells again in the language now
    // installed (the recorded values show as stored).
    void retranslate();

private:
    std::vector<AuditRecord> m_records; // newest first
};

class HistoryDialog : public QDialog
{
    Q_OBJECT
public:
    // `entryName` as "First Last".
    HistoryDialog(const QString& entryName, std::vector<AuditRecord> records,
                  QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the window in the language now installed.
    void retranslate();

    QString m_entryName;
    bool m_empty = true;
    QLabel* m_caption = nullptr;
    QTableView* m_table = nullptr;
    HistoryModel* m_model = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

// Reads the records of the entry `row` of the event, of both its routines, and shows them
// modally, each naming its routine. `routine` is the one whose row `row` is.
void showEntryHistory(CVelADOConnection& c, int eventId, int routine, const tagDRAWREC& row,
                      QWidget* parent);

} // namespace audit
