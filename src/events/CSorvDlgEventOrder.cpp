/*
 * Shows the start order of one event and routine, with a row of entry buttons, an entry context
 * menu and two window shortcuts; each of them only emits entryCommand(id). reload reads every row
 * and the team names into EventOrderModel. refreshRows, rowInserted and rowRemoved then patch
 * single rows in place while followsInPlace holds; otherwise they return kReloadNeeded and change
 * nothing. Each patch keeps the unscored counts in step by taking out the old row's share and
 * adding the new one's, then selects the entry being scored. Menu actions start disabled, and
 * updateCommandStates sets them from the stored state just before the menu pops up.
 */
#include "events/CSorvDlgEventOrder.h"

#include "controls/CKtGridListCtrl.h"
#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "events/EntryCommandIds.h"
#include "events/EventOrderModel.h"
#include "events/TranslatedWidgets.h"
#include "i18n/TranslatedText.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// Enter on a focused button presses it, as Space does.
class EnterPressesButton : public QObject
{
public:
    using QObject::QObject;
    // Installed only on the push buttons of buildButtons, so the cast of `watched` holds.
    // Returning true consumes the Enter key, so it reaches neither the button nor its parent.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // click() emits clicked, so the same entryCommand lambda runs as for a mouse press.
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

} // namespace

using events::EventOrderModel;

CSorvDlgEventOrder::CSorvDlgEventOrder(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("eventOrderPage"));
    setAccessibleName(QStringLiteral("Event Order"));
    m_model = new EventOrderModel(this);
    // Starts empty for the technical routine, the same as m_routine's default, so the list has
    // headings before fitColumns measures them.
    m_model->clear(kTechRoutine);
    m_list = new CKtGridListCtrl(this);
    m_list->setObjectName(QStringLiteral("drawList"));
    m_list->setAccessibleName(QStringLiteral("Draw order"));
    m_list->setExtendedStyle(CKtGridListCtrl::kWholeRow);
    m_list->setModel(m_model);
    m_list->setColumnHidden(EventOrderModel::kHiddenColumn, true);
    fitColumns();
    // The headings change with the routine and the language.
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, [this] { fitColumns(); });
    // The last visible column takes whatever width the fixed widths leave over.
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);

    buildEntryMenu();
    buildButtons(layout);
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The actions are created disabled, and the selection or scoring state may have changed
        // since the menu last opened, so their states are set again on every opening.
        updateCommandStates();
        // `at` is in viewport coordinates, so it is mapped through the viewport rather than the
        // list.
        m_entryMenu->popup(m_list->viewport()->mapToGlobal(at));
    });
    // Ctrl+A adds an entry from anywhere in the window while the page takes input.
    auto* add = new QAction(QStringLiteral("Add"), this);
    add->setObjectName(QStringLiteral("addShortcut"));
    add->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    add->setShortcutContext(Qt::WindowShortcut);
    addAction(add);
    // This action is never disabled, so the command arrives even with no event open (m_eventId
    // -1); only the menu copy of Add is gated.
    connect(add, &QAction::triggered, this, [this] { emit entryCommand(cmd::kAddSwimmer); });
    // Ctrl+B does "Back To Next" from anywhere in the window: an open scoring is closed without
    // storing, and the consoles hear it in either state.
    auto* back = new QAction(QStringLiteral("Back To Next"), this);
    back->setObjectName(QStringLiteral("backToNextShortcut"));
    back->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    back->setShortcutContext(Qt::WindowShortcut);
    addAction(back);
    connect(back, &QAction::triggered, this, [this] { emit entryCommand(cmd::kBackToNext); });
}

void CSorvDlgEventOrder::fitColumns()
{
    // Fixed widths: measuring a thousand rows on every reload would cost more than the reload.
    // A heading wider than its column (another language) widens it; the rows are not measured.
    const std::pair<int, int> widths[] = {
        {EventOrderModel::kDrawNumberColumn, 50}, {EventOrderModel::kFirstNameColumn, 110},
        {EventOrderModel::kLastNameColumn, 110},  {EventOrderModel::kAffiliationColumn, 150},
        {EventOrderModel::kAgeGroupColumn, 90},   {EventOrderModel::kPanel1Column, 100},
        {EventOrderModel::kPanel2Column, 120},    {EventOrderModel::kPenaltiesColumn, 70}};
    const QHeaderView* header = m_list->horizontalHeader();
    for (const auto& [column, width] : widths)
        m_list->setColumnWidth(column, std::max(width, header->sectionSizeHint(column)));
}

