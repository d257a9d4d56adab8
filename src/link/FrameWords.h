#pragma once
// Frames of the console link told in words, for the monitor: "Judge 3, panel 1: 7.5". Reads a
// frame the way the station builds and dispatches it; changes nothing.

#include "i18n/Words.h"
#include "link/FrameLog.h"

#include <string>
#include <string_view>

namespace consolelink {

// What `frame` says, going in `direction`, as one UTF-8 line in `words`'s language (English by
// default; the values from the frame as they came). A received frame that fails the checks says
// which one; a frame too short for its message's layout says so.
std::string frameWords(std::string_view frame, FrameDirection direction,
                       const i18n::Words& words = i18n::Words());

// True for the link's heartbeat ("0003"), whichever way it goes.
bool isHeartbeat(std::string_view frame);

// Tells the heartbeat traffic apart, frame by frame in the order the frames crossed the link:
// every heartbeat, and the acknowledgement the console sends back for it (the first one
// received after a heartbeat before the station sends anything else). An acknowledgement of a
// frame sent in between is never taken for a heartbeat's.
class HeartbeatTraffic
{
public:
    bool next(FrameDirection direction, std::string_view frame);

private:
    bool m_unanswered = false; // the last frame sent is a heartbeat not yet acknowledged
};

} // namespace consolelink
