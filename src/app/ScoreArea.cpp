#include "app/ScoreArea.h"

#include "app/ControlIds.h"
#include "app/ScoringControls.h"
#include "app/Shortcuts.h"
#include "app/StatusWidgets.h"
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/CSorvEditTime.h"
#include "dialogs/CSorvPenComboBox.h"
#include "scoring/PanelCaptions.h"

#include "scoring/MarkText.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

const QColor kSilver(192, 192, 192);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
// The face of a box that is closed to typing: an accepted or stored mark or score.
const QColor kClosedBase(220, 228, 238);

// A closed box keeps its text in full contrast (not the greyed text of a disabled box) and
// shows it is closed by its face instead.
void keepTextReadableWhenClosed(QLineEdit* box)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    p.setColor(QPalette::Disabled, QPalette::Base, kClosedBase);
    box->setPalette(p);
}

int clockControl(ClockId c)
{
    return c == ClockId::Routine ? ctl::kRoutineClock
           : c == ClockId::Deck  ? ctl::kDeckClock
                                 : ctl::kTeamClock;
}
int startControl(ClockId c)
{
    return c == ClockId::Routine ? ctl::kRoutineStart
           : c == ClockId::Deck  ? ctl::kDeckStart
                                 : ctl::kTeamStart;
}
int stopControl(ClockId c)
{
    return c == ClockId::Routine ? ctl::kRoutineStop
           : c == ClockId::Deck  ? ctl::kDeckStop
                                 : ctl::kTeamStop;
}
int penaltyControl(Penalty p)
{
    return p == Penalty::Team   ? ctl::kTeamPenalty
           : p == Penalty::Time ? ctl::kTimePenalty
                                : ctl::kTechPenalty;
}

QFont boldFont(const char* face, int pixels)
{
    QFont f(QString::fromLatin1(face));
    f.setPixelSize(pixels);
    f.setWeight(QFont::Bold);
    return f;
}

// The room a line edit gives its text: the style's contents rectangle less the text margins and
// the edit's own two pixels on either side.
int textRoom(const QLineEdit* box)
{
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->contentsRect();
    opt.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.state |= QStyle::State_Sunken;
    const QRect r = box->style()
                        ->subElementRect(QStyle::SE_LineEditContents, &opt, box)
                        .marginsRemoved(box->textMargins());
    return r.width() - 2 * 2;
}

// Gives the box `font`, a pixel smaller at a time until the widest text it shows (and the
// cursor after it) fits whole: a mark of 10.0 must never scroll to read "0.0". Metrics are
// those of the screen's scale, so the fit holds at any scale factor.
void setFittingFont(QLineEdit* box, QFont font, const QString& widest)
{
    box->setFont(font);
    while (font.pixelSize() > 8 &&
           box->fontMetrics().horizontalAdvance(widest) + 1 > textRoom(box)) {
        font.setPixelSize(font.pixelSize() - 1);
        box->setFont(font);
    }
}

// Raised, shaded faces; the routine latches shade more softly and show their pressed state.
const char* const kButtonStyle =
    "QPushButton { border: 2px outset rgb(160,160,160); border-radius: 3px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #a8a8a8); }"
    "QPushButton:pressed { border-style: inset;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a8a8a8, stop:1 #ffffff); }"
    "QPushButton:disabled { color: #808080; }"
    "QPushButton[latch=\"true\"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #f4f4f4, stop:1 #d0d0d0); }"
    "QPushButton[latch=\"true\"]:checked { border-style: inset; background: #b8c8e0; }";

} // namespace

