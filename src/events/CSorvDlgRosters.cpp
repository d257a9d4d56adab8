/*
 * Lets the user pick an affiliation, lists its swimmers, and edits the last name, first name and
 * event type of the swimmer clicked, with Save, Delete Swimmer and New Swimmer buttons. The shared
 * state is m_teams (the affiliations in combo order), m_affilId (the chosen team, -1 for none),
 * m_rows (the roster in list order) and m_swimmerId (the swimmer being edited, -1 for none). Each
 * database change goes through an events:: call that returns an empty message on success. On
 * success the roster is read again and rostersChanged is emitted; on failure the message is shown
 * and the fields stay as typed. The constructor leaves the affiliation combo empty, and
 * reloadAffiliations fills it.
 */
#include "events/CSorvDlgRosters.h"

#include "controls/CKtGridListCtrl.h"
#include "controls/CaptionedComboBox.h"
#include "controls/GridTableModel.h"
#include "data/AffiliationTable.h"
#include "data/RosterTable.h"
#include "events/EventWords.h"
#include "events/TeamRules.h"
#include "events/TranslatedWidgets.h"
#include "platform/prompts/Prompts.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CSorvDlgRosters::CSorvDlgRosters(CVelADOConnection& connection, QWidget* parent)
    : QWidget(parent), m_conn(connection)
{
    setObjectName(QStringLiteral("rostersPage"));
    setAccessibleName(QStringLiteral("Rosters"));
    // Sets both names and returns the widget, so each one is created, named and stored in one
    // line.
    auto named = [this](auto* w, const char* object, const char* name) {
        w->setObjectName(QString::fromLatin1(object));
        w->setAccessibleName(QString::fromLatin1(name));
        return w;
    };
    m_affiliation = named(new QComboBox(this), "rosterAffiliation", "Affiliation");
    controls::nameByCaption(m_affiliation, m_affiliation->accessibleName());
    m_model = new controls::GridTableModel(this);
    // Headings only. Rows come from loadRoster once a team is chosen.
    m_model->setContents(headers(), {});
    m_list = named(new CKtGridListCtrl(this), "rosterList", "Rosters");
    m_list->setExtendedStyle(CKtGridListCtrl::kWholeRow);
    m_list->setModel(m_model);
    for (int column : {0, 1})
        m_list->setColumnWidth(column, 160);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_last = named(new QLineEdit(this), "rosterLastName", "Last Name");
    m_first = named(new QLineEdit(this), "rosterFirstName", "First Name");
    m_eventType = named(new QComboBox(this), "rosterEventType", "Event Type");
    controls::nameByCaption(m_eventType, m_eventType->accessibleName());
    // Items are added in type order, so a combo index equals an event type value; rowClicked and
    // save rely on that.
    for (int type = 0; type < kEventTypeCount; ++type)
        m_eventType->addItem(events::eventTypeName(type));

    // Two fields a line, so the page fits the room a small screen leaves below the score area.
    auto* fields = new QGridLayout;
    const struct
    {
        const char* caption;
        QWidget* field;
    } pairs[] = {{QT_TR_NOOP("Affiliation:"), m_affiliation},
                 {QT_TR_NOOP("Event Type:"), m_eventType},
                 {QT_TR_NOOP("Last Name:"), m_last},
                 {QT_TR_NOOP("First Name:"), m_first}};
    for (int i = 0; i < 4; ++i) {
        QLabel* caption = events::sourceLabel(staticMetaObject.className(), pairs[i].caption, this);
        caption->setBuddy(pairs[i].field);
        // Places the pairs two to a line: i = 0 goes to row 0, columns 0 and 1; i = 1 to row 0,
        // columns 2 and 3; i = 2 to row 1, columns 0 and 1; i = 3 to row 1, columns 2 and 3.
        fields->addWidget(caption, i / 2, 2 * (i % 2));
        fields->addWidget(pairs[i].field, i / 2, 2 * (i % 2) + 1);
    }
    // Only the field columns stretch, so the captions keep their natural width.
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    auto button = [&](const char* text, const char* object) {
        auto* b = named(new QPushButton(this), object, text);
        // The shown text is translated from the source text, while the accessible name set by
        // `named` stays English.
        events::setSourceText(b, staticMetaObject.className(), text);
        b->setAutoDefault(false);
        return b;
    };
    m_save = button(QT_TR_NOOP("Save"), "saveSwimmer");
    m_delete = button(QT_TR_NOOP("Delete Swimmer"), "deleteSwimmer");
    m_new = button(QT_TR_NOOP("New Swimmer"), "newSwimmer");
    m_undo = button(QT_TR_NOOP("Undo"), "undoSwimmer");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_save, m_delete, m_new, m_undo})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_affiliation, qOverload<int>(&QComboBox::activated), this,
            &CSorvDlgRosters::chooseAffiliation);
    connect(m_list, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& at) { rowClicked(at.row()); });
    connect(m_save, &QPushButton::clicked, this, &CSorvDlgRosters::save);
    connect(m_delete, &QPushButton::clicked, this, &CSorvDlgRosters::deleteSwimmer);
    connect(m_new, &QPushButton::clicked, this, &CSorvDlgRosters::newSwimmer);
    // "Undo" and a change of the event type do nothing by themselves.
    setEditing(false);
    // setEditing(false) never touches New, so New is turned off separately until a team is chosen.
    m_new->setEnabled(false);
}

