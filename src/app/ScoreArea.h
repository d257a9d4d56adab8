#pragma once
// The top of the main window: the entry being judged, its marks and scores, penalties, clocks,
// the flow buttons and the status lights. Positions follow the station's fixed layout (client
// pixels), so other parts can place things by the same coordinates. Holds widgets only; the
// scoring desk decides what is enabled and shown, through ScoringView, and what a typed text
// means (ScoreAreaDrawing.cpp draws, ScoreAreaLooks the faces).

#include "app/ScoringView.h"

#include <QWidget>
#include <map>
#include <vector>

class CSorvEditJudgeScore;
class CSorvEditTime;
class CSorvPenComboBox;
class JudgeStatusBar;
class LinkLight;
class QLabel;
class QPushButton;

class ScoreArea : public QWidget, public ScoringView
{
    Q_OBJECT
public:
    static constexpr int kHeight = 380; // the tab window starts this far below the top
    static constexpr int kWidth = 800;  // the narrowest; a wider area widens the entry's texts
                                        // and keeps the scores and buttons at its right edge

    explicit ScoreArea(QWidget* parent = nullptr);

    // The element with a main-window id (ctl::...), or null.
    QWidget* control(int id) const;
    QPushButton* button(int id) const;
    // panel 0 or 1, judge 1 to 9.
    CSorvEditJudgeScore* mark(int panel, int judge) const;
    JudgeStatusBar* statusBar(int slot) const { return m_status[slot]; }
    LinkLight* linkLight() const { return m_link; }
    // A line over the entry's name, for the window to say how to go on while there is no
    // entry to show; hidden until shown.
    QLabel* hintLine() const { return m_hint; }
    CSorvEditTime* clock(int id) const;
    // The box being typed in (mark, score, total, penalty list or clock) takes its text as
    // leaving it would: through its rule, announced. Runs before every command of the window.
    void commitPendingEdit() override;

    // ScoringView
    void applyScoringControls(const ScoringControls& controls) override;
    void showRoutineLatches(int routine) override;
    void setRoutineCaptions(int routine) override;
    void setFlowButtons(bool nextEnabled, bool acceptShown) override;
    void setScoreboardButtonsEnabled(bool enabled) override;
    void hideClockStops() override;
    void resetClocks() override;
    void placeJudgeStatus(const consolelink::JudgeStatusRecords& records) override;
    void drawJudgeStatus(const consolelink::JudgeStatusRecords& records) override;
    void drawDevicePresence(const consolelink::JudgeStatusRecords& records) override;
    void showLinkLight(int state) override;
    void showLinkNote(const QString& note) override;
    void showLinkStatus(const QString& text) override;
    void setMarkText(int panel, int judge, const QString& text, double value) override;
    double markValue(int panel, int judge) const override;
    void showPanelScore(int panel, const QString& text, double value) override;
    void setPanelScoreText(int panel, const QString& text) override;
    void showDroppedMarks(int panel, const std::array<bool, kMaxJudges>& dropped) override;
    // Whether the box of `judge` (1 to 9) of `panel` shows its mark as dropped.
    bool isMarkDropped(int panel, int judge) const;
    QString markText(int panel, int judge) const override;
    QString panelScoreText(int panel) const override;
    QString penaltyText(Penalty which) const override;
    void setPenaltyText(Penalty which, const QString& text) override;
    void showTotal(const QString& text, double value) override;
    void clearScoreArea() override;
    void forgetMarkValues() override;
    void showEntryPanel(const EntryPanelTexts& texts) override;
    void focusFirstMark() override;
    void focusNext() override;
    QString clockText(ClockId clock) const override;
    void showClock(ClockId clock, const QString& text, ClockColour colour) override;
    void showClockButtons(ClockId clock, bool running) override;

signals:
    // A mark box left after typing, with the text typed.
    void markTyped(int panel, int judge, const QString& text);
    // A mark box's text changed by a key, before it is left.
    void markEdited(int panel, int judge);
    // A panel score box left after typing, with the text typed.
    void panelScoreTyped(int panel, const QString& text);
    // The total box left after typing, or a penalty list changed.
    void scoresEdited();
    // The link's state in words changed.
    void linkStatusChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CSorvPenComboBox* penaltyList(Penalty which) const;
    QLabel* label(int id) const;
    QLabel* addLabel(int id, const QString& name, const QRect& geometry);
    QLabel* addCaption(const QString& text, const QRect& geometry);
    // A caption whose English `source` (a literal) follows the language.
    QLabel* addCaption(const char* source, const QRect& geometry);
    // `text`, a literal or null for none yet, follows the language.
    QPushButton* addButton(int id, const char* text, const QString& name, const QRect& geometry);
    // Shows `source` (a literal) on a caption or button in the installed language, now and after
    // each change of language.
    void setSourceText(QWidget* w, const char* source);
    void showSourceText(QWidget* w);
    // Sets `w`'s text in smaller type where it would be cut.
    void fitText(QWidget* w);
    void placeLinkCaption();
    // Every caption and button and the panels' captions in the installed language.
    void retranslate();
    // The window-wide keys of the score area's buttons (the shortcut table), shown in the
    // buttons' tooltips.
    void installShortcuts();
    // Tooltips naming each button and its keys, in the language shown.
    void showTips();
    // Empties the entry panel: name, affiliation, event title, remaining and standings.
    void clearEntryPanel();
    // The light's tooltip: the link's status, then its overload note.
    void drawLinkTip();
    // How a widget follows the area's extra width (beyond kWidth): its x moves by `move` times
    // the extra, its width grows by `grow` times it. Its geometry now is its place at kWidth.
    void follow(QWidget* w, double move, double grow);
    // Strikes a mark box through and says why to its tooltip and screen readers, or undoes it.
    void showDropped(CSorvEditJudgeScore* box, bool dropped);

    struct Follower
    {
        QWidget* widget;
        QRect base;
        double move, grow;
    };
    std::vector<Follower> m_followers;

    std::map<int, QWidget*> m_controls;
    CSorvEditJudgeScore* m_marks[2][9] = {};
    JudgeStatusBar* m_status[consolelink::kJudgeStatusSlots] = {};
    LinkLight* m_link = nullptr;
    QLabel* m_linkCaption = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_panelCaption[2] = {};
    int m_routine = 0; // whose captions the panels and scoreboard buttons show
    QString m_linkStatus, m_linkNote;
};
