#pragma once
// The start-up check of the meet's change record: on a thread of its own, through a connection
// of its own, the chain is checked and replayed over every stored row (data::checkRecord), so a
// big meet never holds the window. The verdict comes back on the window's thread.

#include "platform/streams/ThreadInbox.h"

#include <functional>
#include <string>
#include <thread>

namespace safety {

struct RecordCheckResult
{
    bool holds = false;  // the chain holds and gives every stored value
    std::string status;  // for the status line: "Change record: record verified, head ..."
    std::string problem; // when it does not hold: what the operator is told, in a sentence
};

class RecordCheck
{
public:
    // Starts the check of the file at `databasePath`; `done` runs once on the thread that made
    // this object, unless the object is gone first.
    RecordCheck(std::string databasePath, std::function<void(const RecordCheckResult&)> done);
    ~RecordCheck();
    RecordCheck(const RecordCheck&) = delete;
    RecordCheck& operator=(const RecordCheck&) = delete;

    // The check itself, on the calling thread.
    static RecordCheckResult run(const std::string& databasePath);

private:
    streams::ThreadInbox m_window;
    std::thread m_worker;
};

} // namespace safety