void CSorvDlgEventOrder::buildButtons(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    // One filter object, owned by the page, serves every button.
    auto* enter = new EnterPressesButton(this);
    const struct
    {
        int id;
        const char* text;
        const char* object;
        const char* name;
    } buttons[] = {{cmd::kAddSwimmer, QT_TR_NOOP("Add"), "addButton", "Add"},
                   {cmd::kInsertSwimmer, QT_TR_NOOP("Insert"), "insertButton", "Insert"},
                   {cmd::kRemoveSwimmer, QT_TR_NOOP("Delete"), "deleteButton", "Delete"},
                   {cmd::kMoveUp, QT_TR_NOOP("Up"), "upButton", "Move up"},
                   {cmd::kMoveDown, QT_TR_NOOP("Dn"), "downButton", "Move down"},
                   {cmd::kDrawStartOrder, QT_TR_NOOP("Draw Start Order..."), "drawStartOrderButton",
                    "Draw start order"}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(this);
        events::setSourceText(button, staticMetaObject.className(), b.text);
        button->setObjectName(QString::fromLatin1(b.object));
        button->setAccessibleName(QString::fromLatin1(b.name));
        // With autoDefault off, the button ignores Enter by itself and never becomes a dialog's
        // default button, so Enter reaches it only through the filter.
        button->setAutoDefault(false);
        button->installEventFilter(enter);
        // Copied into a local because `b` refers to an array that ends with this function, while
        // the lambda lives on.
        const int id = b.id;
        connect(button, &QPushButton::clicked, this, [this, id] { emit entryCommand(id); });
        row->addWidget(button);
        // One button for each id. A repeated id would leave only the last button findable through
        // button().
        m_buttons[id] = button;
    }
    row->addStretch(1);
    layout->addLayout(row);
}

QPushButton* CSorvDlgEventOrder::button(int id) const
{
    const auto it = m_buttons.find(id);
    return it == m_buttons.end() ? nullptr : it->second;
}

int CSorvDlgEventOrder::selectedIndex() const
{
    return m_list->focusRow();
}

void CSorvDlgEventOrder::selectIndex(int index)
{
    m_list->selectCell(index);
}

void CSorvDlgEventOrder::setEventRules(int figuresPct, int eventType)
{
    m_figuresPct = figuresPct;
    m_eventType = eventType;
}

void CSorvDlgEventOrder::updateCommandStates()
{
    const bool open = m_eventId >= 0;
    // A row command needs both an open event and a selected row; selectedIndex -1 means no row.
    const bool row = open && selectedIndex() >= 0;
    for (const auto& [id, action] : m_commands) {
        bool on = false;
        // For example, with an event open, a row selected, scoring open and figures percent 0,
        // Make Current and Figures stay disabled and every other command is enabled. Add and Back
        // To Next need no row.
        if (id == cmd::kAddSwimmer || id == cmd::kBackToNext)
            on = open;
        else if (id == cmd::kMakeCurrent)
            on = row && !m_scoringOpen;
        else if (id == cmd::kEditFiguresScore)
            on = row && m_figuresPct != 0;
        else if (id == cmd::kEditTeamBonus)
            on = row && m_eventType == kTeam;
        else
            on = row;
        action->setEnabled(on);
    }
}

QAction* CSorvDlgEventOrder::addCommand(QMenu* menu, int id, const char* text)
{
    QAction* a = menu->addAction(QString());
    i18n::setTranslatedText(a, staticMetaObject.className(), text);
    // The object name is built from the id, so tests and lookups can find the action by name;
    // setData carries the id for anyone reading the action.
    a->setObjectName(QStringLiteral("cmd%1").arg(id));
    a->setData(id);
    // Enabled by updateCommandStates when the menu opens.
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, [this, id] { emit entryCommand(id); });
    // A repeated id keeps both actions in the menu, but command() and updateCommandStates see only
    // the last one.
    m_commands[id] = a;
    return a;
}

