/*
 * Serves a roster held by value to Qt views as a flat two-column table; each name string is built
 * from the stored record only when a view asks for it.
 */
#include "events/RosterNameModel.h"

namespace events {

RosterNameModel::RosterNameModel(std::vector<tagROSTERREC> roster, QObject* parent)
    : QAbstractTableModel(parent), m_roster(std::move(roster))
{
}

int RosterNameModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_roster.size());
}

int RosterNameModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant RosterNameModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)
        return {};
    const tagROSTERREC& r = m_roster[static_cast<std::size_t>(index.row())];
    // checkIndex has already limited the column to below kColumnCount, so any column other than
    // the last-name one gives the first name.
    return QString::fromStdString(index.column() == kLastNameColumn ? r.lastName : r.firstName);
}

} // namespace events
