#pragma once
// The import preview's rows: each line of the file and what it will do, read by the view only
// for the rows it shows, so a file of tens of thousands of lines previews at once.

#include "interchange/EntryImport.h"

#include <QAbstractTableModel>
#include <vector>

namespace interchange {

class ImportPreviewModel : public QAbstractTableModel
{
public:
    enum Column
    {
        Line,
        Outcome,
        Event,
        Routine,
        Entry,
        Team,
        AgeGroup,
        Detail,
        ColumnCount
    };

    explicit ImportPreviewModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setLines(std::vector<PlanLine> lines);
    // Shows the headings and the outcomes again in the language now installed.
    void retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<PlanLine> m_lines;
};

} // namespace interchange