ScoreArea::ScoreArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scoreArea"));
    // As wide as the window allows, never narrower than the fixed layout; the height stays.
    setMinimumSize(kWidth, kHeight);
    setMaximumHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kSilver);
    setPalette(pal);
    setStyleSheet(QString::fromLatin1(kButtonStyle));

    const QFont entryFont = boldFont("Ariel", 22);
    const QFont scoreFont = boldFont("Tahoma", 23);
    const QFont markFont = boldFont("Tahoma", 19);

    // Current entry panel.
    QLabel* title = addLabel(ctl::kEventTitle, QStringLiteral("Event title"), {9, 6, 560, 30});
    QLabel* remaining =
        addLabel(ctl::kEntriesRemaining, QStringLiteral("Entries remaining"), {700, 6, 90, 30});
    QLabel* remainingCaption = addCaption(QStringLiteral("Remaining"), {620, 12, 78, 18});
    // The title takes the extra width; the count stays at the right edge.
    follow(title, 0, 1);
    follow(remaining, 1, 0);
    follow(remainingCaption, 1, 0);
    for (QLabel* l : {title, remaining}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, kNavy);
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        l->setAutoFillBackground(true);
    }
    remaining->setAlignment(Qt::AlignCenter);
    follow(addLabel(ctl::kEntryName, QStringLiteral("Entry name"), {9, 40, 380, 28}), 0, 0.5);
    follow(addLabel(ctl::kEntryAffiliation, QStringLiteral("Affiliation"), {395, 40, 395, 28}), 0.5,
           0.5);
    const struct
    {
        int id;
        const char* caption;
        const char* name;
    } standings[] = {{ctl::kStandingFigures, "Figures", "Figures standing"},
                     {ctl::kStandingTechnical, "Technical", "Technical standing"},
                     {ctl::kStandingFree, "Free", "Free standing"},
                     {ctl::kStandingTotal, "Total", "Total standing"}};
    // One line of caption and value each, clear of the judges' numbers below.
    for (int i = 0; i < 4; ++i) {
        const int x = 9 + 195 * i;
        // Spread evenly over the width.
        follow(addCaption(QString::fromLatin1(standings[i].caption), {x, 72, 66, 18}), i / 4.0, 0);
        follow(addLabel(standings[i].id, QString::fromLatin1(standings[i].name),
                        {x + 66, 68, 120, 25}),
               i / 4.0, 0.25);
    }
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("hintLine"));
    m_hint->setAccessibleName(QStringLiteral("Hint"));
    m_hint->setGeometry(9, 40, kWidth - 18, 28);
    m_hint->hide();
    follow(m_hint, 0, 1);
    for (int id :
         {ctl::kEventTitle, ctl::kEntriesRemaining, ctl::kEntryName, ctl::kEntryAffiliation,
          ctl::kStandingFigures, ctl::kStandingTechnical, ctl::kStandingFree, ctl::kStandingTotal})
        control(id)->setFont(entryFont);

    // Marks, status bars, panel scores. Bars sit at x = 9 + 54 (k - 1), y = 142 and 230.
    for (int panel = 0; panel < 2; ++panel) {
        const int barY = panel == 0 ? 142 : 230;
        m_panelCaption[panel] = addCaption(QString(), {500, barY - 50, 200, 16});
        // The scores keep to the right with the total and the penalties; the judges' boxes and
        // lights keep their places.
        follow(m_panelCaption[panel], 1, 0);
        for (int j = 1; j <= 9; ++j) {
            const int x = 9 + 54 * (j - 1);
            const int id = (panel == 0 ? ctl::kPanel1Marks : ctl::kPanel2Marks)[j - 1];
            addCaption(QString::number(j), {x, barY - 48, 45, 14})->setAlignment(Qt::AlignCenter);
            auto* box = new CSorvEditJudgeScore(this);
            box->setGeometry(x, barY - 33, 45, 31);
            setFittingFont(box, markFont, QStringLiteral("10.0"));
            box->setObjectName(QStringLiteral("markP%1J%2").arg(panel + 1).arg(j));
            box->setAccessibleName(QStringLiteral("Judge %1 mark, panel %2").arg(j).arg(panel + 1));
            box->setProperty("controlId", id);
            keepTextReadableWhenClosed(box);
            connect(box, &CEditJudgeScore::committed, this,
                    [this, box, panel, j] { emit markTyped(panel, j, box->text()); });
            // A changed mark may change which marks the trimmed mean drops: the panel's marks
            // are unmarked until the flow marks them again.
            connect(box, &QLineEdit::textEdited, this,
                    [this, panel] { showDroppedMarks(panel, {}); });
            m_controls[id] = box;
            m_marks[panel][j - 1] = box;
            auto* bar = new JudgeStatusBar(this);
            bar->move(x, barY);
            bar->setJudge(j, panel + 1);
            m_status[panel * 9 + (j - 1)] = bar;
            bar->setInUse(false);
        }
        const int scoreId = panel == 0 ? ctl::kPanel1Score : ctl::kPanel2Score;
        auto* score = new CSorvEditJudgeScore(this);
        score->setRule(CEditJudgeScore::ScoreRule);
        score->setGeometry(500, barY - 34, 110, 34);
        setFittingFont(score, scoreFont, QStringLiteral("50.000"));
        score->setObjectName(QStringLiteral("panel%1Score").arg(panel + 1));
        follow(score, 1, 0);
        score->setAccessibleName(QStringLiteral("Panel %1 score").arg(panel + 1));
        keepTextReadableWhenClosed(score);
        connect(score, &CEditJudgeScore::committed, this, [this, score] {
            score->setText(QString::fromStdString(
                scoring::NormalizeTotalText(score->text().toStdString()).text));
            emit scoresEdited();
        });
        m_controls[scoreId] = score;
    }
    follow(addCaption(QStringLiteral("Total"), {630, 92, 120, 16}), 1, 0);
    auto* total = new CSorvEditJudgeScore(this);
    total->setRule(CEditJudgeScore::ScoreRule);
    total->setGeometry(630, 108, 130, 40);
    setFittingFont(total, scoreFont, QStringLiteral("100.000"));
    total->setObjectName(QStringLiteral("routineTotal"));
    follow(total, 1, 0);
    total->setAccessibleName(QStringLiteral("Routine total"));
    keepTextReadableWhenClosed(total);
    connect(total, &CEditJudgeScore::committed, this, [this] { emit scoresEdited(); });
    m_controls[ctl::kRoutineTotal] = total;

    // Penalty lists.
    const struct
    {
        int id;
        const char* caption;
        const char* name;
    } penalties[] = {{ctl::kTeamPenalty, "Team pen.", "Team penalty"},
                     {ctl::kTimePenalty, "Time pen.", "Time penalty"},
                     {ctl::kTechPenalty, "Tech. pen.", "Technical penalty"}};
    for (int i = 0; i < 3; ++i) {
        const int y = 166 + 30 * i;
        QLabel* caption =
            addCaption(QString::fromLatin1(penalties[i].caption), {630, y + 4, 80, 18});
        auto* list = new CSorvPenComboBox(this);
        caption->setBuddy(list); // the caption is the list's label for screen readers
        list->setGeometry(712, y, 70, 26);
        list->setObjectName(QStringLiteral("penalty%1").arg(penalties[i].id));
        follow(caption, 1, 0);
        follow(list, 1, 0);
        list->setAccessibleName(QString::fromLatin1(penalties[i].name));
        connect(list, &CSorvPenComboBox::penaltyChanged, this, [this] { emit scoresEdited(); });
        m_controls[penalties[i].id] = list;
    }

    // Link light at (35, 290).
    m_link = new LinkLight(this);
    m_link->move(35, 290);
    m_link->setObjectName(QStringLiteral("linkLight"));
    addCaption(QStringLiteral("Link"), {8, 288, 26, 18});

    // Clocks with their Start and Stop buttons (Stop sits over Start and shows while running).
    const struct
    {
        int clock, start, stop;
        const char* caption;
        const char* name;
    } clocks[] = {{ctl::kRoutineClock, ctl::kRoutineStart, ctl::kRoutineStop, "Routine", "Routine"},
                  {ctl::kDeckClock, ctl::kDeckStart, ctl::kDeckStop, "Deck", "Deck"},
                  {ctl::kTeamClock, ctl::kTeamStart, ctl::kTeamStop, "Team time", "Team time"}};
    for (int i = 0; i < 3; ++i) {
        const int x = 80 + 160 * i;
        QLabel* caption = addCaption(QString::fromLatin1(clocks[i].caption), {x, 266, 80, 16});
        auto* box = new CSorvEditTime(this);
        caption->setBuddy(box);
        box->setGeometry(x, 284, 72, 28);
        setFittingFont(box, markFont, QStringLiteral("59:59"));
        box->setObjectName(QStringLiteral("clock%1").arg(clocks[i].clock));
        box->setAccessibleName(QString::fromLatin1(clocks[i].name) + QStringLiteral(" clock"));
        m_controls[clocks[i].clock] = box;
        const QString n = QString::fromLatin1(clocks[i].name);
        addButton(clocks[i].start, QStringLiteral("Start"),
                  QStringLiteral("Start ") + n.toLower() + QStringLiteral(" clock"),
                  {x + 76, 284, 60, 28});
        addButton(clocks[i].stop, QStringLiteral("Stop"),
                  QStringLiteral("Stop ") + n.toLower() + QStringLiteral(" clock"),
                  {x + 76, 284, 60, 28});
    }
    addButton(ctl::kReset, QStringLiteral("Reset"), QStringLiteral("Reset clocks"),
              {560, 284, 60, 28});

    // Routine latches, flow and scoreboard buttons.
    for (int id : {ctl::kTech, ctl::kFree}) {
        QPushButton* b = addButton(
            id, id == ctl::kTech ? QStringLiteral("Tech") : QStringLiteral("Free"),
            id == ctl::kTech ? QStringLiteral("Technical routine") : QStringLiteral("Free routine"),
            {id == ctl::kTech ? 9 : 75, 332, 62, 34});
        b->setCheckable(true);
        b->setProperty("latch", true);
    }
    addButton(ctl::kMakeCurrentButton, QStringLiteral("Make Current"),
              QStringLiteral("Make Current"), {145, 332, 110, 34});
    addButton(ctl::kNext, QStringLiteral("Next"), QStringLiteral("Next"), {261, 332, 90, 34});
    addButton(ctl::kAccept, QStringLiteral("Accept"), QStringLiteral("Accept"), {261, 332, 90, 34});
    const struct
    {
        int id;
        const char* name;
    } display[] = {{ctl::kShowTechnical, "Scoreboard technical"},
                   {ctl::kShowArtistic, "Scoreboard artistic"},
                   {ctl::kShowTotal, "Scoreboard total"},
                   {ctl::kShowBlank, "Scoreboard blank"}};
    for (int i = 0; i < 4; ++i)
        addButton(display[i].id, QString(), QString::fromLatin1(display[i].name),
                  {360 + 108 * i, 332, 100, 34});
    button(ctl::kShowBlank)->setText(QStringLiteral("Blank"));
    for (int id : {ctl::kShowTechnical, ctl::kShowArtistic, ctl::kShowTotal, ctl::kShowBlank})
        follow(button(id), 1, 0);
    setRoutineCaptions(0);
    resetClocks();
    // Keyboard order: the marks judge by judge, panel 1 then panel 2, then the scores,
    // penalties and Accept; hidden and disabled boxes are skipped.
    QWidget* previous = m_marks[0][0];
    auto chain = [&previous](QWidget* w) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    };
    for (int panel = 0; panel < 2; ++panel)
        for (int j = (panel == 0 ? 2 : 1); j <= 9; ++j)
            chain(m_marks[panel][j - 1]);
    for (int id :
         {ctl::kPanel1Score, ctl::kPanel2Score, ctl::kRoutineTotal, ctl::kTeamPenalty,
          ctl::kTimePenalty, ctl::kTechPenalty, ctl::kAccept, ctl::kNext, ctl::kMakeCurrentButton})
        chain(control(id));
    installShortcuts();
}

