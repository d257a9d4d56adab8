/*
 * Shows the teams read from the connection in a two-column grid, and edits one team at a time in
 * the name and abbreviation fields below it. Clicking a row selects that team by id and opens the
 * fields and the Delete, Save and Undo buttons. Save, Add Team and Delete Team pass the work to
 * the events team rules; if a rule returns a message they show it and stop, otherwise they reload
 * the list and emit teamsChanged(). m_rows holds the teams in the order the grid shows them, so a
 * grid row number indexes it directly; m_selectedId is the team being edited, 0 after a delete.
 */
#include "events/CSorvDlgAffiliations.h"

#include "controls/CKtGridListCtrl.h"
#include "controls/GridTableModel.h"
#include "data/AffiliationTable.h"
#include "data/Columns.h"
#include "events/EventWords.h"
#include "events/TeamRules.h"
#include "events/TranslatedWidgets.h"
#include "platform/prompts/Prompts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CSorvDlgAffiliations::CSorvDlgAffiliations(CVelADOConnection& connection, QWidget* parent)
    : QWidget(parent), m_conn(connection)
{
    setObjectName(QStringLiteral("affiliationsPage"));
    setAccessibleName(QStringLiteral("Affiliations"));
    m_model = new controls::GridTableModel(this);
    // The grid starts empty; reload() fills it.
    m_model->setContents(headers(), {});
    m_list = new CKtGridListCtrl(this);
    m_list->setObjectName(QStringLiteral("affiliationList"));
    m_list->setAccessibleName(QStringLiteral("Affiliations"));
    m_list->setExtendedStyle(CKtGridListCtrl::kWholeRow);
    m_list->setModel(m_model);
    m_list->setColumnWidth(0, 300);
    m_list->horizontalHeader()->setStretchLastSection(true);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("teamName"));
    m_name->setAccessibleName(QStringLiteral("Team Name"));
    m_name->setMaxLength(events::kTeamNameLength);
    m_abbreviation = new QLineEdit(this);
    m_abbreviation->setObjectName(QStringLiteral("teamAbbreviation"));
    m_abbreviation->setAccessibleName(QStringLiteral("Team Abbreviation"));
    m_abbreviation->setMaxLength(events::kTeamAbbreviationLength);
    // Both fields on one line, so the page fits the room a small screen leaves.
    auto* fields = new QHBoxLayout;
    // Each caption is paired with its field and a stretch, so the name field gets three parts of
    // the width to the abbreviation's one.
    const struct
    {
        const char* caption;
        QLineEdit* field;
        int stretch;
    } pairs[] = {{QT_TR_NOOP("Team Name:"), m_name, 3},
                 {QT_TR_NOOP("Team Abbreviation:"), m_abbreviation, 1}};
    for (const auto& p : pairs) {
        QLabel* caption = events::sourceLabel(staticMetaObject.className(), p.caption, this);
        // The buddy lets a shortcut in the caption move the focus into its field.
        caption->setBuddy(p.field);
        fields->addWidget(caption);
        fields->addWidget(p.field, p.stretch);
    }

    // Each button keeps its source text for retranslation, but its spoken name stays the
    // untranslated text. autoDefault is off so that Enter in a field presses no button.
    auto button = [this](const char* text, const char* object) {
        auto* b = new QPushButton(this);
        events::setSourceText(b, staticMetaObject.className(), text);
        b->setObjectName(QString::fromLatin1(object));
        b->setAccessibleName(QString::fromLatin1(text));
        b->setAutoDefault(false);
        return b;
    };
    m_add = button(QT_TR_NOOP("Add Team"), "addTeam");
    m_delete = button(QT_TR_NOOP("Delete Team"), "deleteTeam");
    m_save = button(QT_TR_NOOP("Save"), "saveTeam");
    m_undo = button(QT_TR_NOOP("Undo"), "undoTeam");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_add, m_delete, m_save, m_undo})
        buttons->addWidget(b);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(m_list, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& at) { rowClicked(at.row()); });
    connect(m_save, &QPushButton::clicked, this, &CSorvDlgAffiliations::save);
    connect(m_add, &QPushButton::clicked, this, &CSorvDlgAffiliations::addTeam);
    connect(m_delete, &QPushButton::clicked, this, &CSorvDlgAffiliations::deleteTeam);
    connect(m_undo, &QPushButton::clicked, this, &CSorvDlgAffiliations::undo);
    // The page opens with nothing selected and the fields closed.
    setEditing(false);
}

QStringList CSorvDlgAffiliations::headers()
{
    return {tr("Team Name"), tr("Abbr")};
}

void CSorvDlgAffiliations::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_model->setHeaderTexts(headers());
        events::retranslateWidgets(this);
    }
    QWidget::changeEvent(event);
}

