/*
 * Fakes of the main window and the score area that answer each desk call by writing to a public
 * field or bumping a counter, and answer each query from those same fields, so a test sets what a
 * desk will read and checks what it was told. Two hooks run test code in the middle of a call:
 * reloader on a draw-list reload and whileChoosing inside the settings choice. Marks are kept per
 * panel 0..1 and judge 1..9, with judge j at index j-1.
 */
#pragma once
// Fakes of the main window and the score area for the desks' tests: they record what the desks
// asked them to show.

#include "app/ScoringControls.h"
#include "app/ScoringView.h"
#include "app/StationView.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class FakeStationView : public StationView
{
public:
    QWidget* dialogParent() override { return nullptr; }
    void setTitle(const QString& t) override { title = t; }
    void reloadDrawList() override
    {
        // The counter goes up even when no reloader is set.
        ++drawListReloads;
        if (reloader)
            reloader();
    }
    void setEventOrderEnabled(bool enabled) override { eventOrderEnabled = enabled; }
    void closeSoon() override { ++closeRequests; }
    void showNotice(const QString& text) override { notices.push_back(text); }
    const std::vector<tagDRAWREC>& drawEntries() const override { return entries; }
    int selectedDrawEntry() const override { return selected; }
    void selectDrawEntry(int index) override { selected = index; }
    void reloadRosterPages() override { ++rosterReloads; }
    void showRecordStatus(const QString& text) override { recordStatus = text; }
    // The hook runs before `choice` is read, so a hook that changes `choice` changes this call's
    // answer.
    int chooseSettings() override
    {
        ++settingsChoices;
        if (whileChoosing)
            whileChoosing();
        return choice;
    }
    std::function<void()> whileChoosing; // runs while "Choose settings:" is open

    QString title;
    QString recordStatus;
    int drawListReloads = 0;
    std::optional<bool> eventOrderEnabled;
    int closeRequests = 0;
    std::vector<tagDRAWREC> entries;
    // -1 until a desk calls selectDrawEntry.
    int selected = -1;
    int rosterReloads = 0;
    int choice = 0;                 // what "Choose settings:" answers
    std::function<void()> reloader; // refills `entries` as the window's list would
    int settingsChoices = 0;
    std::vector<QString> notices; // what the status bar was told, in order
};

class FakeScoringView : public ScoringView
{
public:
    void applyScoringControls(const ScoringControls& c) override { controls = c; }
    void showRoutineLatches(int routine) override { latches = routine; }
    void setRoutineCaptions(int routine) override { captions = routine; }
    void setFlowButtons(bool next, bool accept) override
    {
        nextEnabled = next;
        acceptShown = accept;
    }
    void setScoreboardButtonsEnabled(bool enabled) override { scoreboardEnabled = enabled; }
    void hideClockStops() override { clockStopsHidden = true; }
    void resetClocks() override { ++clockResets; }
    void placeJudgeStatus(const consolelink::JudgeStatusRecords& r) override { placed = r; }
    void drawJudgeStatus(const consolelink::JudgeStatusRecords& r) override { drawn = r; }
    void showLinkLight(int state) override { light = state; }
    void showLinkNote(const QString& note) override { linkNote = note; }
    QString linkNote;
    void showLinkStatus(const QString& text) override { linkStatus = text; }
    // Needs panel 0 or 1 and judge 1..9; judge 1 lands at index 0.
    void setMarkText(int panel, int judge, const QString& text, double value) override
    {
        markTexts[panel][judge - 1] = text;
        marks[panel][judge - 1] = value;
    }
    double markValue(int panel, int judge) const override { return marks[panel][judge - 1]; }
    void showPanelScore(int panel, const QString& text, double) override
    {
        panelScores[panel] = text;
    }
    void showDroppedMarks(int panel, const std::array<bool, kMaxJudges>& d) override
    {
        dropped[panel] = d;
    }
    QString markText(int panel, int judge) const override { return markTexts[panel][judge - 1]; }
    QString panelScoreText(int panel) const override { return panelScores[panel]; }
    QString penaltyText(Penalty which) const override { return penalties[int(which)]; }
    void setPenaltyText(Penalty which, const QString& text) override
    {
        penalties[int(which)] = text;
    }
    void showTotal(const QString& text, double) override { total = text; }
    // Goes through setMarkText so that all 18 slots lose both their text and their value (-1).
    // Panel scores, total and penalties are cleared as well; dropped marks, clocks and the entry
    // panel keep their values.
    void clearScoreArea() override
    {
        for (int p = 0; p < 2; ++p)
            for (int j = 1; j <= 9; ++j)
                setMarkText(p, j, QString(), -1.0);
        panelScores[0] = panelScores[1] = total = QString();
        for (QString& t : penalties)
            t.clear();
    }
    // Unlike clearScoreArea, this resets only the values and keeps the mark texts.
    void forgetMarkValues() override
    {
        for (auto& panel : marks)
            for (double& v : panel)
                v = -1.0;
    }
    void showEntryPanel(const EntryPanelTexts& t) override { entryPanel = t; }
    void focusFirstMark() override { focus = QStringLiteral("mark"); }
    void focusNext() override { focus = QStringLiteral("next"); }
    // The ClockId value indexes a three-slot array, so it must be 0..2.
    QString clockText(ClockId c) const override { return clockTexts[int(c)]; }
    void showClock(ClockId c, const QString& text, ClockColour colour) override
    {
        clockTexts[int(c)] = text;
        clockColours[int(c)] = colour;
    }
    void showClockButtons(ClockId c, bool running) override { clockRunning[int(c)] = running; }

    // Adds each placed record's inUse. Because `placed` is value-initialised, this is 0 before any
    // placeJudgeStatus.
    int inUse() const
    {
        int n = 0;
        for (const auto& r : placed)
            n += r.inUse;
        return n;
    }

    // Each optional stays empty until the desk makes its call, which tells "never called" apart
    // from false or 0.
    std::optional<ScoringControls> controls;
    std::optional<int> latches;
    std::optional<int> captions;
    std::optional<bool> nextEnabled;
    std::optional<bool> acceptShown;
    std::optional<bool> scoreboardEnabled;
    QString linkStatus;
    bool clockStopsHidden = false;
    int clockResets = 0;
    consolelink::JudgeStatusRecords placed{};
    // Optional, unlike `placed`, so a test can see whether drawJudgeStatus ran at all.
    std::optional<consolelink::JudgeStatusRecords> drawn;
    std::optional<int> light;
    QString markTexts[2][9];
    // -1 in every slot, the same value forgetMarkValues sets.
    double marks[2][9] = {{-1, -1, -1, -1, -1, -1, -1, -1, -1},
                          {-1, -1, -1, -1, -1, -1, -1, -1, -1}};
    QString panelScores[2];
    std::array<bool, kMaxJudges> dropped[2] = {};
    QString penalties[3]; // Penalty order: team, time, tech
    QString total;
    EntryPanelTexts entryPanel;
    QString focus;
    QString clockTexts[3];
    ClockColour clockColours[3] = {};
    bool clockRunning[3] = {};
};
