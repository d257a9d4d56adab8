#pragma once
// A pseudo-terminal pair in raw mode: the far end of a serial link for the console simulator and
// the tests. The station opens slavePath() as its port; the owner talks through the master.
// The pair keeps its own slave descriptor open, so the station may close and reopen the port
// without the master seeing a hang-up; destroying the pair is the cable pulled.

#include <cstddef>
#include <string>
#include <string_view>

namespace streams {

class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool isValid() const { return m_master >= 0; }
    const std::string& slavePath() const { return m_path; }
    int masterFd() const { return m_master; }

    // Writes all bytes to the master; false on failure.
    bool write(std::string_view bytes);
    // Reads what is available within `timeoutMs` (0: only what is already there).
    std::string read(int timeoutMs);

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
};

} // namespace streams
