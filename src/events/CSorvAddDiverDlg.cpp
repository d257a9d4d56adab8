/*
 * Builds one entry form from a mode, the choices to list and the starting values, and hands the
 * result back through form() only when OK passes. The constructor lays out the rows, fills the
 * drop-downs, loads the starting values and enables only the fields the mode edits. Picking a last
 * name fills the first name and affiliation from the roster; when adding, it also takes the age
 * group and team bonus from the other routine's row. accept() checks the reason box (correction
 * modes only) and then the caller's check before it stores the form; changeEvent() redoes the
 * title and captions when the language changes.
 */
#include "events/CSorvAddDiverDlg.h"

#include "controls/CaptionedComboBox.h"
#include "dialogs/ReasonBox.h"
#include "events/CSorvComboBox.h"
#include "events/EventWords.h"
#include "events/RosterNameModel.h"
#include "events/TranslatedWidgets.h"
#include "platform/prompts/Prompts.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// Looks up a team name by id and returns the first match; an id not listed gives an empty name, so
// the affiliation box is left blank.
QString affiliationName(const std::vector<tagAFFILREC>& affiliations, int affilId)
{
    for (const tagAFFILREC& a : affiliations) {
        if (a.affilId == affilId)
            return QString::fromStdString(a.name);
    }
    return {};
}

} // namespace

void CSorvAddDiverDlg::retranslateTitle()
{
    // The corrections name the entry they change (and the routine, for the team bonus).
    const bool correction = m_mode == EntryMode::TeamBonus || m_mode == EntryMode::AgeGroup;
    // Without a subject the plain title is used, even in a correction mode.
    if (!correction || m_choices.subject.isEmpty())
        setWindowTitle(tr("Add/Insert Swimmer"));
    else if (m_mode == EntryMode::TeamBonus)
        setWindowTitle(tr("Team Bonus") + QStringLiteral(" \u2014 ") + m_choices.subject +
                       QStringLiteral(", ") + events::eventsText(m_choices.routine.toUtf8()));
    else
        setWindowTitle(tr("Age Group") + QStringLiteral(" \u2014 ") + m_choices.subject);
}

void CSorvAddDiverDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateTitle();
        events::retranslateWidgets(this);
    }
    QDialog::changeEvent(event);
}

