#pragma once
// The top of the main window: the entry being judged, its marks and scores, penalties, clocks,
// the flow buttons and the status lights. Positions follow the station's fixed layout (client
// pixels), so other parts can place things by the same coordinates. Holds widgets only; the
// main window decides what is enabled when.

#include <QWidget>
#include <map>

class CSorvEditJudgeScore;
class CSorvEditTime;
class CSorvPenComboBox;
class JudgeStatusBar;
class LinkLight;
class QLabel;
class QPushButton;

class ScoreArea : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 380; // the tab window starts this far below the top
    static constexpr int kWidth = 800;

    explicit ScoreArea(QWidget* parent = nullptr);

    // The element with a main-window id (ctl::...), or null.
    QWidget* control(int id) const;
    QPushButton* button(int id) const;
    // panel 0 or 1, judge 1 to 9.
    CSorvEditJudgeScore* mark(int panel, int judge) const;
    JudgeStatusBar* statusBar(int slot) const { return m_status[slot]; }
    LinkLight* linkLight() const { return m_link; }
    CSorvEditTime* clock(int id) const;

    // Shows judges 1 to 3 always and 4 to `judges` in both panels; hides the rest.
    void showMarkBoxes(int judges);
    // Marks the status bars of judges 1 to `judges` in use, in both rows, none entered.
    void layoutJudgeStatus(int judges);
    // Captions of the display buttons and panels for the routine in force.
    void setRoutineCaptions(int routine);
    // Empties the entry panel: name, affiliation, event title, remaining and standings.
    void clearEntryPanel();
    // Sets the three clocks to 0:00, stopped.
    void resetClocks();

private:
    QLabel* addLabel(int id, const QString& name, const QRect& geometry);
    QLabel* addCaption(const QString& text, const QRect& geometry);
    QPushButton* addButton(int id, const QString& text, const QString& name, const QRect& geometry);

    std::map<int, QWidget*> m_controls;
    CSorvEditJudgeScore* m_marks[2][9] = {};
    JudgeStatusBar* m_status[18] = {};
    LinkLight* m_link = nullptr;
    QLabel* m_panelCaption[2] = {};
};
