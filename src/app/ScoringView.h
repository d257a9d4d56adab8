#pragma once
// What the scoring desk asks of the score area: the entry's controls, the routine latches and
// captions, the clocks, the judges' console status bars and the link light. The score area
// implements it and only draws; every decision is the desks'.

#include "data/Records.h"
#include "link/JudgeStatus.h"

#include <array>

#include <QString>

struct ScoringControls;

// The current entry panel's texts; all empty clears it.
struct EntryPanelTexts
{
    QString name, affiliation, title, remaining;
    QString figures, technical, free, total;
};

// The three penalty lists.
enum class Penalty
{
    Team,
    Time,
    Tech
};

// The three clocks and their looks.
enum class ClockId
{
    Routine,
    Deck,
    Team
};
enum class ClockColour
{
    Stopped, // red
    Armed,   // yellow: the deck clock waits for the routine clock
    Running  // green
};

class ScoringView
{
public:
    virtual ~ScoringView() = default;

    virtual void applyScoringControls(const ScoringControls& controls) = 0;
    // "Tech" pressed for the technical routine (0), "Free" for the free routine (1).
    virtual void showRoutineLatches(int routine) = 0;
    // Captions of the display buttons and panels for the routine.
    virtual void setRoutineCaptions(int routine) = 0;
    // With acceptShown, "Accept" is shown and enabled and "Next" hidden; otherwise "Accept" is
    // hidden and disabled and "Next" shown, enabled as asked.
    virtual void setFlowButtons(bool nextEnabled, bool acceptShown) = 0;
    virtual void setScoreboardButtonsEnabled(bool enabled) = 0;
    // No clock runs: the three "Stop" buttons are hidden and disabled.
    virtual void hideClockStops() = 0;
    // The three clocks read zero, stopped.
    virtual void resetClocks() = 0;
    // Places the bars of the records and marks which are in use; nothing is drawn until the
    // consoles report (drawJudgeStatus).
    virtual void placeJudgeStatus(const consolelink::JudgeStatusRecords& records) = 0;
    // Draws the bars in use as entered or not.
    virtual void drawJudgeStatus(const consolelink::JudgeStatusRecords& records) = 0;
    // Draws the judges' devices of the records (device, deviceMarked): present or lost.
    virtual void drawDevicePresence(const consolelink::JudgeStatusRecords& records)
    {
        (void)records;
    }
    // consolelink::kLightDataArrived, kLightWaiting or kLightLost.
    virtual void showLinkLight(int state) = 0;
    // A note the light carries in its tooltip (the link overloaded); empty for none.
    virtual void showLinkNote(const QString& note) = 0;
    // What the link is doing, in words (the light's tooltip and the window's status bar).
    virtual void showLinkStatus(const QString& text) { (void)text; }

    // Mark box `judge` (1 to 9) of `panel` (0 or 1) shows `text`, already through the mark text
    // rule, and holds `value` (-1.0 when empty).
    virtual void setMarkText(int panel, int judge, const QString& text, double value) = 0;
    virtual double markValue(int panel, int judge) const = 0;
    virtual void showPanelScore(int panel, const QString& text, double value) = 0;
    // A panel score typed by hand, shown as the score rule reads it; its value stays.
    virtual void setPanelScoreText(int panel, const QString& text)
    {
        (void)panel;
        (void)text;
    }
    // Marks the boxes of `panel` whose marks the trimmed mean dropped ([judge - 1] true) and
    // unmarks the rest; all false unmarks the panel. Emptying the area unmarks every box.
    virtual void showDroppedMarks(int panel, const std::array<bool, kMaxJudges>& dropped) = 0;

    // The score area as the swimmer flow reads and fills it.
    virtual QString markText(int panel, int judge) const = 0;
    virtual QString panelScoreText(int panel) const = 0;
    virtual QString penaltyText(Penalty which) const = 0;
    virtual void setPenaltyText(Penalty which, const QString& text) = 0;
    virtual void showTotal(const QString& text, double value) = 0;
    // Marks, panel scores and total empty (values -1.0); the penalty lists lose their selection.
    virtual void clearScoreArea() = 0;
    // Every mark box holds -1.0 again; its text stays shown until the next entry.
    virtual void forgetMarkValues() = 0;
    virtual void showEntryPanel(const EntryPanelTexts& texts) = 0;
    // Keyboard focus: the first judge's mark of panel 1, or "Next".
    virtual void focusFirstMark() = 0;
    virtual void focusNext() = 0;

    // A clock's text and colour, and which of its Start and Stop shows.
    virtual QString clockText(ClockId clock) const = 0;
    virtual void showClock(ClockId clock, const QString& text, ClockColour colour) = 0;
    virtual void showClockButtons(ClockId clock, bool running) = 0;

    // The box being typed in takes its text as leaving it would: through its rule, announced.
    // Runs before every command.
    virtual void commitPendingEdit() {}
};