CSorvAddDiverDlg::CSorvAddDiverDlg(EntryMode mode, EntryChoices choices, const EntryForm& form,
                                   EntryCheck check, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_choices(std::move(choices)), m_check(std::move(check)),
      m_form(form)
{
    setObjectName(QStringLiteral("addDiverDialog"));
    auto* layout = new QFormLayout(this);
    // Sets the object name and the spoken name, then returns the widget so it can be built inline
    // in addRow().
    auto named = [](QWidget* w, const char* object, const char* name) {
        w->setObjectName(QString::fromLatin1(object));
        // A drop-down is announced by its caption, not by the text it shows.
        if (auto* box = qobject_cast<QComboBox*>(w))
            controls::nameByCaption(box, QString::fromLatin1(name));
        else
            w->setAccessibleName(QString::fromLatin1(name));
        return w;
    };
    m_lastName = new CSorvComboBox(this);
    m_firstName = new CSorvComboBox(this);
    m_affiliation = new CSorvComboBox(this);
    m_ageGroup = new QComboBox(this);
    m_drawNumber = new QLineEdit(this);
    m_teamBonus = new QComboBox(this);
    const char* const context = staticMetaObject.className();
    // Each caption is kept with its source text in this class's context, the same context
    // QT_TR_NOOP marks it in, so a language change can translate it again.
    const auto caption = [&](const char* source) {
        return events::sourceLabel(context, source, this);
    };
    layout->addRow(caption(QT_TR_NOOP("Last name:")), named(m_lastName, "lastName", "Last name"));
    layout->addRow(caption(QT_TR_NOOP("First name:")),
                   named(m_firstName, "firstName", "First name"));
    layout->addRow(caption(QT_TR_NOOP("Affiliation:")),
                   named(m_affiliation, "affiliation", "Affiliation"));
    layout->addRow(caption(QT_TR_NOOP("Age group:")), named(m_ageGroup, "ageGroup", "Age group"));
    layout->addRow(caption(QT_TR_NOOP("Draw number:")),
                   named(m_drawNumber, "drawNumber", "Draw number"));
    layout->addRow(caption(QT_TR_NOOP("Team bonus:")),
                   named(m_teamBonus, "teamBonus", "Team bonus"));
    // The team bonus and age group of a stored entry are corrections: they name the entry and
    // ask why.
    if (mode == EntryMode::TeamBonus || mode == EntryMode::AgeGroup) {
        m_reason = new ReasonBox(this);
        layout->addRow(caption(QT_TR_NOOP("Reason:")), m_reason);
    }
    retranslateTitle();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSorvAddDiverDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The two name boxes list the same roster rows in the same order: one model, a column each,
    // its texts made only for the rows shown or searched.
    m_names = new events::RosterNameModel(std::move(m_choices.roster), this);
    // The roster has been moved into the model; clearing leaves the moved-from vector certainly
    // empty instead of in an unspecified state.
    m_choices.roster.clear();
    m_lastName->setModel(m_names);
    m_lastName->setModelColumn(events::RosterNameModel::kLastNameColumn);
    m_firstName->setModel(m_names);
    m_firstName->setModelColumn(events::RosterNameModel::kFirstNameColumn);
    for (const tagAFFILREC& a : m_choices.affiliations)
        m_affiliation->addItem(QString::fromStdString(a.name));
    m_ageGroup->addItems(m_choices.ageGroups);
    m_teamBonus->addItems(teamBonusChoices());
    // Only the last-name box drives the rest of the form; choosing in the first-name box changes
    // nothing else.
    connect(m_lastName, &CSorvComboBox::entryChosen, this, &CSorvAddDiverDlg::lastNameChosen);

    // The starting values go in after the lists are filled, so setAgeGroup() and setTeamBonus()
    // can find them among the items.
    m_lastName->setEditText(form.lastName);
    m_firstName->setEditText(form.firstName);
    m_affiliation->setEditText(form.affiliation);
    setAgeGroup(form.ageGroup);
    m_drawNumber->setText(form.drawNumber);
    setTeamBonus(form.teamBonus);

    // Add opens every field, and each edit mode opens only its own. The team bonus also needs a
    // team event, so in any other event it stays closed even when adding.
    const bool adding = mode == EntryMode::Add;
    const bool names = adding || mode == EntryMode::Names;
    m_lastName->setEnabled(names);
    m_firstName->setEnabled(names);
    m_affiliation->setEnabled(names);
    m_ageGroup->setEnabled(adding || mode == EntryMode::AgeGroup);
    m_drawNumber->setEnabled(adding || mode == EntryMode::DrawNumber);
    m_teamBonus->setEnabled(m_choices.teamEvent && (adding || mode == EntryMode::TeamBonus));
    switch (mode) {
    case EntryMode::Add:
    case EntryMode::Names:
        m_lastName->setFocus();
        break;
    case EntryMode::AgeGroup:
        m_ageGroup->setFocus();
        break;
    // The draw number is selected so that typing replaces it instead of adding to it.
    case EntryMode::DrawNumber:
        m_drawNumber->setFocus();
        m_drawNumber->selectAll();
        break;
    case EntryMode::TeamBonus:
        m_teamBonus->setFocus();
        break;
    }
}

void CSorvAddDiverDlg::setAgeGroup(const QString& ageGroup)
{
    // A group the event no longer lists (an entry's stored group, or one taken from the other
    // routine) is kept and shown as one extra entry after the event's own, never dropped.
    const int listed = static_cast<int>(m_choices.ageGroups.size());
    // Extra entries from an earlier call are removed first, so at most one extra group is shown.
    // Example: with "10-12" and "13-15" listed, a stored "16-18" is added as index 2; a later call
    // with "10-12" removes it and picks index 0.
    while (m_ageGroup->count() > listed)
        m_ageGroup->removeItem(m_ageGroup->count() - 1);
    int at = m_ageGroup->findText(ageGroup, Qt::MatchExactly);
    // An empty group that is not found leaves at as -1, so nothing is chosen.
    if (at < 0 && !ageGroup.isEmpty()) {
        m_ageGroup->addItem(ageGroup);
        at = m_ageGroup->count() - 1;
    }
    m_ageGroup->setCurrentIndex(at);
}

void CSorvAddDiverDlg::setTeamBonus(double bonus)
{
    // The choice at index i stands for i × 0.25 points, as readFields() reads it back. A bonus of
    // 0.75 picks index 3, and a value that rounds outside the list falls back to index 0.
    const int at = static_cast<int>(std::lround(bonus / 0.25));
    m_teamBonus->setCurrentIndex(at >= 0 && at < m_teamBonus->count() ? at : 0);
}

void CSorvAddDiverDlg::lastNameChosen(int index)
{
    const std::vector<tagROSTERREC>& roster = m_names->roster();
    // The index comes from the shared model, so it is a roster row; any other index is ignored.
    if (index < 0 || index >= static_cast<int>(roster.size()))
        return;
    const tagROSTERREC& r = roster[static_cast<size_t>(index)];
    // Both boxes show the same model, so the same index picks the same swimmer's first name.
    m_firstName->setCurrentIndex(index);
    m_firstName->setEditText(QString::fromStdString(r.firstName));
    m_affiliation->setEditText(affiliationName(m_choices.affiliations, r.affilId));
    if (m_mode != EntryMode::Add)
        return;
    // One age group for both routines: taken from the other routine's row when there is one.
    const std::optional<tagDRAWREC> other =
        m_choices.otherRoutineRow ? m_choices.otherRoutineRow(readFields()) : std::nullopt;
    // The lookup gets the form as it stands, with the names and affiliation just filled in. When
    // the other routine has a row, its age group and team bonus are copied and the age group is
    // locked. Otherwise the age group is cleared and opened again, so a swimmer chosen earlier
    // leaves nothing behind.
    if (other) {
        setAgeGroup(QString::fromStdString(other->ageGroup));
        setTeamBonus(other->teamBonus);
        m_ageGroup->setEnabled(false);
    } else {
        setAgeGroup(QString());
        m_ageGroup->setEnabled(true);
    }
}

EntryForm CSorvAddDiverDlg::readFields() const
{
    EntryForm f;
    f.lastName = m_lastName->currentText();
    f.firstName = m_firstName->currentText();
    f.affiliation = m_affiliation->currentText();
    // With no current item the age group reads as empty, not as leftover edit text.
    f.ageGroup = m_ageGroup->currentIndex() >= 0 ? m_ageGroup->currentText() : QString();
    f.drawNumber = m_drawNumber->text();
    // This is the inverse of setTeamBonus(): index 2 gives 0.5.
    f.teamBonus = m_teamBonus->currentIndex() * 0.25;
    if (m_reason)
        f.reason = QString::fromStdString(m_reason->reason());
    return f;
}

void CSorvAddDiverDlg::accept()
{
    // The reason is checked first, and only in the correction modes, where m_reason exists.
    if (m_reason && !m_reason->checkGiven(this))
        return;
    EntryForm f = readFields();
    // With no check given, every form is taken. A non-empty message refuses the form and keeps the
    // dialog open with the typed values.
    const QString message = m_check ? m_check(f) : QString();
    if (!message.isEmpty()) {
        Prompts::message(this, message);
        return;
    }
    // m_form changes only here, so after Cancel or a refused OK, form() still returns the values
    // the dialog started with.
    m_form = f;
    QDialog::accept();
}
