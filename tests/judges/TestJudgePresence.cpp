// A judge's device on the main window's judges' status bars, offscreen: present while it pings,
// lost after five silent seconds on the devices' own clock, gone when revoked.
#include "app/MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ScoreArea.h"
#include "app/StationRoot.h"
#include "app/StatusWidgets.h"
#include "judges/JudgesFeature.h"
#include "support/WaitFor.h"
#include "web/LiveServer.h"

#include <QAccessible>
#include <QSettings>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

class JudgePresence : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path()));
        seedEvent("Duet A", kTechRoutine, true); // 5 judges, 2 panels
        m_window = std::make_unique<CSorvDlg>(dbPath());
        m_window->show();
        ASSERT_NE(m_window->root().judgeDevices(), nullptr);
        devices().setClock([this] { return m_nowMs; });
    }

    judges::JudgeDevices& devices() { return m_window->root().judgeDevices()->devices(); }
    JudgeStatusBar* bar(int slot) { return m_window->scoreArea()->statusBar(slot); }

    // A request as the page sends it, straight to the devices' handler; its answer, once the
    // window's events (the presence check it asks for) have run.
    web::PostReply request(const std::string& path, const nlohmann::json& body,
                           const std::string& token = {})
    {
        web::PostRequest r;
        r.path = path;
        r.address = r.group = "192.0.2.7";
        if (!token.empty())
            r.authorization = "Bearer " + token;
        r.body = body.dump();
        std::optional<web::PostReply> reply;
        devices().handle(r, web::PostResponder([&](web::PostReply p) { reply = std::move(p); }));
        EXPECT_TRUE(waitFor([&] { return reply.has_value(); }));
        QCoreApplication::processEvents();
        return reply.value_or(web::PostReply{0, "{}"});
    }

    TempFolder m_settings;
    std::unique_ptr<CSorvDlg> m_window;
    std::int64_t m_nowMs = 1000;
};

TEST_F(JudgePresence, PairedDeviceIsPresentThenLostThenGoneWhenRevoked)
{
    const judges::Seat seat{1, 3}; // second panel, judge 3
    const int slot = 9 + 2;
    ASSERT_TRUE(bar(slot)->inUse());
    EXPECT_FALSE(bar(slot)->isVisible()); // no console report, no device

    const web::PostReply paired = request("/judge/pair", {{"pin", devices().newPin(seat)}});
    ASSERT_EQ(paired.status, 200);
    const std::string token = nlohmann::json::parse(paired.json)["token"];
    EXPECT_EQ(bar(slot)->device(), consolelink::kDevicePresent);
    EXPECT_TRUE(bar(slot)->isVisible());
    EXPECT_TRUE(bar(slot)->accessibleName().endsWith(QStringLiteral("device present")))
        << bar(slot)->accessibleName().toStdString();
    EXPECT_EQ(bar(slot - 1)->device(), consolelink::kDeviceNone); // only its own seat

    // Pings keep it present; more than five seconds of silence lose it.
    m_nowMs += 4000;
    ASSERT_EQ(request("/judge/state", nlohmann::json::object(), token).status, 200);
    m_nowMs += judges::kHeartbeatLostMs;
    devices().checkPresence();
    EXPECT_EQ(bar(slot)->device(), consolelink::kDevicePresent);
    m_nowMs += 1;
    devices().checkPresence();
    EXPECT_EQ(bar(slot)->device(), consolelink::kDeviceLost);
    EXPECT_TRUE(bar(slot)->isVisible());
    EXPECT_TRUE(bar(slot)->accessibleName().endsWith(QStringLiteral("device lost")));

    // Heard again: present again.
    ASSERT_EQ(request("/judge/state", nlohmann::json::object(), token).status, 200);
    EXPECT_EQ(bar(slot)->device(), consolelink::kDevicePresent);

    // A routine switch lays the bars out again; the device stays on its seat.
    m_window->root().scoring().switchRoutine(kTechRoutine);
    EXPECT_EQ(bar(slot)->device(), consolelink::kDevicePresent);
    EXPECT_TRUE(bar(slot)->isVisible());

    devices().revoke(seat);
    EXPECT_EQ(bar(slot)->device(), consolelink::kDeviceNone);
    EXPECT_FALSE(bar(slot)->isVisible());
}

} // namespace