void CSorvDlgAffiliations::reload()
{
    // The list comes back ordered by name and replaces m_rows whole; each grid row carries its
    // team id as its value.
    m_rows = data::readAffiliationsByName(m_conn);
    std::vector<controls::GridRow> rows;
    rows.reserve(m_rows.size());
    for (const tagAFFILREC& a : m_rows) {
        controls::GridRow r;
        r.cells = {QString::fromStdString(a.name), QString::fromStdString(a.abbreviation)};
        r.value = a.affilId;
        rows.push_back(std::move(r));
    }
    m_model->setRows(std::move(rows));
    // The selection is restored by id, not by row, because a save that renames a team can move it
    // to another row.
    selectId(m_selectedId);
}

void CSorvDlgAffiliations::selectId(int affilId)
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].affilId == affilId) {
            m_list->selectCell(static_cast<int>(i));
            return;
        }
    }
    // An id that is not found leaves nothing selected.
    m_list->clearSelection();
}

void CSorvDlgAffiliations::setEditing(bool on)
{
    // Closing clears only the name; callers clear the abbreviation where they need to.
    if (!on)
        m_name->clear();
    // Add Team stays enabled in both states.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_name, m_abbreviation, m_delete, m_save, m_undo})
        w->setEnabled(on);
}

void CSorvDlgAffiliations::rowClicked(int row)
{
    // A click outside the rows read is ignored.
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    const tagAFFILREC& a = m_rows[static_cast<size_t>(row)];
    m_selectedId = a.affilId;
    m_list->selectCell(row);
    m_name->setText(QString::fromStdString(a.name));
    m_abbreviation->setText(QString::fromStdString(a.abbreviation));
    setEditing(true);
}

void CSorvDlgAffiliations::save()
{
    // saveTeam gets the selected id and the field texts. A non-empty returned text is a refusal,
    // and the fields stay open as typed.
    const QString message =
        events::saveTeam(m_conn, m_selectedId, m_name->text(), m_abbreviation->text());
    if (!message.isEmpty()) {
        Prompts::message(this, message);
        return;
    }
    // reload() runs before the fields close, so the saved team stays selected.
    reload();
    m_abbreviation->clear();
    setEditing(false);
    m_add->setFocus();
    emit teamsChanged();
}

void CSorvDlgAffiliations::addTeam()
{
    int newId = -1;
    // Only fields open for editing are saved first: after a save they are cleared, and saving
    // them then would blank the team just saved.
    const int editing = m_name->isEnabled() ? m_selectedId : 0;
    // The new team's id comes back through newId, which stays -1 unless the call sets it.
    const QString message =
        events::addTeam(m_conn, editing, m_name->text(), m_abbreviation->text(), newId);
    if (!message.isEmpty()) {
        Prompts::message(this, message);
        return;
    }
    // Setting the new id before reload() makes reload() select its row.
    m_selectedId = newId;
    reload();
    // The name field starts with the kNewTeam text, selected so that typing replaces it.
    m_name->setText(QString::fromLatin1(events::kNewTeam));
    m_abbreviation->clear();
    setEditing(true);
    m_name->setFocus();
    m_name->selectAll();
    emit teamsChanged();
}

void CSorvDlgAffiliations::deleteTeam()
{
    // The question comes before the checks below, so the protected-team message appears only after
    // Yes.
    if (Prompts::question(this, events::eventsText(events::kMsgConfirmDelete)) != Prompts::Yes)
        return;
    // The protected team is known by its id too, whatever the name field holds by now.
    if (events::isUnattached(m_name->text()) || m_selectedId == data::kUnattachedId) {
        Prompts::message(this, events::eventsText(events::kMsgUnattached));
        return;
    }
    // The deleted team's row position is kept so the selection can stay there; it is 0 if the id
    // is not found.
    int at = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].affilId == m_selectedId)
            at = static_cast<int>(i);
    }
    const QString message = events::deleteTeam(m_conn, m_selectedId);
    if (!message.isEmpty()) {
        Prompts::message(this, message);
        return;
    }
    // The id is cleared before reload() so the deleted team is not looked for.
    m_selectedId = 0;
    reload();
    if (m_rows.empty()) {
        setEditing(false);
    } else {
        // The team that moved into the deleted one's place is opened, or the new last team.
        // Deleting row 4 of 5 leaves 4 rows and opens row 3.
        rowClicked(std::min(at, static_cast<int>(m_rows.size()) - 1));
    }
    emit teamsChanged();
}

void CSorvDlgAffiliations::undo()
{
    // Puts the focus back in the name field with its text selected; both fields keep the text they
    // hold.
    m_name->setFocus();
    m_name->selectAll();
}