QStringList CSorvDlgRosters::headers()
{
    // tr runs at each call, so changeEvent calls this again for the new language.
    return {tr("Last Name"), tr("First Name"), tr("Affil"), tr("Event")};
}

void CSorvDlgRosters::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_model->setHeaderTexts(headers());
        for (int type = 0; type < kEventTypeCount; ++type)
            m_eventType->setItemText(type, events::eventTypeName(type));
        // The list's event column, in place: its rows are m_rows in order.
        for (std::size_t row = 0; row < m_rows.size(); ++row)
            m_model->setCellText(static_cast<int>(row), 3,
                                 events::eventTypeName(m_rows[row].eventType));
        events::retranslateWidgets(this);
    }
    QWidget::changeEvent(event);
}

void CSorvDlgRosters::reloadAffiliations()
{
    m_teams = data::readAffiliationsByName(m_conn);
    // Keeps the combo's signals quiet while it is cleared, refilled and set to the old team.
    const QSignalBlocker quiet(m_affiliation);
    m_affiliation->clear();
    int chosen = -1;
    for (size_t i = 0; i < m_teams.size(); ++i) {
        m_affiliation->addItem(QString::fromStdString(m_teams[i].name), m_teams[i].affilId);
        if (m_teams[i].affilId == m_affilId)
            chosen = static_cast<int>(i);
    }
    // -1 leaves no item chosen when the team is not found or none was chosen.
    m_affiliation->setCurrentIndex(chosen);
    if (chosen < 0 && m_affilId >= 0) {
        // The chosen team is gone (deleted on the other page), and its roster with it.
        m_affilId = -1;
        loadRoster();
        clearFields();
        setEditing(false);
        m_new->setEnabled(false);
    }
}

void CSorvDlgRosters::chooseAffiliation(int index)
{
    // Ignores indexes outside m_teams, which holds the combo's items in the same order.
    if (index < 0 || index >= static_cast<int>(m_teams.size()))
        return;
    m_affiliation->setCurrentIndex(index);
    m_affilId = m_teams[static_cast<size_t>(index)].affilId;
    loadRoster();
    clearFields();
    setEditing(false);
    // A team is now chosen, so a swimmer can be added to it even though none is being edited.
    m_new->setEnabled(true);
}

