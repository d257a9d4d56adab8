#pragma once
// A station (composition root and desks) whose console link runs over a real pseudo-terminal:
// the test plays the console on the master side. The heartbeat timer is slowed to an hour;
// tests tick by hand.

#include "FakeViews.h"
#include "MainWindowFixture.h"

#include "app/ConsoleSession.h"
#include "app/StationRoot.h"
#include "link/Frame.h"
#include "link/FrameCutter.h"
#include "platform/streams/PortConfigFile.h"
#include "platform/streams/PseudoTerminal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <memory>
#include <string>
#include <vector>

class ConsoleLinkFixture : public MainWindowFixture
{
protected:
    std::string dataFolder() const { return m_data.path() + "/velmora/Aquavox"; }

    // "PortCfg.dat" naming `path` as the port.
    void writePortConfig(const std::string& path)
    {
        platform::makePrivateFolderFor(dbPath());
        streams::PortSettings s;
        s.path = path;
        streams::PortConfigContents c;
        c.classId = streams::SerialStream::classId();
        c.state = streams::encodePortSettings(s);
        ASSERT_TRUE(streams::writePortConfigFile(dataFolder() + "/PortCfg.dat", c));
    }

    StationRoot& start()
    {
        m_controller = std::make_unique<StationRoot>(dbPath(), view, scoring);
        m_controller->scoring().console().setHeartbeatPeriod(std::chrono::hours(1));
        m_controller->startUp();
        return *m_controller;
    }

    // Frames the station wrote, waiting until `count` have come (up to five seconds) while
    // the station's events run.
    std::vector<std::string> stationFrames(std::size_t count)
    {
        QDeadlineTimer deadline(5000);
        while (m_received.size() < count && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            for (std::string& f : m_cutter.feed(pty.read(10)))
                m_received.push_back(std::move(f));
        }
        std::vector<std::string> out;
        const std::size_t n = std::min(count, m_received.size());
        out.assign(m_received.begin(), m_received.begin() + static_cast<long>(n));
        m_received.erase(m_received.begin(), m_received.begin() + static_cast<long>(n));
        return out;
    }
    static std::string id(const std::string& frame) { return frame.substr(1, 4); }
    std::vector<std::string> ids(const std::vector<std::string>& frames)
    {
        std::vector<std::string> out;
        for (const std::string& f : frames)
            out.push_back(id(f));
        return out;
    }
    void send(const std::string& frame) { ASSERT_TRUE(pty.write(frame)); }

    streams::PseudoTerminal pty;
    FakeStationView view;
    FakeScoringView scoring;
    std::unique_ptr<StationRoot> m_controller;

private:
    consolelink::FrameCutter m_cutter;
    std::vector<std::string> m_received;
};
