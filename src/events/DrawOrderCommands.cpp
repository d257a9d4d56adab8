/*
 * Carries out the draw order commands on the open event's current routine: adding or inserting,
 * deleting and moving entries, and editing an entry's details or its figures score. Everything it
 * needs from the window comes through m_host: the connection, the event setup, the selected and
 * shown rows, and the dialogs. Each command first collects its input in the host's dialogs, then
 * writes through data:: functions, putting writes of several steps in one velado::Transaction.
 * Afterwards it tells the host which rows changed (inserted, removed, exchanged or edited), or
 * asks for a full redraw, so the draw list and the ranking follow. A failed write shows
 * kMsgChangeFailed through failed().
 */
#include "events/DrawOrderCommands.h"

#include "data/AffiliationTable.h"
#include "data/RosterTable.h"
#include "events/DrawOrderHost.h"
#include "events/EventWords.h"
#include "events/RenameCheck.h"
#include "i18n/Words.h"
#include "platform/prompts/Prompts.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/Transaction.h"
#include "scoring/EntryNames.h"

// These are message sources marked for translation; events::eventsText turns them into shown text
// where they are used.
const char* const DrawOrderCommands::kMsgNoLastName =
    AQ_TRANSLATE_NOOP("events", "Must enter a last name, or press cancel");
const char* const DrawOrderCommands::kMsgDuplicate =
    AQ_TRANSLATE_NOOP("events", "Swimmer already exists in the order!");
const char* const DrawOrderCommands::kMsgBadDrawNumber =
    AQ_TRANSLATE_NOOP("events", "The draw number must be a whole number, or press cancel");
const char* const DrawOrderCommands::kMsgNoAgeGroup =
    AQ_TRANSLATE_NOOP("events", "Choose the entry's age group: the event ranks by age group.");
const char* const DrawOrderCommands::kMsgNoDeleteSelection =
    AQ_TRANSLATE_NOOP("events", "ERROR: Must select a diver to delete!");
const char* const DrawOrderCommands::kMsgConfirmDelete =
    AQ_TRANSLATE_NOOP("events", "Are you sure?");
const char* const DrawOrderCommands::kMsgNoMoveSelection =
    AQ_TRANSLATE_NOOP("events", "Error: Must select a swimmer!");
const char* const DrawOrderCommands::kMsgTopUp =
    AQ_TRANSLATE_NOOP("events", "Cannot move the top diver up!");
const char* const DrawOrderCommands::kMsgBottomDown =
    AQ_TRANSLATE_NOOP("events", "Cannot move the bottom diver down!");
const char* const DrawOrderCommands::kMsgMoveDeleteFailed =
    AQ_TRANSLATE_NOOP("events", "ERROR deleting order!");
const char* const DrawOrderCommands::kMsgChangeFailed =
    AQ_TRANSLATE_NOOP("events", "ERROR: The draw order could not be changed; nothing was changed.");

namespace {

std::string utf8(const QString& s)
{
    return s.toStdString();
}

// A whole number, blanks around it allowed; nothing else (a typo is never stored as 0).
bool readDrawNumber(const QString& text, int& out)
{
    // toInt fails on trimmed empty text and on any non-digit, so "12a" and "" both return false
    // and leave out unchanged.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (ok)
        out = value;
    return ok;
}

} // namespace

int DrawOrderCommands::defaultDrawNumber(const std::vector<tagDRAWREC>& rows, bool insert,
                                         int selected)
{
    const int n = static_cast<int>(rows.size());
    const bool inserting = insert && selected >= 0;
    const int p = inserting ? selected + 1 : n + 1;
    // Inserting at the top (index 0) starts the numbering at 1. An append never stops here,
    // because p is at least 1.
    if ((inserting ? p - 1 : p) <= 0)
        return 1;
    // The number of the row one above the new place (+1), or, inserting, two above the row
    // being displaced (+2): both continue the numbering the new entry steps into.
    const int above = inserting ? selected - 2 : p - 2;
    // A row above that lies out of range counts as number 0. For rows numbered 1 to 5: appending
    // reads rows[4] and gives 6, an empty list gives 1, inserting at index 3 reads rows[1] (2) and
    // gives 4, and inserting at index 1 gives 0 + 2 = 2.
    const int shown = above >= 0 && above < n ? rows[static_cast<size_t>(above)].drawNumber : 0;
    return shown + (inserting ? 2 : 1);
}

