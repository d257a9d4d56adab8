#pragma once
// The competition desk's state and its database-side steps, kept apart from the window so they
// can be tested without one: the meet database, the open event and its routine state, the
// current draw position, idle flags, judge counts and the TIMER settings copy.

#include "data/Records.h"
#include "data/Schema.h"
#include "platform/velado/CVelADOConnection.h"

#include <string>

class Station
{
public:
    explicit Station(std::string databasePath);

    // Creates the data folder when missing, connects and prepares a fresh file. False when the
    // file cannot be used; databaseError() then names the file and the reason.
    bool connectDatabase();
    const std::string& databaseError() const { return m_databaseError; }
    // How connectDatabase checks a current file: Later leaves its every page to a check run
    // off the window's thread afterwards.
    void setFileCheck(data::FileCheck check) { m_fileCheck = check; }
    // Whether the file was refused as damaged (a backup can take its place), not for another
    // reason (locked, read-only, a newer station's, not a meet file).
    bool databaseDamaged() const;
    const std::string& databasePath() const { return m_databasePath; }
    CVelADOConnection& connection() { return m_conn; }

    // Reads the TIMER row into the copy; the copy stays as it was when the row cannot be read.
    void loadTimerSettings();
    const TimerSettings& timerSettings() const { return m_timer; }
    // Replaces the copy and writes all twelve fields to the row; false when the row could not
    // be written (the copy is replaced all the same).
    bool saveTimerSettings(const TimerSettings& settings);

    // The active event's id (-1 when none) and routine state as stored.
    int findActiveEvent(int& routineState);
    // Stores the routine state of the event being left, loads `eventId` and makes it the
    // active event. False (nothing changed) when the event cannot be read.
    bool openEvent(int eventId);
    // Saves EVENT_ACTIVE and EVENT_STATE of the open event (at quit).
    bool saveOpenEventState();
    // No event is open any more (the meet file was replaced): nothing is written for it.
    void forgetOpenEvent()
    {
        m_openEventId = -1;
        m_currentDrawOrder = -1;
        m_idle[0] = m_idle[1] = true;
    }

    int openEventId() const { return m_openEventId; }
    const tagEventSetup& setup() const { return m_setup; }
    int routineState() const { return m_routineState; }
    void setRoutineState(int state) { m_routineState = state ? kFreeRoutine : kTechRoutine; }
    // Judges per panel of the routine in force.
    int judges() const { return m_routineState == kFreeRoutine ? m_freeJudges : m_techJudges; }
    int techJudges() const { return m_techJudges; }
    int freeJudges() const { return m_freeJudges; }

    int currentDrawOrder() const { return m_currentDrawOrder; }
    void setCurrentDrawOrder(int order) { m_currentDrawOrder = order; }
    bool idle(int routine) const { return m_idle[routine ? 1 : 0]; }
    void setIdle(int routine, bool idle) { m_idle[routine ? 1 : 0] = idle; }

private:
    std::string m_databasePath;
    std::string m_databaseError;
    data::FileCheck m_fileCheck = data::FileCheck::Now;
    CVelADOConnection m_conn;
    TimerSettings m_timer;
    tagEventSetup m_setup;
    int m_openEventId = -1;
    int m_routineState = kTechRoutine;
    int m_techJudges = 0;
    int m_freeJudges = 0;
    int m_currentDrawOrder = -1;
    bool m_idle[2] = {true, true};
};
