#pragma once
// One read transaction on a connection, as a scope: every read inside it sees the file as it was
// at the first read, while another connection (the window) goes on writing. The meet file keeps
// a write-ahead log, so the writer is not held up. Only for connections that read.

#include "platform/velado/CVelADOConnection.h"

namespace velado {

class ReadSnapshot
{
public:
    explicit ReadSnapshot(CVelADOConnection& c) : m_c(c), m_begun(c.Execute("BEGIN") != 0) {}
    ~ReadSnapshot()
    {
        if (m_begun)
            m_c.Execute("COMMIT");
    }
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
    CVelADOConnection& m_c;
    bool m_begun;
};

} // namespace velado
