#pragma once
// The station's writers: each checks the port, builds its frame and hands it to SendFrame.
// Every writer returns 1 only when the console acknowledged the frame, else 0 (also when
// nothing was sent); no caller needs to act on it. Main window's thread only, except
// GeneralNoWait, which the receive path also calls from the serial reader's thread.

#include "data/Records.h"
#include "link/FrameSender.h"
#include "link/Payloads.h"

#include <string_view>

namespace consolelink {

class ConsoleWriters
{
public:
    explicit ConsoleWriters(FrameSender& sender) : m_sender(sender) {}

    bool isPortOpen() const { return m_sender.isPortOpen(); }

    int GeneralNoWait(std::string_view id, std::string_view param);
    int WriteHeartbeat();
    int ResetConsole();
    // `value` 0 to 99.
    int WriteTimerPacket(std::string_view id, int value);
    // Judge and panel counts of `setup` for `routineState`; both wait for acknowledgement.
    int WriteSetJudges(const tagEventSetup& setup, int routineState);
    int WriteSetPanels(const tagEventSetup& setup, int routineState);
    // `judge` 1 to 9, `panelCode` 5 (first panel) or 6 (second); anything else sends nothing.
    int WriteJudgesScore(int judge, int panelCode, double mark);
    // Page codes 05/06, 15/16, 25/26; waits for acknowledgement.
    int WriteEventToScore(int pageCode, const EventToScoreInput& in);
    // Page codes 11-13, 21-23, 00. The "no current swimmer" message is the window's, after
    // it has checked isPortOpen().
    int WriteScoreboardPacket(int pageCode, const ScoreboardInput& in);

private:
    FrameSender& m_sender;
};

} // namespace consolelink