const tagDRAWREC* DrawOrderCommands::selectedRow() const
{
    const int at = m_host.selectedEntry();
    const auto& rows = m_host.shownEntries();
    // Null when nothing is selected or the selection lies beyond the shown rows. Otherwise it
    // points into the host's shown rows.
    return at >= 0 && at < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(at)] : nullptr;
}

data::Person DrawOrderCommands::personOf(const tagDRAWREC& row) const
{
    // A person is matched by first name, last name and affiliation id.
    return data::Person{row.firstName, row.lastName, row.affilId};
}

void DrawOrderCommands::failed()
{
    Prompts::message(m_host.dialogParent(), events::eventsText(kMsgChangeFailed));
}

EntryChoices DrawOrderCommands::choices() const
{
    CVelADOConnection& c = m_host.connection();
    const tagEventSetup& setup = m_host.eventSetup();
    EntryChoices ch;
    // The roster offered is the one for the event's type, and empty age group names are left out.
    ch.roster = data::readEventTypeRoster(c, setup.eventType);
    ch.affiliations = data::readAffiliations(c);
    for (const std::string& age : setup.ageGroups) {
        if (!age.empty())
            ch.ageGroups << QString::fromStdString(age);
    }
    ch.teamEvent = setup.eventType == kTeam;
    const int eventId = m_host.openEventId();
    const int routine = m_host.routineState();
    // Captures the connection by reference and the event and routine by value. It looks up the
    // person typed in the form in the other routine (free when the technical routine is open,
    // technical otherwise) and returns that row, or nothing.
    ch.otherRoutineRow = [&c, eventId, routine](const EntryForm& f) -> std::optional<tagDRAWREC> {
        const data::Person p{utf8(f.firstName), utf8(f.lastName),
                             data::findAffiliation(c, utf8(f.affiliation))};
        tagDRAWREC r;
        const int other = routine == kTechRoutine ? kFreeRoutine : kTechRoutine;
        if (data::readPersonRow(c, eventId, other, p, r))
            return r;
        return std::nullopt;
    };
    return ch;
}

QString DrawOrderCommands::checkNewEntry(EntryForm& form) const
{
    // The default is written back into the form, so addEntry also stores the entry as Unattached.
    if (form.affiliation.isEmpty())
        form.affiliation = QStringLiteral("Unattached");
    if (form.lastName.isEmpty())
        return events::eventsText(kMsgNoLastName);
    int number = 0;
    if (!readDrawNumber(form.drawNumber, number))
        return events::eventsText(kMsgBadDrawNumber);
    // An entry of an event with age groups is ranked in one: the only one is given, among
    // several the operator chooses.
    if (form.ageGroup.isEmpty()) {
        QStringList groups;
        for (const std::string& age : m_host.eventSetup().ageGroups)
            if (!age.empty())
                groups << QString::fromStdString(age);
        // With one group, such as "13-15", it is filled in; with several groups and none chosen,
        // the form is refused; an event with no groups leaves the field blank.
        if (groups.size() == 1)
            form.ageGroup = groups.front();
        else if (!groups.isEmpty())
            return events::eventsText(kMsgNoAgeGroup);
    }
    CVelADOConnection& c = m_host.connection();
    const data::Person p{utf8(form.firstName), utf8(form.lastName),
                         data::findAffiliation(c, utf8(form.affiliation))};
    // The duplicate check comes last, after the affiliation name has been turned into an id, and
    // covers only the routine that is open.
    if (data::personInRoutine(c, m_host.openEventId(), m_host.routineState(), p))
        return events::eventsText(kMsgDuplicate);
    return {};
}

double DrawOrderCommands::newEntryFigures(const data::Person& person)
{
    // -1 means no figures score: the event has no figures part, or the dialog was cancelled.
    if (m_host.eventSetup().figuresPct <= 0)
        return -1.0;
    // If the person already has rows in this event, the first row's figures score is reused and no
    // dialog is shown.
    const auto rows = data::readPersonRows(m_host.connection(), m_host.openEventId(), person);
    if (!rows.empty())
        return rows.front().figures;
    double score = 0.0;
    return m_host.runFiguresDialog(score) ? score : -1.0;
}

