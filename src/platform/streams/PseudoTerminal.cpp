/*
 * Gives the program a raw-mode pseudo-terminal pair whose master end it reads and writes directly.
 * The constructor opens both ends, makes them raw and close-on-exec, and makes the master
 * non-blocking. write() and read() rely on that non-blocking master: write() waits in poll() when
 * the master is full, and read() drains it until it runs dry.
 */
#include "platform/streams/PseudoTerminal.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace streams {

PseudoTerminal::PseudoTerminal()
{
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        // On failure both descriptors are -1, so isValid() is false and the destructor closes
        // nothing.
        m_master = m_slave = -1;
        return;
    }
    // Both ends are raw, so bytes pass unchanged: no echo, line editing or CR/LF translation.
    // Close-on-exec keeps child processes from inheriting either descriptor.
    for (int fd : {m_master, m_slave}) {
        termios t{};
        if (tcgetattr(fd, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(fd, TCSANOW, &t);
        }
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    // Non-blocking is needed by read(), which loops until read() returns -1 with EAGAIN, and by
    // write(), which then waits in poll().
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_path = name;
}

PseudoTerminal::~PseudoTerminal()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

bool PseudoTerminal::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_master, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN) {
                // Waits up to one second for room, then retries the remaining bytes; the result of
                // poll() is not checked.
                pollfd p{m_master, POLLOUT, 0};
                ::poll(&p, 1, 1000);
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string PseudoTerminal::read(int timeoutMs)
{
    std::string out;
    pollfd p{m_master, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0 || !(p.revents & POLLIN))
        return out;
    char buf[4096];
    // After the first poll, each read() takes at most 4096 bytes. The loop ends at 0 or -1,
    // usually EAGAIN once the master is drained.
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

} // namespace streams
