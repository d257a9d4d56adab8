#include "app/MeetSession.h"

#include "app/StationView.h"
#include "platform/prompts/Prompts.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <utility>

namespace {
const char* const kLockName = "Sorv";
} // namespace

MeetSession::MeetSession(std::string databasePath, StationView& view)
    : m_view(view), m_station(std::move(databasePath)), m_locks(QString::fromLatin1(kLockName))
{
    // Heard inside the failed data call: the message waits for the event loop.
    m_station.connection().setDamageListener([this](const std::string&) {
        QTimer::singleShot(0, &m_deferred, [this] { showDamage(); });
    });
    // Another program deleted or replaced the meet file: the meet this station holds goes back
    // to its path once the refused command has returned.
    m_station.connection().setFileGoneListener([this](const std::string& reason) {
        QTimer::singleShot(0, &m_deferred, [this, reason] { putMeetBack(reason); });
    });
}

bool MeetSession::acquire()
{
    // Single instance: a second station says so and closes as soon as its event loop runs,
    // without the quit question.
    const QString refusal = m_locks.acquire(m_station.databasePath());
    m_ownsProgram = refusal.isEmpty();
    m_station.setRoutineState(kTechRoutine);
    if (m_ownsProgram)
        return true;
    // Also on standard error, so a station started from a terminal or a service says why it
    // went away.
    std::cerr << "Aquavox: " << refusal.toStdString() << std::endl;
    Prompts::message(m_view.dialogParent(), refusal);
    m_view.closeSoon();
    return false;
}

void MeetSession::openMeet()
{
    // The window comes up either way; a database that cannot be used is reported once here
    // and every later operation on it fails quietly or with its own message. Files others could
    // read are made private first; a missing or empty meet file is not started anew unasked.
    if (m_keepers.beforeOpen)
        m_keepers.beforeOpen(m_station.databasePath());
    if (!m_station.connectDatabase())
        offerRestoreAtStart();
    m_station.loadTimerSettings();
    m_station.setCurrentDrawOrder(-1);
}

bool MeetSession::offerRestoreAtStart()
{
    if (!m_keepers.offerRestore)
        return false;
    return m_keepers.offerRestore(
        m_station.databasePath(), m_station.databaseError(), m_station.databaseDamaged(),
        [this](const std::function<bool()>& swap) {
            if (!swap())
                return false;
            if (m_station.connectDatabase())
                return true;
            Prompts::message(m_view.dialogParent(),
                             QString::fromStdString(m_station.databaseError()), Prompts::Critical);
            return false;
        });
}

void MeetSession::putMeetBack(const std::string& reason)
{
    CVelADOConnection& c = m_station.connection();
    if (c.fileGone().empty() || !m_keepers.putBack)
        return; // already put back (or the file was opened again meanwhile)
    std::string message;
    const bool putBack = m_keepers.putBack(c, reason, message);
    // Opened again where it was: the open event, the entry in hand and its marks stay as they are.
    const bool reopened = putBack && m_station.connectDatabase();
    if (putBack && !reopened)
        message += " " + m_station.databaseError();
    Prompts::message(m_view.dialogParent(), QString::fromStdString(message), Prompts::Critical);
    if (reopened)
        m_view.reloadDrawList();
}

void MeetSession::showDamage()
{
    // The file was closed or opened again meanwhile (a restore): nothing to say.
    const std::string damage = m_station.connection().damage();
    if (!damage.empty() && m_keepers.sayDamaged)
        m_keepers.sayDamaged(m_station.databasePath(), damage);
}

bool MeetSession::reopenMeet(const std::function<bool()>& swap)
{
    if (!m_station.idle(m_station.routineState())) {
        Prompts::message(m_view.dialogParent(),
                         QCoreApplication::translate(
                             "MeetSession", "Unable to restore a backup while scoring is "
                                            "open! Finish scoring or choose Back to Next"));
        return false;
    }
    m_station.saveOpenEventState();
    m_station.connection().Close();
    const bool ok = swap();
    // The event that was open belongs to the file that was replaced.
    m_station.forgetOpenEvent();
    if (!m_station.connectDatabase()) {
        Prompts::message(m_view.dialogParent(), QString::fromStdString(m_station.databaseError()),
                         Prompts::Critical);
        return ok;
    }
    m_station.loadTimerSettings();
    if (m_reopened)
        m_reopened();
    return ok;
}

bool MeetSession::confirmQuit()
{
    if (!m_ownsProgram)
        return true;
    // No is the default: one stray Enter must not end the station mid-meet.
    if (Prompts::question(
            m_view.dialogParent(),
            QCoreApplication::translate("MeetSession", "Are you sure you want to quit Aquavox?"),
            Prompts::No) != Prompts::Yes)
        return false;
    m_station.saveOpenEventState();
    if (m_closing)
        m_closing();
    return true;
}

void MeetSession::removeMeetListener(MeetListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener),
                      m_listeners.end());
}

void MeetSession::publish(void (MeetListener::*what)(int))
{
    for (MeetListener* l : m_listeners)
        (l->*what)(m_station.openEventId());
}

void MeetSession::publishDesk(bool accepted)
{
    const DeskState state{m_station.openEventId(), m_station.routineState(),
                          m_station.currentDrawOrder(),
                          !accepted && !m_station.idle(m_station.routineState()), accepted};
    for (MeetListener* l : m_listeners)
        l->deskChanged(state);
}

void MeetSession::publish(void (MeetListener::*what)(const ScoreboardShown&),
                          const ScoreboardShown& page)
{
    for (MeetListener* l : m_listeners)
        (l->*what)(page);
}
