/*
 * Each writer returns 0 at once when the port is closed. Otherwise it builds its frame with the
 * matching builder and returns what SendFrame returns, passing its own name as the label. The
 * judges, panels and event-to-score frames wait for acknowledgement; the others are sent without
 * waiting.
 */
#include "link/ConsoleWriters.h"

#include "link/MessageFrames.h"

namespace consolelink {

int ConsoleWriters::GeneralNoWait(std::string_view id, std::string_view param)
{
    if (!isPortOpen()) {
        return 0;
    }
    return m_sender.SendFrame(generalFrame(id, param), "GeneralNoWait", AckMode::NoWait);
}

int ConsoleWriters::WriteHeartbeat()
{
    if (!isPortOpen()) {
        return 0;
    }
    return m_sender.SendFrame(heartbeatFrame(), "WriteHeartbeat", AckMode::NoWait);
}

int ConsoleWriters::ResetConsole()
{
    if (!isPortOpen()) {
        return 0;
    }
    return m_sender.SendFrame(resetConsoleFrame(), "ResetConsole", AckMode::NoWait);
}

int ConsoleWriters::WriteTimerPacket(std::string_view id, int value)
{
    if (!isPortOpen()) {
        return 0;
    }
    return m_sender.SendFrame(timerPacketFrame(id, value), "WriteTimerPacket", AckMode::NoWait);
}

int ConsoleWriters::WriteSetJudges(const tagEventSetup& setup, int routineState)
{
    if (!isPortOpen()) {
        return 0;
    }
    // Only the judge count of the routine that routineState selects is sent; WriteSetPanels does
    // the same for the panel count.
    return m_sender.SendFrame(setJudgesFrame(setup.routine(routineState).judges), "WriteSetJudges",
                              AckMode::WaitForAck);
}

int ConsoleWriters::WriteSetPanels(const tagEventSetup& setup, int routineState)
{
    if (!isPortOpen()) {
        return 0;
    }
    return m_sender.SendFrame(setPanelsFrame(setup.routine(routineState).panels), "WriteSetPanels",
                              AckMode::WaitForAck);
}

int ConsoleWriters::WriteJudgesScore(int judge, int panelCode, double mark)
{
    // A judge or panel code out of range sends nothing and returns 0, just as a closed port does.
    if (!isPortOpen() || judge < 1 || judge > kMaxJudges || (panelCode != 5 && panelCode != 6)) {
        return 0;
    }
    return m_sender.SendFrame(judgesScoreFrame(judge, panelCode, mark), "WriteJudgesScore",
                              AckMode::NoWait);
}

int ConsoleWriters::WriteEventToScore(int pageCode, const EventToScoreInput& in)
{
    if (!isPortOpen()) {
        return 0;
    }
    return m_sender.SendFrame(eventToScoreFrame(pageCode, in), "WriteEventToScore",
                              AckMode::WaitForAck);
}

int ConsoleWriters::WriteScoreboardPacket(int pageCode, const ScoreboardInput& in)
{
    if (!isPortOpen()) {
        return 0;
    }
    return m_sender.SendFrame(scoreboardFrame(pageCode, in), "WriteScoreboardPacket",
                              AckMode::NoWait);
}

} // namespace consolelink