void DrawOrderCommands::addEntry(bool insert)
{
    const int eventId = m_host.openEventId();
    // With no event open, the command does nothing.
    if (eventId < 0)
        return;
    CVelADOConnection& c = m_host.connection();
    const int routine = m_host.routineState();
    // The list shows the routine's rows as stored: its place and numbers are the new entry's.
    const std::vector<tagDRAWREC>& rows = m_host.shownEntries();
    const int selected = insert ? m_host.selectedEntry() : -1;
    const int n = static_cast<int>(rows.size());
    // The new row's 1-based draw order: the selected row's place when inserting, or one past the
    // end when appending or when the selection is out of range. With 4 rows, inserting at index 1
    // gives 2; appending gives 5.
    const int p = selected >= 0 && selected < n ? selected + 1 : n + 1;

    EntryForm form;
    form.drawNumber = QString::number(defaultDrawNumber(rows, insert, selected));
    // checkNewEntry is handed to the dialog as its check, and it may fill in the form's
    // affiliation and age group.
    if (!m_host.runEntryDialog(EntryMode::Add, choices(), form,
                               [this](EntryForm& f) { return checkNewEntry(f); }))
        return;

    const tagEventSetup& setup = m_host.eventSetup();
    tagDRAWREC rec;
    rec.drawOrder = p;
    rec.firstName = utf8(form.firstName);
    rec.lastName = utf8(form.lastName);
    rec.affilId = data::findAffiliation(c, utf8(form.affiliation));
    rec.ageGroup = utf8(form.ageGroup);
    // The result is ignored, because the check already accepted the number.
    readDrawNumber(form.drawNumber, rec.drawNumber);
    // A team bonus is kept only for team events.
    rec.teamBonus = setup.eventType == kTeam ? form.teamBonus : 0.0;
    // Asked before anything is written: no transaction stays open behind a dialog.
    const double figures = newEntryFigures(personOf(rec));
    // The -1 for "no figures" is stored as 0.
    rec.figures = figures > 0.0 ? figures : 0.0;

    // The affiliation, the roster row, the draw row and its audit line are written in one
    // transaction, and commit is reached only if every earlier step succeeded.
    velado::Transaction t(c);
    bool ok = t.active();
    if (ok && rec.affilId < 0) {
        const QString name = form.affiliation;
        // A new affiliation gets its name and, as the short name, its first five characters.
        ok = data::addAffiliation(c, utf8(name), utf8(name.left(5)), rec.affilId);
    }
    // The swimmer is added to the roster for the event's type only when not already there.
    if (ok && !data::rosterHas(c, setup.eventType, rec.lastName, rec.firstName, rec.affilId)) {
        tagROSTERREC swimmer;
        swimmer.affilId = rec.affilId;
        swimmer.eventType = setup.eventType;
        swimmer.lastName = rec.lastName;
        swimmer.firstName = rec.firstName;
        int id = 0;
        ok = data::addRosterRow(c, swimmer, true, id);
    }
    // The values it brings (a figures score, a bonus) are recorded with it.
    ok = ok && data::insertDrawRec(c, eventId, routine, rec) &&
         data::appendAudit(c, eventId, routine, rec, data::newRowValues(rec, "Add Swimmer"), 0,
                           std::string()) &&
         t.commit();
    if (!ok) {
        failed();
        return;
    }
    // One row inserted at p is reported to the list and the ranking. The roster pages reload,
    // because an affiliation or a roster row may have been added.
    m_host.showDrawListChange(DrawOrderHost::RowChange::Inserted, p, 0, -1);
    m_host.rankRowsChanged(DrawOrderHost::RowChange::Inserted, routine, p, 0);
    m_host.reloadRosterPages();
}

void DrawOrderCommands::deleteEntry()
{
    const tagDRAWREC* row = selectedRow();
    if (!row) {
        Prompts::message(m_host.dialogParent(), events::eventsText(kMsgNoDeleteSelection));
        return;
    }
    // Copied before the question, because row points into the host's shown rows.
    const int drawOrder = row->drawOrder;
    if (Prompts::question(m_host.dialogParent(), events::eventsText(kMsgConfirmDelete)) !=
        Prompts::Yes)
        return;
    // Any nonzero result counts as deleted.
    const bool deleted = data::deleteDrawRec(m_host.connection(), m_host.openEventId(),
                                             m_host.routineState(), drawOrder) != 0;
    if (!deleted) {
        failed();
        // After a failure, the ranks are refreshed and the list redrawn in full from what is
        // stored, with -1 passed as the selection.
        m_host.refreshRanks();
        m_host.showDrawList(-1);
        return;
    }
    m_host.rankRowsChanged(DrawOrderHost::RowChange::Removed, m_host.routineState(), drawOrder, 0);
    m_host.showDrawListChange(DrawOrderHost::RowChange::Removed, drawOrder, 0, -1);
}

