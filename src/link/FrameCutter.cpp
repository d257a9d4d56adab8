#include "link/FrameCutter.h"

#include "link/Frame.h"

namespace consolelink {

std::vector<std::string> FrameCutter::feed(std::string_view bytes)
{
    std::vector<std::string> frames;
    m_buffer.append(bytes);
    std::size_t start = 0;
    for (;;) {
        const std::size_t soh = m_buffer.find(kSOH, start);
        if (soh == std::string::npos) {
            start = m_buffer.size();
            break;
        }
        const std::size_t eot = m_buffer.find(kEOT, soh);
        if (eot == std::string::npos) {
            start = soh;
            break;
        }
        // A second SOH before the EOT starts the frame again: the first one was cut short.
        const std::size_t again = m_buffer.rfind(kSOH, eot);
        frames.push_back(m_buffer.substr(again, eot - again + 1));
        start = eot + 1;
    }
    m_buffer.erase(0, start);
    if (m_buffer.size() > kMaxBuffered)
        m_buffer.erase(0, m_buffer.size() - kMaxBuffered);
    return frames;
}

} // namespace consolelink
