#pragma once
// What the station controller asks of the score area: the entry's controls, the routine
// latches and captions, the clocks, the judges' console status bars and the link light. The
// score area implements it and only draws; every decision is the controller's.

#include "link/JudgeStatus.h"

class QString;
struct ScoringControls;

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
    // consolelink::kLightDataArrived, kLightWaiting or kLightLost.
    virtual void showLinkLight(int state) = 0;

    // Mark box `judge` (1 to 9) of `panel` (0 or 1) shows `text`, already through the mark text
    // rule, and holds `value` (-1.0 when empty).
    virtual void setMarkText(int panel, int judge, const QString& text, double value) = 0;
    virtual double markValue(int panel, int judge) const = 0;
    virtual void showPanelScore(int panel, const QString& text, double value) = 0;
};