void DrawOrderCommands::moveEntry(int step)
{
    const int at = m_host.selectedEntry();
    const int n = static_cast<int>(m_host.shownEntries().size());
    QWidget* parent = m_host.dialogParent();
    if (!selectedRow()) {
        Prompts::message(parent, events::eventsText(kMsgNoMoveSelection));
        return;
    }
    // Only the sign of step is checked here. The data move gets step unchanged, and the neighbour
    // row is drawOrder + step.
    if (step < 0 && at == 0) {
        Prompts::message(parent, events::eventsText(kMsgTopUp));
        return;
    }
    if (step > 0 && at == n - 1) {
        Prompts::message(parent, events::eventsText(kMsgBottomDown));
        return;
    }
    const int drawOrder = selectedRow()->drawOrder;
    // For example, moving the third row (index 2, draw order 3) up with step -1 exchanges draw
    // orders 3 and 2 and selects index 1. Any other result shows its message and redraws the list,
    // keeping the selection at `at`.
    switch (data::moveDrawRec(m_host.connection(), m_host.openEventId(), m_host.routineState(),
                              drawOrder, step)) {
    case data::MoveResult::Moved:
        m_host.rankRowsChanged(DrawOrderHost::RowChange::Exchanged, m_host.routineState(),
                               drawOrder, drawOrder + step);
        m_host.showDrawListChange(DrawOrderHost::RowChange::Exchanged, drawOrder, drawOrder + step,
                                  at + step);
        return;
    case data::MoveResult::DeleteFailed:
        Prompts::message(parent, events::eventsText(kMsgMoveDeleteFailed));
        break;
    case data::MoveResult::NoNeighbour:
    case data::MoveResult::WriteFailed:
        failed();
        break;
    }
    m_host.showDrawList(at);
}

