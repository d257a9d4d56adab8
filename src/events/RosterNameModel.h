#pragma once
// The swimmers an entry dialog offers, as a list model: one row per roster row in table order,
// the last name in column 0 and the first name in column 1. Texts are made when a row is drawn
// or searched, so a roster of any size opens the dialog at once; both name boxes show the same
// model, each its own column.

#include "data/Records.h"

#include <QAbstractTableModel>
#include <vector>

namespace events {

class RosterNameModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        kLastNameColumn,
        kFirstNameColumn,
        kColumnCount
    };

    explicit RosterNameModel(std::vector<tagROSTERREC> roster, QObject* parent = nullptr);

    const std::vector<tagROSTERREC>& roster() const { return m_roster; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<tagROSTERREC> m_roster;
};

} // namespace events