void ScoreArea::installShortcuts()
{
    // The keys act window-wide and press the button as a click would, so each one runs only
    // while its button is shown and enabled, through the button's own command.
    auto press = [](QPushButton* b) {
        if (b && !b->isHidden() && b->isEnabled())
            b->click();
    };
    for (const shortcuts::Row& row : shortcuts::table()) {
        if (row.kind == shortcuts::Kind::Command)
            continue; // the window's menus carry these
        const QKeySequence keys(QString::fromLatin1(row.keys));
        const QString shown = keys.toString(QKeySequence::NativeText);
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("shortcut%1").arg(row.target));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        QPushButton* first = button(row.target);
        QPushButton* second = row.second != 0 ? button(row.second) : nullptr;
        for (QPushButton* b : {first, second})
            if (b)
                b->setToolTip(QStringLiteral("%1 (%2)").arg(b->accessibleName(), shown));
        connect(action, &QAction::triggered, this, [press, first, second] {
            // A clock's key presses whichever of Start and Stop is shown.
            if (second && !second->isHidden())
                press(second);
            else
                press(first);
        });
    }
}

QLabel* ScoreArea::addLabel(int id, const QString& name, const QRect& geometry)
{
    auto* l = new QLabel(this);
    l->setGeometry(geometry);
    l->setObjectName(QStringLiteral("label%1").arg(id));
    l->setAccessibleName(name);
    m_controls[id] = l;
    return l;
}