void DrawOrderCommands::editEntry(EntryMode mode)
{
    const tagDRAWREC* shown = selectedRow();
    // Add has no row to edit; addEntry handles it.
    if (!shown || mode == EntryMode::Add)
        return;
    // Copied by value, because the list that shown points into is redrawn later in this method,
    // and the Names check reads row.
    const tagDRAWREC row = *shown;
    const int selected = m_host.selectedEntry();
    CVelADOConnection& c = m_host.connection();
    const int eventId = m_host.openEventId();
    const int routine = m_host.routineState();

    EntryForm form;
    form.lastName = QString::fromStdString(row.lastName);
    form.firstName = QString::fromStdString(row.firstName);
    // An affiliation id not found in the table leaves the field empty.
    for (const tagAFFILREC& a : data::readAffiliations(c)) {
        if (a.affilId == row.affilId) {
            form.affiliation = QString::fromStdString(a.name);
            break;
        }
    }
    form.ageGroup = QString::fromStdString(row.ageGroup);
    form.drawNumber = QString::number(row.drawNumber);
    form.teamBonus = row.teamBonus;

    // Age group and team bonus edits accept any form; only draw numbers and names are checked.
    EntryCheck check = [](EntryForm&) { return QString(); };
    if (mode == EntryMode::DrawNumber) {
        check = [](EntryForm& f) {
            int n = 0;
            return readDrawNumber(f.drawNumber, n) ? QString()
                                                   : events::eventsText(kMsgBadDrawNumber);
        };
    } else if (mode == EntryMode::Names) {
        // Captures by reference: the check is used while runEntryDialog runs below, while c,
        // eventId and row are still in scope.
        check = [&](EntryForm& f) {
            if (f.affiliation.isEmpty())
                f.affiliation = QStringLiteral("Unattached");
            if (f.lastName.isEmpty())
                return events::eventsText(kMsgNoLastName);
            const data::Person to{utf8(f.firstName), utf8(f.lastName),
                                  data::findAffiliation(c, utf8(f.affiliation))};
            // The names change on both routines' rows: both routines are checked.
            if (renameMakesDuplicate(c, eventId, personOf(row), to))
                return events::eventsText(kMsgDuplicate);
            return QString();
        };
    }
    EntryChoices offered = choices();
    // The dialog names the entry by its current draw number, names and affiliation, and names the
    // routine being edited.
    offered.subject = QString::fromStdString(
        scoring::entryLabel(row.drawNumber, row.firstName, row.lastName, utf8(form.affiliation)));
    offered.routine = QString::fromLatin1(scoring::routineName(routine));
    if (!m_host.runEntryDialog(mode, offered, form, check))
        return;

    bool ok = false;
    switch (mode) {
    case EntryMode::AgeGroup:
        // Recorded under "Edit Age Group" with the reason typed in the form.
        ok = data::setPersonAgeGroup(c, eventId, personOf(row), utf8(form.ageGroup),
                                     {"Edit Age Group", utf8(form.reason)});
        break;
    case EntryMode::DrawNumber: {
        int number = 0;
        // Read from the form again; the check has already made sure it parses.
        ok = readDrawNumber(form.drawNumber, number) &&
             data::setDrawNumber(c, eventId, routine, row.drawOrder, number);
        break;
    }
    case EntryMode::Names: {
        // A new affiliation and the renames share one transaction, and commit is reached only if
        // both succeeded.
        velado::Transaction t(c);
        data::Person to{utf8(form.firstName), utf8(form.lastName),
                        data::findAffiliation(c, utf8(form.affiliation))};
        ok = t.active();
        if (ok && to.affilId < 0)
            ok = data::addAffiliation(c, utf8(form.affiliation), utf8(form.affiliation.left(5)),
                                      to.affilId);
        ok = ok && data::setPersonNames(c, eventId, personOf(row), to) && t.commit();
        break;
    }
    case EntryMode::TeamBonus:
        ok = data::setTeamBonus(c, eventId, routine, row.drawOrder, form.teamBonus,
                                {"Team Bonus", utf8(form.reason)});
        break;
    // Add already returned at the top of this method; this case only completes the switch.
    case EntryMode::Add:
        break;
    }
    if (!ok)
        failed();
    // A draw number or a team bonus changes the one row; names and age groups both routines.
    if (ok && (mode == EntryMode::DrawNumber || mode == EntryMode::TeamBonus))
        m_host.showDrawListChange(DrawOrderHost::RowChange::Edited, row.drawOrder, 0, selected);
    else
        m_host.showDrawList(selected);
    // Done whether or not the write succeeded.
    if (mode == EntryMode::TeamBonus)
        m_host.refreshRankRow(routine, row.drawOrder);
    // The ranking shows names, teams and age groups: a team added here is named there too.
    if (ok && (mode == EntryMode::Names || mode == EntryMode::AgeGroup))
        m_host.refreshRanks();
    // Reloaded after every names edit, successful or not.
    if (mode == EntryMode::Names)
        m_host.reloadRosterPages();
}

void DrawOrderCommands::editFigures()
{
    const tagDRAWREC* row = selectedRow();
    // With no selection, nothing happens and no message is shown.
    if (!row)
        return;
    const data::Person person = personOf(*row);
    CVelADOConnection& c = m_host.connection();
    const int eventId = m_host.openEventId();
    const auto rows = data::readPersonRows(c, eventId, person);
    // The dialog starts from the person's stored figures score, or from 0 when the person has no
    // rows in the event.
    double score = rows.empty() ? 0.0 : rows.front().figures;
    std::string reason;
    std::string team;
    // The loop has no break, so the last affiliation that matches gives the team name; an id that
    // is not found leaves the team blank.
    for (const tagAFFILREC& a : data::readAffiliations(c))
        if (a.affilId == row->affilId)
            team = a.name;
    const QString entry = QString::fromStdString(
        scoring::entryLabel(row->drawNumber, row->firstName, row->lastName, team));
    if (!m_host.runFiguresCorrection(entry, score, reason))
        return;
    const int drawOrder = row->drawOrder;
    const int selected = m_host.selectedEntry();
    // Set for the person across the event, recorded under "Figures dialog" with the reason that
    // was typed.
    if (!data::setPersonFigures(c, eventId, person, score, {"Figures dialog", reason})) {
        failed();
        return;
    }
    // The list's copy of the row carries the score too (the entry panel reads it).
    m_host.showDrawListChange(DrawOrderHost::RowChange::Edited, drawOrder, 0, selected);
    // All ranks are refreshed, because the score is set for the person rather than for one row.
    m_host.refreshRanks();
}