void CSorvDlgEventOrder::buildEntryMenu()
{
    m_entryMenu = new QMenu(this);
    m_entryMenu->setObjectName(QStringLiteral("entryMenu"));
    m_entryMenu->setAccessibleName(QStringLiteral("Entry commands"));
    addCommand(m_entryMenu, cmd::kAddSwimmer, QT_TR_NOOP("&Add Swimmer"));
    addCommand(m_entryMenu, cmd::kInsertSwimmer, QT_TR_NOOP("&Insert Swimmer"));
    addCommand(m_entryMenu, cmd::kRemoveSwimmer, QT_TR_NOOP("&Remove Swimmer"));
    addCommand(m_entryMenu, cmd::kMoveUp, QT_TR_NOOP("Move &Up"));
    addCommand(m_entryMenu, cmd::kMoveDown, QT_TR_NOOP("Move &Down"));
    addCommand(m_entryMenu, cmd::kBackToNext, QT_TR_NOOP("&Back To Next"));
    addCommand(m_entryMenu, cmd::kMakeCurrent, QT_TR_NOOP("&Make Current"));
    // The submenu's own action is not in m_commands, so updateCommandStates never disables it;
    // only its items follow the rules.
    QMenu* edit = m_entryMenu->addMenu(QString());
    i18n::setTranslatedText(edit->menuAction(), staticMetaObject.className(),
                            QT_TR_NOOP("Edit &Score"));
    edit->setObjectName(QStringLiteral("editScoreMenu"));
    edit->setAccessibleName(QStringLiteral("Edit Score"));
    addCommand(edit, cmd::kEditTechnicalScore, QT_TR_NOOP("&Technical Score"));
    addCommand(edit, cmd::kEditArtisticScore, QT_TR_NOOP("&Artistic Score"));
    addCommand(edit, cmd::kEditPenalties, QT_TR_NOOP("&Penalties"));
    addCommand(edit, cmd::kEditFiguresScore, QT_TR_NOOP("&Figures"));
    addCommand(edit, cmd::kEditTeamBonus, QT_TR_NOOP("Team &Bonus"));
    addCommand(m_entryMenu, cmd::kEditAgeGroup, QT_TR_NOOP("Edit A&ge Group"));
    addCommand(m_entryMenu, cmd::kEditDrawOrder, QT_TR_NOOP("Edit Dra&w Order"));
    addCommand(m_entryMenu, cmd::kEditNames, QT_TR_NOOP("Edit &Names"));
    addCommand(m_entryMenu, cmd::kShowHistory, QT_TR_NOOP("&History..."));
}

QAction* CSorvDlgEventOrder::command(int id) const
{
    const auto it = m_commands.find(id);
    return it == m_commands.end() ? nullptr : it->second;
}

void CSorvDlgEventOrder::changeEvent(QEvent* event)
{
    // The widgets and actions were given their English source text, so each one is translated
    // again from that text, and the model renews its headings.
    if (event->type() == QEvent::LanguageChange) {
        events::retranslateWidgets(this);
        i18n::retranslateActions(this);
        m_model->retranslate();
    }
    QWidget::changeEvent(event);
}

int CSorvDlgEventOrder::reload(CVelADOConnection& connection, int eventId, int routine)
{
    m_eventId = eventId;
    m_routine = routine;
    // The unreadable list and both counts are reset before any read, so every path out of reload
    // leaves them matching what the list shows.
    m_unreadable.clear();
    m_unscored[0] = m_unscored[1] = 0;
    if (eventId < 0) {
        m_model->clear(routine);
        return -1;
    }
    std::vector<tagDRAWREC> rows =
        data::readDrawOrders(connection, eventId, routine, &m_unreadable);
    // Rebuilds the counts from the rows as read. For example, technical scores 0, 5.2 and 0 give
    // m_unscored[0] = 2.
    for (const tagDRAWREC& r : rows)
        countUnscored(r, +1);
    const int current = m_model->load(std::move(rows), readTeams(connection), routine);
    m_list->selectCell(current);
    // The model's current index is turned into a DRAW_ORDER for the caller.
    return current < 0 ? -1 : entries()[static_cast<size_t>(current)].drawOrder;
}

const std::vector<tagDRAWREC>& CSorvDlgEventOrder::entries() const
{
    return m_model->entries();
}