QLabel* ScoreArea::addCaption(const QString& text, const QRect& geometry)
{
    auto* l = new QLabel(text, this);
    l->setGeometry(geometry);
    return l;
}

QPushButton* ScoreArea::addButton(int id, const QString& text, const QString& name,
                                  const QRect& geometry)
{
    auto* b = new QPushButton(text, this);
    b->setGeometry(geometry);
    b->setObjectName(QStringLiteral("button%1").arg(id));
    b->setAccessibleName(name);
    b->setFocusPolicy(Qt::TabFocus);
    b->installEventFilter(this);
    m_controls[id] = b;
    return b;
}

void ScoreArea::follow(QWidget* w, double move, double grow)
{
    m_followers.push_back({w, w->geometry(), move, grow});
}

void ScoreArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int extra = std::max(0, width() - kWidth);
    for (const Follower& f : m_followers) {
        QRect r = f.base;
        r.moveLeft(r.left() + static_cast<int>(f.move * extra));
        r.setWidth(r.width() + static_cast<int>(f.grow * extra));
        f.widget->setGeometry(r);
    }
}

bool ScoreArea::eventFilter(QObject* watched, QEvent* event)
{
    // Buttons that share a place take turns there (Next and Accept, a clock's Start and Stop):
    // the second click of a double click lands on the button the first one revealed. A button
    // runs its command once per double click.
    if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<QPushButton*>(watched))
        return true;
    return QWidget::eventFilter(watched, event);
}

