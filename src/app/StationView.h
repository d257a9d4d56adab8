#pragma once
// What the station controller asks of the main window. The window implements it; the
// controller's tests use a fake.

class QString;
class QWidget;

class StationView
{
public:
    virtual ~StationView() = default;

    // Parent of message boxes, pickers and the wizard.
    virtual QWidget* dialogParent() = 0;
    virtual void setTitle(const QString& title) = 0;
    // Refills the draw list of the open event and routine.
    virtual void reloadDrawList() = 0;
    // The Event Order page's list and buttons take input only while an event is open.
    virtual void setEventOrderEnabled(bool enabled) = 0;
    // Posts a close request; the window closes once its event loop runs.
    virtual void closeSoon() = 0;

    // "Choose settings:" between the console's and the station's: kUseConsole, kUseStation, or
    // 0 when closed another way.
    static constexpr int kUseStation = 1;
    static constexpr int kUseConsole = 2;
    virtual int chooseSettings() = 0;
};
