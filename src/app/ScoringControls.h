#pragma once
// Which score-entry controls are enabled and shown: one rule for every place that turns an
// entry's scoring on or off (opening an event, a routine switch, Next, Accept, Back To Next).
// Plain values in and out, no widgets.

struct ScoringInputs
{
    bool eventOpen = false;
    int techPct = 0;
    int freePct = 0;
    int eventType = 0;
    int judges = 0;           // per panel, routine in force
    bool scoringOpen = false; // an entry is being scored (the routine is not idle)
};

struct ScoringControls
{
    // Panel scores, routine total, time and technical penalties, routine and deck clocks with
    // their Start and Stop, Accept.
    bool entry = false;
    // Team penalty, team clock and its Start and Stop: a combination event being scored.
    bool team = false;
    bool tech = false;    // the "Tech" latch can be pressed
    bool free = false;    // the "Free" latch can be pressed
    int shownMarks = 3;   // mark boxes of judges 1 to shownMarks are shown, in both panels
    int enabledMarks = 0; // mark boxes of judges 1 to enabledMarks are enabled, in both panels
    bool clearEntryPanel = false;
};

ScoringControls scoringControls(const ScoringInputs& in);
