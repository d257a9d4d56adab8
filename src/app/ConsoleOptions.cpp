/*
 * Carries out the console's side of the timer settings and port dialogs. sendTimerSettings reads
 * the stored TIMER row, writes its packets and asks the console for its settings.
 * compareConsoleSettings classifies each report, taking into account whether settings were sent,
 * and when they must be chosen it asks the operator through the view. Depending on the answer it
 * either resends the station's settings or saves the console's. The dialog hooks reload the
 * station's copy or save fields through its connection. Port changes go to the session, then to
 * the linkChanged callback.
 */
#include "app/ConsoleOptions.h"

#include "app/ConsoleSession.h"
#include "app/Station.h"
#include "app/StationView.h"
#include "app/TimerRow.h"
#include "data/TimerTable.h"
#include "link/MessageFrames.h"
#include "link/MessageIds.h"
#include "link/SettingsExchange.h"
#include "platform/SerialPorts.h"
#include "platform/prompts/Prompts.h"

#include <QCoreApplication>
#include <utility>

ConsoleOptions::ConsoleOptions(Station& station, ConsoleSession& console, StationView& view,
                               std::function<void()> linkChanged)
    : m_station(station), m_console(console), m_view(view), m_linkChanged(std::move(linkChanged))
{
}

void ConsoleOptions::compareConsoleSettings(const consolelink::ConsoleSettings& reported)
{
    // Nothing returns quietly, ReportError tells the operator, and only Choose goes on to the
    // prompt.
    switch (consolelink::settingsReply(m_settingsSent, m_station.timerSettings(), reported)) {
    case consolelink::SettingsReply::Nothing:
        return;
    case consolelink::SettingsReply::ReportError:
        Prompts::message(
            m_view.dialogParent(),
            QCoreApplication::translate("ConsoleOptions", "Error Setting Timer Configuration"));
        return;
    case consolelink::SettingsReply::Choose:
        break;
    }
    // One "Choose settings:" at a time: a report arriving while it is open (its modal loop runs
    // the link) only updates what "console" means when the operator answers.
    m_consoleReport = reported;
    if (m_choosingSettings)
        return;
    // The flag is held across the modal prompt; any report arriving meanwhile only refreshes
    // m_consoleReport and returns at the check above.
    m_choosingSettings = true;
    const int choice = m_view.chooseSettings();
    m_choosingSettings = false;
    switch (choice) {
    case StationView::kUseStation:
        sendTimerSettings();
        break;
    case StationView::kUseConsole: {
        TimerSettings s = m_station.timerSettings();
        // The console's values are merged into a copy of the station's settings, and that copy is
        // saved.
        consolelink::takeConsoleSettings(s, m_consoleReport);
        m_station.saveTimerSettings(s);
        break;
    }
    default:
        break; // closed another way: nothing changes
    }
}

int ConsoleOptions::sendTimerSettings()
{
    TimerSettings row;
    // When the row cannot be read, nothing is written and m_settingsSent is left as it was.
    if (!data::LoadTimerSettings(m_station.connection(), row))
        return 0;
    consolelink::ConsoleWriters& w = m_console.writers();
    for (const consolelink::SettingsPacket& p : consolelink::consoleSettingsPackets(row))
        w.WriteTimerPacket(p.id, p.value);
    // The flag is set before the request goes out, so the console's reply is compared knowing
    // settings were sent.
    m_settingsSent = true;
    w.GeneralNoWait(consolelink::kIdRequestSettings, consolelink::kParamNone);
    return 1;
}

void ConsoleOptions::timerDialogClosed(bool cancelled)
{
    // The copy is reloaded even on cancel; only the send depends on the dialog's outcome.
    m_station.loadTimerSettings();
    if (!cancelled)
        sendTimerSettings();
}

void ConsoleOptions::displayOptionsSaved()
{
    m_station.loadTimerSettings();
}

std::optional<TimerSettings> ConsoleOptions::storedTimerSettings()
{
    TimerSettings row;
    if (!data::LoadTimerSettings(m_station.connection(), row))
        return std::nullopt;
    return row;
}

TimerSave ConsoleOptions::saveTimerFields(const TimerDialogFields& fields)
{
    return saveTimerDialogFields(m_station.connection(), fields);
}

bool ConsoleOptions::saveDisplayFields(int nameDisplay, int teamDisplay)
{
    return saveDisplayOptions(m_station.connection(), nameDisplay, teamDisplay);
}

streams::PortSettings ConsoleOptions::portSettingsForSetup() const
{
    streams::PortSettings s = m_console.portSettings();
    // Without a loaded configuration, only the path and baud rate are replaced; the other fields
    // keep the stream's values.
    if (!m_console.configurationLoaded()) {
        s.path = platform::defaultSerialPort();
        s.baudRate = 38400;
    }
    return s;
}

void ConsoleOptions::applyPortSettings(const streams::PortSettings& settings)
{
    m_console.applyPortSettings(settings);
    // The callback may be empty; the port is applied either way.
    if (m_linkChanged)
        m_linkChanged();
}
