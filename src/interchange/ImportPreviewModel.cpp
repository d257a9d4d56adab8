/*
 * Serves a plan's lines to the preview table. setLines swaps in the whole list, and data builds
 * each cell's text only when the view asks for it. The Outcome and Routine cells and the headings
 * are translated at that moment, so retranslate only has to signal that everything changed for the
 * view to ask again.
 */
#include "interchange/ImportPreviewModel.h"

#include "interchange/Wording.h"

#include <QCoreApplication>

namespace interchange {

void ImportPreviewModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // An empty list is skipped, since index(rowCount() - 1, ...) would then point at row -1.
    if (!m_lines.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void ImportPreviewModel::setLines(std::vector<PlanLine> lines)
{
    // A reset rather than row inserts makes the view drop every cached row at once.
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
    // Only display and accessible text are answered, and both roles get the same string.
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const PlanLine& l = m_lines[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case Line:
        return QString::number(l.line);
    case Outcome:
        // Outcome and Routine hold English words that are translated in kWordingContext here. The
        // other cells are meet data and are shown as they are.
        return QCoreApplication::translate(kWordingContext, outcomeText(l.outcome).c_str());
    case Event:
        return QString::fromStdString(l.event);
    case Routine:
        return QCoreApplication::translate(kWordingContext, l.routine.c_str());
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
    // QT_TRANSLATE_NOOP only marks the English headings for extraction. Translation happens on
    // each call below, in the language installed at that moment.
    static const char* const kHeaders[ColumnCount] = {
        QT_TRANSLATE_NOOP("ImportPreviewModel", "Line"),
        QT_TRANSLATE_NOOP("ImportPreviewModel", "Outcome"),
        QT_TRANSLATE_NOOP("ImportPreviewModel", "Event"),
        QT_TRANSLATE_NOOP("ImportPreviewModel", "Routine"),
        QT_TRANSLATE_NOOP("ImportPreviewModel", "Entry"),
        QT_TRANSLATE_NOOP("ImportPreviewModel", "Team"),
        QT_TRANSLATE_NOOP("ImportPreviewModel", "Age Group"),
        QT_TRANSLATE_NOOP("ImportPreviewModel", "Detail")};
    return section >= 0 && section < ColumnCount
               ? QCoreApplication::translate("ImportPreviewModel", kHeaders[section])
               : QVariant();
}

} // namespace interchange
