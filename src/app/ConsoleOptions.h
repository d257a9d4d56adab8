#pragma once
// The console's side of the "Options" menu: the six timer settings the station and the
// consoles exchange (sent, asked for, compared, "Choose settings:" when they differ), the saves
// of the "Timer" and "Display Options" dialogs, and the port the link runs on. The dialogs
// themselves are the window's; this is what their answers do.

#include "dialogs/CSorvTimerDlg.h"
#include "link/ConsoleFrameDispatch.h"
#include "platform/streams/PortSettings.h"

#include <functional>
#include <optional>

class ConsoleSession;
class Station;
class StationView;

class ConsoleOptions
{
public:
    // `linkChanged` runs after the port was set up again. Every reference must outlive this.
    ConsoleOptions(Station& station, ConsoleSession& console, StationView& view,
                   std::function<void()> linkChanged);

    // Reads the TIMER row afresh, sends its six console settings and asks for the console's.
    // 0 (nothing sent) when the row cannot be read.
    int sendTimerSettings();
    bool settingsSent() const { return m_settingsSent; }
    // A console's settings report (message 28), against the station's copy.
    void compareConsoleSettings(const consolelink::ConsoleSettings& reported);

    // After the "Timer" dialog: the copy is reloaded; unless it was cancelled, the settings go
    // to the console.
    void timerDialogClosed(bool cancelled);
    // The TIMER row as stored, for the "Timer" and "Display Options" dialogs; empty when it
    // cannot be read.
    std::optional<TimerSettings> storedTimerSettings();
    // The dialogs' saves: each writes only its own columns of the TIMER row.
    TimerSave saveTimerFields(const TimerDialogFields& fields);
    bool saveDisplayFields(int nameDisplay, int teamDisplay);
    // After "Display Options" saved: the copy is reloaded.
    void displayOptionsSaved();

    // What the port dialog offers: the stream's settings, or the system's first serial port at
    // 38400 on a station that started without a port configuration.
    streams::PortSettings portSettingsForSetup() const;
    void applyPortSettings(const streams::PortSettings& settings);

private:
    Station& m_station;
    ConsoleSession& m_console;
    StationView& m_view;
    std::function<void()> m_linkChanged;
    bool m_settingsSent = false;
    bool m_choosingSettings = false;              // "Choose settings:" is open
    consolelink::ConsoleSettings m_consoleReport; // the latest differing report
};
