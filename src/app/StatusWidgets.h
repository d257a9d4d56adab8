#pragma once
// The link light and the judges' console status bars of the score area.

#include "link/JudgeStatus.h"
#include "link/LinkState.h"

#include <QWidget>

// 16 x 16 light in one of the link's states: consolelink::kLightDataArrived (bright green),
// kLightWaiting (heartbeat sent, dark green) or kLightLost (lost or not yet heard, red).
class LinkLight : public QWidget
{
    Q_OBJECT
public:
    explicit LinkLight(QWidget* parent = nullptr);
    void setState(int state);
    int state() const { return m_state; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_state = consolelink::kLightLost;
};

// 45 x 6 bar under a judge's mark box: green when the judge's console reports a mark entered,
// red when not. Drawn once a status report has arrived, and never for a judge who does not
// take part in the routine. A judge's device paired with the seat draws the bar too: as a
// console's while the device is heard from (green once its mark for the entry has landed),
// grey once it has been silent for five seconds.
class JudgeStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit JudgeStatusBar(QWidget* parent = nullptr);
    // Judge 1 to 9 of panel 1 or 2: the bar's accessible name says both and the bar's state.
    void setJudge(int judge, int panel);
    void setInUse(bool inUse);
    void setEntered(bool entered);
    // consolelink::kDeviceNone, kDevicePresent or kDeviceLost; `marked`: the device's mark for
    // the entry being scored has landed.
    void setDevice(int device, bool marked);
    bool inUse() const { return m_inUse; }
    bool entered() const { return m_entered; }
    int device() const { return m_device; }
    // What the bar shows: a mark entered (console or device).
    bool showsMark() const
    {
        return m_entered || (m_device == consolelink::kDevicePresent && m_marked);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateName();
    void updateShown();

    int m_judge = 0;
    int m_panel = 0;
    bool m_inUse = false;
    bool m_entered = false;
    bool m_reported = false;
    int m_device = consolelink::kDeviceNone;
    bool m_marked = false;
};
