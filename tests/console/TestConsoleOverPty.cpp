// aquavox-console itself on its pseudo-terminal: with --auto-marks its judges answer the
// station's "Next" frame with their marks, as the same simulator with the same seed gives them.
#include "console/ConsoleSimulator.h"
#include "link/FrameCutter.h"
#include "link/MessageFrames.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

namespace {

// The station's end of the console's pseudo-terminal.
class StationEnd
{
public:
    explicit StationEnd(const std::string& path) : m_fd(::open(path.c_str(), O_RDWR | O_NOCTTY)) {}
    ~StationEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StationEnd(const StationEnd&) = delete;
    StationEnd& operator=(const StationEnd&) = delete;
    bool isOpen() const { return m_fd >= 0; }
    bool send(const std::string& bytes)
    {
        return ::write(m_fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    // Frames from the console until `count` have come or ten seconds passed.
    std::vector<std::string> frames(std::size_t count)
    {
        std::vector<std::string> out;
        QDeadlineTimer deadline(10000);
        while (out.size() < count && !deadline.hasExpired()) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char buf[512];
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0)
                break;
            for (std::string& f : m_cutter.feed(std::string_view(buf, static_cast<std::size_t>(n))))
                out.push_back(std::move(f));
        }
        return out;
    }

private:
    int m_fd;
    consolelink::FrameCutter m_cutter;
};

TEST(ConsoleOverPty, AutoMarksAnswerNext)
{
    QProcess console;
    console.start(QStringLiteral(AQUAVOX_CONSOLE_EXE),
                  {"--auto-marks", "--seed", "42", "--marks-after", "0"});
    ASSERT_TRUE(console.waitForStarted());
    ASSERT_TRUE(console.waitForReadyRead(10000));
    const QString first = QString::fromUtf8(console.readLine()).trimmed();
    ASSERT_TRUE(first.startsWith("port: ")) << first.toStdString();
    StationEnd station(first.mid(6).toStdString());
    ASSERT_TRUE(station.isOpen());

    // Four judges, one panel, then "Next" of the technical routine.
    const std::string bytes = consolelink::setJudgesFrame(4) + consolelink::setPanelsFrame(1) +
                              consolelink::eventToScoreFrame(5, consolelink::EventToScoreInput{});
    ASSERT_TRUE(station.send(bytes));
    consolesim::ConsoleSimulator expected;
    expected.setAutoMarks({42, 0, 0});
    const consolesim::Output answer = expected.onStationBytes(bytes);
    std::vector<std::string> want = answer.frames;
    for (const consolesim::LaterFrame& f : answer.later)
        want.push_back(f.frame);
    ASSERT_EQ(want.size(), 3u + 4u); // three acknowledgements, four marks
    // The acknowledgements come first, the marks after.
    EXPECT_EQ(station.frames(want.size()), want);

    console.closeWriteChannel();
    console.kill();
    console.waitForFinished();
}

} // namespace