QWidget* ScoreArea::control(int id) const
{
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

QPushButton* ScoreArea::button(int id) const
{
    return qobject_cast<QPushButton*>(control(id));
}

CSorvEditJudgeScore* ScoreArea::mark(int panel, int judge) const
{
    if (panel < 0 || panel > 1 || judge < 1 || judge > 9)
        return nullptr;
    return m_marks[panel][judge - 1];
}

CSorvEditTime* ScoreArea::clock(int id) const
{
    return qobject_cast<CSorvEditTime*>(control(id));
}

void ScoreArea::commitPendingEdit()
{
    // The window's focus widget, even while another window is active (an accessibility tool).
    QWidget* focused = window()->focusWidget();
    if (!focused || !isAncestorOf(focused))
        return;
    for (QWidget* w = focused; w && w != this; w = w->parentWidget()) {
        if (auto* box = qobject_cast<CEditJudgeScore*>(w))
            return box->commitEdit();
        if (auto* list = qobject_cast<CSorvPenComboBox*>(w))
            return list->commitEdit();
        if (auto* time = qobject_cast<CSorvEditTime*>(w))
            return time->commitEdit();
    }
}

void ScoreArea::applyScoringControls(const ScoringControls& c)
{
    for (int id : {ctl::kPanel1Score, ctl::kPanel2Score, ctl::kRoutineClock, ctl::kDeckClock,
                   ctl::kTimePenalty, ctl::kTechPenalty, ctl::kRoutineTotal, ctl::kAccept,
                   ctl::kRoutineStart, ctl::kRoutineStop, ctl::kDeckStart, ctl::kDeckStop})
        control(id)->setEnabled(c.entry);
    for (int id : {ctl::kTeamPenalty, ctl::kTeamClock, ctl::kTeamStart, ctl::kTeamStop})
        control(id)->setEnabled(c.team);
    control(ctl::kTech)->setEnabled(c.tech);
    control(ctl::kFree)->setEnabled(c.free);
    for (int panel = 0; panel < 2; ++panel) {
        for (int j = 1; j <= 9; ++j) {
            m_marks[panel][j - 1]->setVisible(j <= c.shownMarks);
            m_marks[panel][j - 1]->setEnabled(j <= c.enabledMarks);
        }
    }
    if (c.clearEntryPanel)
        clearEntryPanel();
}

void ScoreArea::showRoutineLatches(int routine)
{
    const bool free = routine == 1;
    // Redrawn without announcing a toggle: only the operator's press runs the routine switch.
    const QSignalBlocker tech(button(ctl::kTech));
    const QSignalBlocker freeLatch(button(ctl::kFree));
    button(ctl::kTech)->setChecked(!free);
    button(ctl::kFree)->setChecked(free);
}

void ScoreArea::setFlowButtons(bool nextEnabled, bool acceptShown)
{
    control(ctl::kAccept)->setVisible(acceptShown);
    control(ctl::kAccept)->setEnabled(acceptShown);
    control(ctl::kNext)->setVisible(!acceptShown);
    control(ctl::kNext)->setEnabled(!acceptShown && nextEnabled);
    // A draw row is made current only while no entry is being scored.
    control(ctl::kMakeCurrentButton)->setEnabled(!acceptShown && nextEnabled);
}

void ScoreArea::setScoreboardButtonsEnabled(bool enabled)
{
    for (int id : {ctl::kShowTechnical, ctl::kShowArtistic, ctl::kShowTotal, ctl::kShowBlank})
        control(id)->setEnabled(enabled);
}

void ScoreArea::hideClockStops()
{
    for (int id : {ctl::kRoutineStop, ctl::kDeckStop, ctl::kTeamStop}) {
        control(id)->hide();
        control(id)->setEnabled(false);
    }
}

void ScoreArea::placeJudgeStatus(const consolelink::JudgeStatusRecords& records)
{
    for (int slot = 0; slot < consolelink::kJudgeStatusSlots; ++slot) {
        m_status[slot]->move(records[slot].x, records[slot].y);
        m_status[slot]->setInUse(records[slot].inUse != 0);
    }
}

void ScoreArea::drawJudgeStatus(const consolelink::JudgeStatusRecords& records)
{
    for (int slot = 0; slot < consolelink::kJudgeStatusSlots; ++slot)
        m_status[slot]->setEntered(records[slot].entered != 0);
}

void ScoreArea::drawDevicePresence(const consolelink::JudgeStatusRecords& records)
{
    for (int slot = 0; slot < consolelink::kJudgeStatusSlots; ++slot)
        m_status[slot]->setDevice(records[slot].device, records[slot].deviceMarked != 0);
}

void ScoreArea::showLinkLight(int state)
{
    m_link->setState(state);
}

void ScoreArea::showLinkNote(const QString& note)
{
    m_linkNote = note;
    drawLinkTip();
}

void ScoreArea::showLinkStatus(const QString& text)
{
    m_linkStatus = text;
    drawLinkTip();
    emit linkStatusChanged(text);
}

void ScoreArea::drawLinkTip()
{
    // What the link is doing, then what it had to drop (an overload), when there is such a note.
    QString tip = m_linkStatus;
    if (!m_linkNote.isEmpty())
        tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + m_linkNote;
    m_link->setToolTip(tip);
    m_link->setAccessibleDescription(tip);
}

void ScoreArea::setRoutineCaptions(int routine)
{
    button(ctl::kShowTechnical)
        ->setText(QString::fromLatin1(scoring::panelShortCaption(routine, 0)));
    button(ctl::kShowArtistic)
        ->setText(QString::fromLatin1(scoring::panelShortCaption(routine, 1)));
    button(ctl::kShowTotal)->setText(QStringLiteral("Total"));
    for (int panel = 0; panel < 2; ++panel)
        m_panelCaption[panel]->setText(QString::fromLatin1(scoring::panelCaption(routine, panel)));
}

void ScoreArea::clearEntryPanel()
{
    for (int id :
         {ctl::kEntryName, ctl::kEntryAffiliation, ctl::kEventTitle, ctl::kEntriesRemaining,
          ctl::kStandingFigures, ctl::kStandingTechnical, ctl::kStandingFree, ctl::kStandingTotal})
        static_cast<QLabel*>(control(id))->clear();
}

void ScoreArea::resetClocks()
{
    for (int id : {ctl::kRoutineClock, ctl::kDeckClock, ctl::kTeamClock}) {
        clock(id)->setText(QStringLiteral("00:00"));
        clock(id)->setBackground(kRed);
    }
}

void ScoreArea::setMarkText(int panel, int judge, const QString& text, double value)
{
    if (CSorvEditJudgeScore* box = mark(panel, judge)) {
        box->setText(text);
        box->setValue(value);
    }
}

double ScoreArea::markValue(int panel, int judge) const
{
    const CSorvEditJudgeScore* box = mark(panel, judge);
    return box ? box->value() : -1.0;
}

void ScoreArea::showPanelScore(int panel, const QString& text, double value)
{
    auto* box = static_cast<CSorvEditJudgeScore*>(
        control(panel == 0 ? ctl::kPanel1Score : ctl::kPanel2Score));
    box->setText(text);
    box->setValue(value);
}

void ScoreArea::showDroppedMarks(int panel, const std::array<bool, kMaxJudges>& dropped)
{
    for (int j = 1; j <= kMaxJudges; ++j)
        if (CSorvEditJudgeScore* box = mark(panel, j))
            showDropped(box, dropped[static_cast<size_t>(j - 1)]);
}

bool ScoreArea::isMarkDropped(int panel, int judge) const
{
    const CSorvEditJudgeScore* box = mark(panel, judge);
    return box && box->font().strikeOut();
}

void ScoreArea::showDropped(CSorvEditJudgeScore* box, bool dropped)
{
    QFont f = box->font();
    if (f.strikeOut() == dropped)
        return;
    f.setStrikeOut(dropped);
    box->setFont(f);
    const QString why = dropped ? QStringLiteral("Dropped by the trimmed mean") : QString();
    box->setToolTip(why);
    box->setAccessibleDescription(why);
}

QLabel* ScoreArea::label(int id) const
{
    return static_cast<QLabel*>(control(id));
}

CSorvPenComboBox* ScoreArea::penaltyList(Penalty which) const
{
    return static_cast<CSorvPenComboBox*>(control(penaltyControl(which)));
}

QString ScoreArea::markText(int panel, int judge) const
{
    const CSorvEditJudgeScore* box = mark(panel, judge);
    return box ? box->text() : QString();
}

QString ScoreArea::panelScoreText(int panel) const
{
    return static_cast<QLineEdit*>(control(panel == 0 ? ctl::kPanel1Score : ctl::kPanel2Score))
        ->text();
}

QString ScoreArea::penaltyText(Penalty which) const
{
    return penaltyList(which)->currentText();
}

void ScoreArea::setPenaltyText(Penalty which, const QString& text)
{
    penaltyList(which)->showPenalty(text);
}

void ScoreArea::showTotal(const QString& text, double value)
{
    auto* box = static_cast<CSorvEditJudgeScore*>(control(ctl::kRoutineTotal));
    box->setText(text);
    box->setValue(value);
}

void ScoreArea::clearScoreArea()
{
    for (auto& panel : m_marks)
        for (CSorvEditJudgeScore* box : panel)
            box->clearScore();
    for (int id : {ctl::kPanel1Score, ctl::kPanel2Score, ctl::kRoutineTotal})
        static_cast<CSorvEditJudgeScore*>(control(id))->clearScore();
    for (Penalty p : {Penalty::Team, Penalty::Time, Penalty::Tech})
        penaltyList(p)->showPenalty(QString());
    for (int panel = 0; panel < 2; ++panel)
        showDroppedMarks(panel, {});
}

void ScoreArea::forgetMarkValues()
{
    for (auto& panel : m_marks)
        for (CSorvEditJudgeScore* box : panel)
            box->forgetValue();
}

void ScoreArea::showEntryPanel(const EntryPanelTexts& t)
{
    label(ctl::kEntryName)->setText(t.name);
    label(ctl::kEntryAffiliation)->setText(t.affiliation);
    label(ctl::kEventTitle)->setText(t.title);
    label(ctl::kEntriesRemaining)->setText(t.remaining);
    label(ctl::kStandingFigures)->setText(t.figures);
    label(ctl::kStandingTechnical)->setText(t.technical);
    label(ctl::kStandingFree)->setText(t.free);
    label(ctl::kStandingTotal)->setText(t.total);
}

void ScoreArea::focusFirstMark()
{
    m_marks[0][0]->setFocus(Qt::OtherFocusReason);
    m_marks[0][0]->selectAll();
}

void ScoreArea::focusNext()
{
    control(ctl::kNext)->setFocus(Qt::OtherFocusReason);
}

QString ScoreArea::clockText(ClockId c) const
{
    return clock(clockControl(c))->text();
}

void ScoreArea::showClock(ClockId c, const QString& text, ClockColour colour)
{
    CSorvEditTime* box = clock(clockControl(c));
    box->setText(text);
    box->setBackground(colour == ClockColour::Running ? kGreen
                       : colour == ClockColour::Armed ? kYellow
                                                      : kRed);
}

void ScoreArea::showClockButtons(ClockId c, bool running)
{
    QWidget* start = control(startControl(c));
    QWidget* stop = control(stopControl(c));
    // Enabled only while the clock's controls are (scoring open).
    const bool enabled = clock(clockControl(c))->isEnabled();
    start->setVisible(!running);
    start->setEnabled(!running && enabled);
    stop->setVisible(running);
    stop->setEnabled(running && enabled);
}
