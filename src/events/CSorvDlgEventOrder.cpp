#include "events/CSorvDlgEventOrder.h"

#include "controls/CKtGridListCtrl.h"
#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "events/EntryCommandIds.h"
#include "events/EventOrderModel.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

using events::EventOrderModel;

CSorvDlgEventOrder::CSorvDlgEventOrder(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("eventOrderPage"));
    setAccessibleName(QStringLiteral("Event Order"));
    m_model = new EventOrderModel(this);
    m_model->clear(kTechRoutine);
    m_list = new CKtGridListCtrl(this);
    m_list->setObjectName(QStringLiteral("drawList"));
    m_list->setAccessibleName(QStringLiteral("Draw order"));
    m_list->setExtendedStyle(CKtGridListCtrl::kWholeRow);
    m_list->setModel(m_model);
    m_list->setColumnHidden(EventOrderModel::kHiddenColumn, true);
    // Fixed widths: measuring a thousand rows on every reload would cost more than the reload.
    const std::pair<int, int> widths[] = {
        {EventOrderModel::kDrawNumberColumn, 50}, {EventOrderModel::kFirstNameColumn, 110},
        {EventOrderModel::kLastNameColumn, 110},  {EventOrderModel::kAffiliationColumn, 150},
        {EventOrderModel::kAgeGroupColumn, 90},   {EventOrderModel::kPanel1Column, 100},
        {EventOrderModel::kPanel2Column, 120},    {EventOrderModel::kPenaltiesColumn, 70}};
    for (const auto& [column, width] : widths)
        m_list->setColumnWidth(column, width);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);

    buildEntryMenu();
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_entryMenu->popup(m_list->viewport()->mapToGlobal(at)); });
}

QAction* CSorvDlgEventOrder::addCommand(QMenu* menu, int id, const QString& text)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QStringLiteral("cmd%1").arg(id));
    a->setData(id);
    // Shown but not yet choosable: adding, moving and editing entries are not built.
    a->setEnabled(false);
    m_commands[id] = a;
    return a;
}

void CSorvDlgEventOrder::buildEntryMenu()
{
    m_entryMenu = new QMenu(this);
    m_entryMenu->setObjectName(QStringLiteral("entryMenu"));
    m_entryMenu->setAccessibleName(QStringLiteral("Entry commands"));
    addCommand(m_entryMenu, cmd::kAddSwimmer, QStringLiteral("Add Swimmer"));
    addCommand(m_entryMenu, cmd::kInsertSwimmer, QStringLiteral("Insert Swimmer"));
    addCommand(m_entryMenu, cmd::kRemoveSwimmer, QStringLiteral("Remove Swimmer"));
    addCommand(m_entryMenu, cmd::kMoveUp, QStringLiteral("Move Up"));
    addCommand(m_entryMenu, cmd::kMoveDown, QStringLiteral("Move Down"));
    addCommand(m_entryMenu, cmd::kBackToNext, QStringLiteral("Back To Next"));
    addCommand(m_entryMenu, cmd::kMakeCurrent, QStringLiteral("Make Current"));
    QMenu* edit = m_entryMenu->addMenu(QStringLiteral("Edit Score"));
    edit->setObjectName(QStringLiteral("editScoreMenu"));
    addCommand(edit, cmd::kEditTechnicalScore, QStringLiteral("Technical Score"));
    addCommand(edit, cmd::kEditArtisticScore, QStringLiteral("Artistic Score"));
    addCommand(edit, cmd::kEditPenalties, QStringLiteral("Penalties"));
    addCommand(edit, cmd::kEditFiguresScore, QStringLiteral("Figures"));
    addCommand(edit, cmd::kEditTeamBonus, QStringLiteral("Team Bonus"));
    addCommand(m_entryMenu, cmd::kEditAgeGroup, QStringLiteral("Edit Age Group"));
    addCommand(m_entryMenu, cmd::kEditDrawOrder, QStringLiteral("Edit Draw Order"));
    addCommand(m_entryMenu, cmd::kEditNames, QStringLiteral("Edit Names"));
}

QAction* CSorvDlgEventOrder::command(int id) const
{
    const auto it = m_commands.find(id);
    return it == m_commands.end() ? nullptr : it->second;
}

int CSorvDlgEventOrder::reload(CVelADOConnection& connection, int eventId, int routine)
{
    m_eventId = eventId;
    m_routine = routine;
    if (eventId < 0) {
        m_entries.clear();
        m_model->clear(routine);
        return -1;
    }
    m_entries = data::readDrawOrders(connection, eventId, routine);
    const int current = m_model->load(m_entries, data::readAffiliations(connection), routine);
    m_list->selectCell(current);
    return current < 0 ? -1 : m_entries[static_cast<size_t>(current)].drawOrder;
}

void CSorvDlgEventOrder::setScoringOpen(bool open)
{
    m_model->setScoringOpen(open);
}