int CSorvDlgEventOrder::refreshRows(CVelADOConnection& connection, int eventId, int routine,
                                    const std::vector<int>& drawOrders)
{
    if (!followsInPlace(eventId, routine))
        return kReloadNeeded;
    const std::vector<tagDRAWREC>& shown = entries();
    const EventOrderModel::Teams& teams = m_model->teams();
    std::vector<int> orders = drawOrders;
    // The rows shown as being scored are read again as well, since their look depends on the
    // scoring state as well as on the data.
    for (int index : m_model->currentRows())
        orders.push_back(shown[static_cast<size_t>(index)].drawOrder);
    // No current entry (0 or -1) is no row to redraw, not a list out of step.
    orders.erase(std::remove_if(orders.begin(), orders.end(), [](int order) { return order < 1; }),
                 orders.end());
    std::sort(orders.begin(), orders.end());
    // For example, drawOrders {3, 1, 3} plus a current row at index 4 become {1, 3, 5}, so each
    // row is read once.
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    // Read them all before changing anything, so a failed read leaves the list whole.
    std::vector<std::pair<size_t, tagDRAWREC>> rows;
    for (int order : orders) {
        // The list is gapless by DRAW_ORDER: the row of order k sits at index k - 1.
        const auto index = static_cast<size_t>(order - 1);
        // A row out of place means the list no longer matches the event, and the whole list must
        // be read again.
        if (index >= shown.size() || shown[index].drawOrder != order)
            return kReloadNeeded;
        std::optional<tagDRAWREC> row = data::readDrawOrderRow(connection, eventId, routine, order);
        if (!row)
            return kReloadNeeded;
        if (row->affilId != 0 && teams.count(row->affilId) == 0)
            return kReloadNeeded; // a team this list has not read yet
        rows.emplace_back(index, std::move(*row));
    }
    // Applied only after every read has succeeded. The old row's share of the counts goes out
    // before the new row replaces it in the model.
    for (auto& [index, row] : rows) {
        countUnscored(shown[index], -1);
        countUnscored(row, +1);
        m_model->updateRow(static_cast<int>(index), std::move(row));
    }
    return selectCurrent();
}

void CSorvDlgEventOrder::countUnscored(const tagDRAWREC& row, int sign)
{
    // A score of exactly 0.0 counts as unscored. A sign of -1 takes back what +1 added for the
    // same row.
    m_unscored[0] += row.technical == 0.0 ? sign : 0;
    m_unscored[1] += row.artistic == 0.0 ? sign : 0;
}

bool CSorvDlgEventOrder::followsInPlace(int eventId, int routine) const
{
    // A list with unreadable rows is read whole each time, so what it names stays current.
    return eventId >= 0 && eventId == m_eventId && routine == m_routine && m_unreadable.empty();
}

events::EventOrderModel::Teams CSorvDlgEventOrder::readTeams(CVelADOConnection& connection)
{
    EventOrderModel::Teams teams;
    for (const tagAFFILREC& a : data::readAffiliations(connection))
        teams.emplace(a.affilId, QString::fromStdString(a.name));
    return teams;
}

int CSorvDlgEventOrder::selectCurrent()
{
    const int current = m_model->currentIndex();
    // Keeps the selection on the entry being scored after rows move or change.
    m_list->selectCell(current);
    return current < 0 ? -1 : entries()[static_cast<size_t>(current)].drawOrder;
}

int CSorvDlgEventOrder::rowInserted(CVelADOConnection& connection, int eventId, int routine,
                                    int drawOrder)
{
    const auto index = static_cast<size_t>(drawOrder - 1);
    // index may equal the row count, which appends after the last row. For example, with 4 rows a
    // drawOrder of 5 appends, while 6 needs a reload.
    if (!followsInPlace(eventId, routine) || drawOrder < 1 || index > entries().size())
        return kReloadNeeded;
    std::optional<tagDRAWREC> row = data::readDrawOrderRow(connection, eventId, routine, drawOrder);
    if (!row)
        return kReloadNeeded;
    // A new entry may bring a new team with it.
    if (row->affilId != 0 && m_model->teams().count(row->affilId) == 0)
        m_model->setTeams(readTeams(connection));
    countUnscored(*row, +1);
    m_model->insertEntry(static_cast<int>(index), std::move(*row));
    return selectCurrent();
}

int CSorvDlgEventOrder::rowRemoved(int eventId, int routine, int drawOrder)
{
    const auto index = static_cast<size_t>(drawOrder - 1);
    // The row must exist and carry the expected DRAW_ORDER, otherwise the list is out of step.
    if (!followsInPlace(eventId, routine) || drawOrder < 1 || index >= entries().size() ||
        entries()[index].drawOrder != drawOrder)
        return kReloadNeeded;
    // Counted out while the row is still in the model; after removeEntry it is gone.
    countUnscored(entries()[index], -1);
    m_model->removeEntry(static_cast<int>(index));
    return selectCurrent();
}

void CSorvDlgEventOrder::setScoringOpen(bool open)
{
    // Kept here for the Make Current rule in updateCommandStates. The model uses it for the
    // current row's look.
    m_scoringOpen = open;
    m_model->setScoringOpen(open);
}