void CSorvDlgRosters::loadRoster()
{
    // With no team (-1), the roster is emptied without a read.
    m_rows = m_affilId >= 0 ? data::readAffiliationRoster(m_conn, m_affilId)
                            : std::vector<tagROSTERREC>();
    QString abbreviation;
    // The team's abbreviation fills the Affil column of every row. It stays empty if the team is
    // not in m_teams.
    for (const tagAFFILREC& a : m_teams) {
        if (a.affilId == m_affilId)
            abbreviation = QString::fromStdString(a.abbreviation);
    }
    std::vector<controls::GridRow> rows;
    rows.reserve(m_rows.size());
    for (const tagROSTERREC& s : m_rows) {
        controls::GridRow r;
        r.cells = {QString::fromStdString(s.lastName), QString::fromStdString(s.firstName),
                   abbreviation, events::eventTypeName(s.eventType)};
        // The row carries its swimmer id as its value.
        r.value = s.swimmerId;
        rows.push_back(std::move(r));
    }
    m_model->setRows(std::move(rows));
}

void CSorvDlgRosters::setEditing(bool on)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_last, m_first, m_eventType, m_save, m_delete, m_undo})
        w->setEnabled(on);
    // Turning editing on also turns New on. Turning it off leaves New to the caller.
    if (on)
        m_new->setEnabled(true);
}

void CSorvDlgRosters::clearFields()
{
    m_last->clear();
    m_first->clear();
    m_swimmerId = -1;
}

void CSorvDlgRosters::selectSwimmer(int swimmerId)
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        // Clicks each matching row; a swimmer id found once selects one row.
        if (m_rows[i].swimmerId == swimmerId)
            rowClicked(static_cast<int>(i));
    }
}

void CSorvDlgRosters::rowClicked(int row)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    const tagROSTERREC& s = m_rows[static_cast<size_t>(row)];
    m_list->selectCell(row);
    m_swimmerId = s.swimmerId;
    // The names as read are kept and handed to saveSwimmer along with the edited ones.
    m_oldLast = QString::fromStdString(s.lastName);
    m_oldFirst = QString::fromStdString(s.firstName);
    m_last->setText(m_oldLast);
    m_first->setText(m_oldFirst);
    // The event type is used directly as a combo index.
    m_eventType->setCurrentIndex(s.eventType);
    setEditing(true);
    m_last->setFocus();
    m_last->selectAll();
}

void CSorvDlgRosters::save()
{
    if (m_swimmerId < 0)
        return;
    const QString message =
        events::saveSwimmer(m_conn, m_affilId, m_swimmerId, m_oldLast, m_oldFirst, m_last->text(),
                            m_first->text(), m_eventType->currentIndex());
    if (!message.isEmpty()) {
        Prompts::message(this, message);
        return;
    }
    // After a save the fields are emptied and closed, and focus goes to New for the next swimmer.
    loadRoster();
    clearFields();
    setEditing(false);
    m_new->setEnabled(true);
    m_new->setFocus();
    emit rostersChanged();
}

void CSorvDlgRosters::deleteSwimmer()
{
    if (m_swimmerId < 0)
        return;
    // Remembers the deleted row's position (0 if it is not found), so the row now in that place,
    // or the last row, is opened next. For example, deleting the third of three rows opens the new
    // second row.
    int at = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].swimmerId == m_swimmerId)
            at = static_cast<int>(i);
    }
    const QString message = events::deleteSwimmer(m_conn, m_swimmerId);
    if (!message.isEmpty()) {
        Prompts::message(this, message);
        return;
    }
    loadRoster();
    clearFields();
    if (m_rows.empty())
        setEditing(false);
    else
        rowClicked(std::min(at, static_cast<int>(m_rows.size()) - 1));
    emit rostersChanged();
}

void CSorvDlgRosters::newSwimmer()
{
    if (m_affilId < 0)
        return;
    int newId = -1;
    // newId is filled in by the call on success.
    const QString message = events::newSwimmer(m_conn, m_affilId, newId);
    if (!message.isEmpty()) {
        Prompts::message(this, message);
        return;
    }
    loadRoster();
    // Opens the new swimmer's row for editing through rowClicked.
    selectSwimmer(newId);
    emit rostersChanged();
}
