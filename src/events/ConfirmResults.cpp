/*
 * Stores a referee's confirmation of one routine of one event after a chain of checks, and builds
 * the note that names the routines already confirmed. The constructor adds a command to the Event
 * menu; the command runs showDialog, which passes confirm to the dialog as its callback, so every
 * confirmation made there goes through confirm's checks and questions. The referee's name is kept
 * in QSettings under results/referee: it is read as the dialog's default and written only after a
 * confirmation is stored. Stored state is read and written through the data:: functions on m_conn.
 * The ConfirmDesk callbacks supply the open event, the running routine and whether an entry is
 * being scored.
 */
#include "events/ConfirmResults.h"

#include "controls/MenuLookup.h"
#include "data/ConfirmationTable.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "events/ConfirmResultsDialog.h"
#include "events/EventWords.h"
#include "i18n/TranslatedText.h"
#include "platform/prompts/Prompts.h"
#include "platform/velado/CVelADOConnection.h"
#include "reports/ResultStatus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

namespace events {

namespace {

// The routine as the messages name it ("the free routine of ...").
QString routineWord(int routine)
{
    // Any routine other than kFreeRoutine is named technical.
    return routine == kFreeRoutine
               ? QCoreApplication::translate("events::ConfirmResults", "free")
               : QCoreApplication::translate("events::ConfirmResults", "technical");
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

QString eventTitle(CVelADOConnection& c, int eventId)
{
    tagEventSetup setup;
    // If the setup cannot be read, the title is empty and the note still forms around it.
    return data::loadEventSetup(c, eventId, setup) ? qs(setup.title) : QString();
}

// The referee's name stays for the next confirmation, which is mostly the same referee's.
QSettings settingsStore()
{
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Aquavox"));
}

} // namespace

QString officialResultsNote(CVelADOConnection& c, int eventId, const std::vector<int>& routines)
{
    QStringList official;
    QStringList referees;
    // Only routines that have a stored confirmation are counted. A referee who confirmed both
    // routines is listed once, which gives "the technical and free results ... (confirmed by"
    // followed by one name.
    for (const int routine : routines)
        if (const auto k = data::readConfirmation(c, eventId, routine)) {
            official << routineWord(routine);
            if (!referees.contains(qs(k->referee)))
                referees << qs(k->referee);
        }
    // No confirmed routine among those asked for gives an empty string.
    if (official.isEmpty())
        return {};
    return QCoreApplication::translate("events::ConfirmResults",
                                       "the %1 results of \"%2\" are official (confirmed by %3)")
        .arg(official.join(QCoreApplication::translate("events::ConfirmResults", " and ")),
             eventTitle(c, eventId), referees.join(QStringLiteral(", ")));
}

ConfirmResults::ConfirmResults(CVelADOConnection& c, QWidget* window, ConfirmDesk desk)
    : m_conn(c), m_window(window), m_desk(std::move(desk))
{
    addMenuCommand();
}

void ConfirmResults::addMenuCommand()
{
    QMenu* menu = controls::findMenu(m_window, QStringLiteral("Event"));
    // Without an Event menu no command is added; showDialog can still be called directly.
    if (!menu)
        return;
    menu->addSeparator();
    // The menu is the action's Qt parent, so the menu deletes the action with itself.
    auto* action = new QAction(menu);
    i18n::setTranslatedText(action, staticMetaObject.className(),
                            QT_TR_NOOP("Confirm &Results..."));
    action->setObjectName(QStringLiteral("confirmResults"));
    menu->addAction(action);
    connect(action, &QAction::triggered, this, &ConfirmResults::showDialog);
}

void ConfirmResults::showDialog()
{
    const std::vector<data::EventRow> events = data::listEvents(m_conn);
    // Checked before the dialog opens, so the dialog never shows an empty event combo.
    if (events.empty()) {
        Prompts::message(m_window, tr("There is no event whose results could be confirmed."));
        return;
    }
    ConfirmResultsDialog dialog(
        m_conn, events, m_desk.openEventId(), m_desk.routineState(),
        settingsStore().value(QStringLiteral("results/referee")).toString(),
        [this](int eventId, int routine, const QString& referee, QWidget* parent) {
            return confirm(eventId, routine, referee, parent);
        },
        m_window);
    dialog.exec();
}

bool ConfirmResults::confirm(int eventId, int routine, const QString& referee, QWidget* parent)
{
    // simplified() trims the name and folds inner runs of whitespace, so a name made only of
    // blanks is refused like an empty one.
    const QString name = referee.simplified();
    if (name.isEmpty()) {
        Prompts::message(parent, events::eventsText(kMsgNoReferee));
        return false;
    }
    tagEventSetup setup;
    if (!data::loadEventSetup(m_conn, eventId, setup)) {
        Prompts::message(parent, tr("The event cannot be read: %1").arg(qs(m_conn.GetLastError())),
                         Prompts::Critical);
        return false;
    }
    const QString title = qs(setup.title);
    const QString which = tr("the %1 routine of \"%2\"").arg(routineWord(routine), title);
    // A routine whose weight in the setup (freePct or techPct) is 0 is not swum, so there is
    // nothing to confirm.
    if ((routine == kFreeRoutine ? setup.freePct : setup.techPct) == 0) {
        Prompts::message(parent, tr("The %1 routine of \"%2\" is not swum in this "
                                    "event: it has no results to confirm.")
                                     .arg(routineWord(routine), title));
        return false;
    }
    // This check comes before the draw rows are read, so a routine still being scored is refused
    // without any question.
    if (m_desk.beingScored(eventId, routine)) {
        Prompts::message(parent, tr("An entry of %1 is being scored. Accept it, or "
                                    "choose Back To Next, before its results are "
                                    "confirmed.")
                                     .arg(which));
        return false;
    }
    const std::vector<tagDRAWREC> rows = data::readDrawOrders(m_conn, eventId, routine);
    if (rows.empty()) {
        Prompts::message(parent, tr("The %1 routine of \"%2\" has no entries: there "
                                    "are no results to confirm.")
                                     .arg(routineWord(routine), title));
        return false;
    }
    // An entry is scored once its marks are stored (Accept, or a correction).
    const auto unscored = std::count_if(rows.begin(), rows.end(),
                                        [](const tagDRAWREC& r) { return r.judge(0, 1) < 0.0; });
    // The default answer is No, and only an explicit Yes goes on. For example, 3 rows with 1
    // unscored get the singular question, and 2 unscored get the plural one.
    if (unscored > 0 &&
        Prompts::question(
            parent,
            (unscored == 1 ? tr("1 entry of %1 has no score yet.").arg(which)
                           : tr("%1 entries of %2 have no score yet.").arg(unscored).arg(which)) +
                QLatin1Char(' ') + tr("Confirm the results as they are?"),
            Prompts::No) != Prompts::Yes)
        return false;
    // An earlier confirmation is shown with its referee and time, and it is replaced in the new
    // name only on Yes.
    if (const auto before = data::readConfirmation(m_conn, eventId, routine);
        before &&
        Prompts::question(parent,
                          tr("The %1 results of \"%2\" were confirmed by %3, "
                             "%4. Confirm them again in the name of %5?")
                              .arg(routineWord(routine), title, qs(before->referee),
                                   qs(reports::confirmationTime(before->timeLocal)), name),
                          Prompts::No) != Prompts::Yes)
        return false;
    // If the write fails, the connection's last error is shown and the saved referee name is left
    // unchanged.
    if (!data::confirmResults(m_conn, eventId, routine, name.toStdString())) {
        Prompts::message(
            parent, tr("The confirmation could not be stored: %1").arg(qs(m_conn.GetLastError())),
            Prompts::Critical);
        return false;
    }
    // Saved only after a confirmation has been stored, so a refused or failed attempt never
    // changes the default name.
    settingsStore().setValue(QStringLiteral("results/referee"), name);
    // Skipped when the desk left confirmed empty.
    if (m_desk.confirmed)
        m_desk.confirmed(eventId);
    // The confirmation is read back so the message shows the time as it was stored. If that read
    // fails, the message ends without a time.
    const auto stored = data::readConfirmation(m_conn, eventId, routine);
    Prompts::message(
        parent,
        tr("The %1 results of \"%2\" are official: confirmed by %3, %4.")
            .arg(routineWord(routine), title, name,
                 stored ? qs(reports::confirmationTime(stored->timeLocal)) : QString()),
        Prompts::Information);
    return true;
}

} // namespace events
