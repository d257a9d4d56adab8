#include "interchange/ImportPreviewModel.h"

namespace interchange {

void ImportPreviewModel::setLines(std::vector<PlanLine> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const PlanLine& l = m_lines[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case Line:
        return QString::number(l.line);
    case Outcome:
        return QString::fromStdString(outcomeText(l.outcome));
    case Event:
        return QString::fromStdString(l.event);
    case Routine:
        return QString::fromStdString(l.routine);
    case Entry:
        return QString::fromStdString(l.entry);
    case Team:
        return QString::fromStdString(l.team);
    case AgeGroup:
        return QString::fromStdString(l.ageGroup);
    case Detail:
        return QString::fromStdString(l.detail);
    default:
        return {};
    }
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const kHeaders[ColumnCount] = {"Line",  "Outcome", "Event",     "Routine",
                                                      "Entry", "Team",    "Age Group", "Detail"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(kHeaders[section])
                                                 : QVariant();
}

} // namespace interchange
