/*
 * Builds the score area's fixed layout of entry labels, judges' mark boxes, panel scores, total,
 * penalty lists, clocks and buttons at set client coordinates. Each element is recorded by its
 * main-window id in m_controls, and the edit widgets' signals are relayed as the area's own.
 * Widgets registered with follow() keep their geometry at kWidth, which resizeEvent shifts or
 * widens when the area is wider. Captions and buttons carry their English source text as a
 * property, so a language change translates, refits and re-places them. An event filter swallows
 * double clicks on buttons, and commitPendingEdit() sends the focused box's typed text through its
 * rule.
 */
#include "app/ScoreArea.h"

#include "app/ControlIds.h"
#include "app/ScoreAreaLooks.h"
#include "app/StatusWidgets.h"
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/CSorvEditTime.h"
#include "dialogs/CSorvPenComboBox.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

namespace {

// The property holding the English text a caption or button shows (see retranslate()).
constexpr const char* kSourceText = "sourceText";
// Type no smaller than this for a caption or button whose words are longer in another language.
constexpr qreal kSmallestPoints = 5.5;
// The link light and its caption to its left.
const QPoint kLinkLight(35, 290);
// 26 pixels wide; placeLinkCaption() widens it to at most 44 when a translation needs more.
const QRect kLinkCaption(8, 288, 26, 18);

} // namespace

ScoreArea::ScoreArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scoreArea"));
    // As wide as the window allows, never narrower than the fixed layout; the height stays.
    setMinimumSize(kWidth, kHeight);
    // Together with the fixed vertical policy, the height is pinned at kHeight.
    setMaximumHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, looks::kSilver);
    setPalette(pal);
    setStyleSheet(QString::fromLatin1(looks::kButtonStyle));

    const QFont entryFont = looks::boldFont("Ariel", 22);
    const QFont scoreFont = looks::boldFont("Tahoma", 23);
    const QFont markFont = looks::boldFont("Tahoma", 19);

    // Current entry panel.
    QLabel* title = addLabel(ctl::kEventTitle, QStringLiteral("Event title"), {9, 6, 560, 30});
    QLabel* remaining =
        addLabel(ctl::kEntriesRemaining, QStringLiteral("Entries remaining"), {700, 6, 90, 30});
    QLabel* remainingCaption = addCaption(QT_TR_NOOP("Remaining"), {620, 12, 78, 18});
    // The title takes the extra width; the count stays at the right edge.
    follow(title, 0, 1);
    follow(remaining, 1, 0);
    follow(remainingCaption, 1, 0);
    for (QLabel* l : {title, remaining}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, looks::kNavy);
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        l->setAutoFillBackground(true);
    }
    remaining->setAlignment(Qt::AlignCenter);
    // The name grows by half the extra and the affiliation moves and grows by half, so they split
    // it: with extra 100 the name spans 9 to 438 and the affiliation starts at 445, 445 wide,
    // keeping the gap between them.
    follow(addLabel(ctl::kEntryName, QStringLiteral("Entry name"), {9, 40, 380, 28}), 0, 0.5);
    follow(addLabel(ctl::kEntryAffiliation, QStringLiteral("Affiliation"), {395, 40, 395, 28}), 0.5,
           0.5);
    const struct
    {
        int id;
        const char* caption;
        const char* name;
    } standings[] = {{ctl::kStandingFigures, QT_TR_NOOP("Figures"), "Figures standing"},
                     {ctl::kStandingTechnical, QT_TR_NOOP("Technical"), "Technical standing"},
                     {ctl::kStandingFree, QT_TR_NOOP("Free"), "Free standing"},
                     {ctl::kStandingTotal, QT_TR_NOOP("Total"), "Total standing"}};
    // One line of caption and value each, clear of the judges' numbers below.
    for (int i = 0; i < 4; ++i) {
        // Four columns 195 pixels apart, each a 66-pixel caption followed by a 120-pixel value.
        const int x = 9 + 195 * i;
        // Spread evenly over the width.
        follow(addCaption(standings[i].caption, {x, 72, 66, 18}), i / 4.0, 0);
        follow(addLabel(standings[i].id, QString::fromLatin1(standings[i].name),
                        {x + 66, 68, 120, 25}),
               i / 4.0, 0.25);
    }
    // Sits over the entry name row, across the whole width.
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("hintLine"));
    m_hint->setAccessibleName(QStringLiteral("Hint"));
    m_hint->setGeometry(9, 40, kWidth - 18, 28);
    m_hint->hide();
    follow(m_hint, 0, 1);
    // Set after creation, so the entry panel's labels share one font.
    for (int id :
         {ctl::kEventTitle, ctl::kEntriesRemaining, ctl::kEntryName, ctl::kEntryAffiliation,
          ctl::kStandingFigures, ctl::kStandingTechnical, ctl::kStandingFree, ctl::kStandingTotal})
        control(id)->setFont(entryFont);

    // Marks, status bars, panel scores. Bars sit at x = 9 + 54 (k - 1), y = 142 and 230.
    for (int panel = 0; panel < 2; ++panel) {
        // The second panel's row sits 88 pixels below the first's.
        const int barY = panel == 0 ? 142 : 230;
        // No text here; the panel captions are filled by setRoutineCaptions().
        m_panelCaption[panel] = addCaption(QString(), {500, barY - 50, 200, 16});
        // The scores keep to the right with the total and the penalties; the judges' boxes and
        // lights keep their places.
        follow(m_panelCaption[panel], 1, 0);
        for (int j = 1; j <= 9; ++j) {
            const int x = 9 + 54 * (j - 1);
            // Each panel has its own id array, indexed by judge minus one.
            const int id = (panel == 0 ? ctl::kPanel1Marks : ctl::kPanel2Marks)[j - 1];
            addCaption(QString::number(j), {x, barY - 48, 45, 14})->setAlignment(Qt::AlignCenter);
            auto* box = new CSorvEditJudgeScore(this);
            box->setGeometry(x, barY - 33, 45, 31);
            looks::setFittingFont(box, markFont, QStringLiteral("10.0"));
            box->setObjectName(QStringLiteral("markP%1J%2").arg(panel + 1).arg(j));
            box->setAccessibleName(QStringLiteral("Judge %1 mark, panel %2").arg(j).arg(panel + 1));
            box->setProperty("controlId", id);
            looks::keepTextReadableWhenClosed(box);
            // committed relays the box's text when the edit is taken; textEdited relays each
            // change made by a key.
            connect(box, &CEditJudgeScore::committed, this,
                    [this, box, panel, j] { emit markTyped(panel, j, box->text()); });
            connect(box, &QLineEdit::textEdited, this,
                    [this, panel, j] { emit markEdited(panel, j); });
            m_controls[id] = box;
            m_marks[panel][j - 1] = box;
            auto* bar = new JudgeStatusBar(this);
            bar->move(x, barY);
            bar->setJudge(j, panel + 1);
            // Status slots run panel by panel: panel index 1, judge 3 is slot 11.
            m_status[panel * 9 + (j - 1)] = bar;
            bar->setInUse(false);
        }
        const int scoreId = panel == 0 ? ctl::kPanel1Score : ctl::kPanel2Score;
        auto* score = new CSorvEditJudgeScore(this);
        // Panel score boxes use the score rule rather than the mark rule.
        score->setRule(CEditJudgeScore::ScoreRule);
        score->setGeometry(500, barY - 34, 110, 34);
        looks::setFittingFont(score, scoreFont, QStringLiteral("50.000"));
        score->setObjectName(QStringLiteral("panel%1Score").arg(panel + 1));
        follow(score, 1, 0);
        score->setAccessibleName(QStringLiteral("Panel %1 score").arg(panel + 1));
        looks::keepTextReadableWhenClosed(score);
        connect(score, &CEditJudgeScore::committed, this,
                [this, score, panel] { emit panelScoreTyped(panel, score->text()); });
        m_controls[scoreId] = score;
    }
    follow(addCaption(QT_TR_NOOP("Total"), {630, 92, 120, 16}), 1, 0);
    auto* total = new CSorvEditJudgeScore(this);
    total->setRule(CEditJudgeScore::ScoreRule);
    total->setGeometry(630, 108, 130, 40);
    looks::setFittingFont(total, scoreFont, QStringLiteral("100.000"));
    total->setObjectName(QStringLiteral("routineTotal"));
    // The total box keeps to the right edge with the panel scores.
    follow(total, 1, 0);
    total->setAccessibleName(QStringLiteral("Routine total"));
    looks::keepTextReadableWhenClosed(total);
    connect(total, &CEditJudgeScore::committed, this, [this] { emit scoresEdited(); });
    m_controls[ctl::kRoutineTotal] = total;

    // Penalty lists.
    const struct
    {
        int id;
        const char* caption;
        const char* name;
    } penalties[] = {{ctl::kTeamPenalty, QT_TR_NOOP("Team pen."), "Team penalty"},
                     {ctl::kTimePenalty, QT_TR_NOOP("Time pen."), "Time penalty"},
                     {ctl::kTechPenalty, QT_TR_NOOP("Tech. pen."), "Technical penalty"}};
    for (int i = 0; i < 3; ++i) {
        // Three rows 30 pixels apart: y = 166, 196 and 226.
        const int y = 166 + 30 * i;
        QLabel* caption = addCaption(penalties[i].caption, {630, y + 4, 80, 18});
        auto* list = new CSorvPenComboBox(this);
        caption->setBuddy(list); // the caption is the list's label for screen readers
        list->setGeometry(712, y, 70, 26);
        list->setObjectName(QStringLiteral("penalty%1").arg(penalties[i].id));
        follow(caption, 1, 0);
        follow(list, 1, 0);
        list->setAccessibleName(QString::fromLatin1(penalties[i].name));
        // Any penalty change asks for the scores again through scoresEdited.
        connect(list, &CSorvPenComboBox::penaltyChanged, this, [this] { emit scoresEdited(); });
        m_controls[penalties[i].id] = list;
    }

    // Link light at (35, 290), its caption to its left.
    m_link = new LinkLight(this);
    m_link->move(kLinkLight);
    m_link->setObjectName(QStringLiteral("linkLight"));
    m_linkCaption = addCaption(QT_TR_NOOP("Link"), kLinkCaption);
    // Called once the caption has its text, so the light and caption start where the text needs
    // them.
    placeLinkCaption();

    // Clocks with their Start and Stop buttons (Stop sits over Start and shows while running).
    const struct
    {
        int clock, start, stop;
        const char* caption;
        const char* name;
    } clocks[] = {
        {ctl::kRoutineClock, ctl::kRoutineStart, ctl::kRoutineStop, QT_TR_NOOP("Routine"),
         "Routine"},
        {ctl::kDeckClock, ctl::kDeckStart, ctl::kDeckStop, QT_TR_NOOP("Deck"), "Deck"},
        {ctl::kTeamClock, ctl::kTeamStart, ctl::kTeamStop, QT_TR_NOOP("Team time"), "Team time"}};
    for (int i = 0; i < 3; ++i) {
        // Clocks at x = 80, 240 and 400; each clock's Start and Stop take the same rectangle to
        // its right.
        const int x = 80 + 160 * i;
        QLabel* caption = addCaption(clocks[i].caption, {x, 266, 80, 16});
        auto* box = new CSorvEditTime(this);
        caption->setBuddy(box);
        box->setGeometry(x, 284, 72, 28);
        looks::setFittingFont(box, markFont, QStringLiteral("59:59"));
        box->setObjectName(QStringLiteral("clock%1").arg(clocks[i].clock));
        box->setAccessibleName(QString::fromLatin1(clocks[i].name) + QStringLiteral(" clock"));
        m_controls[clocks[i].clock] = box;
        // Lowercased for the accessible names, e.g. "Start team time clock".
        const QString n = QString::fromLatin1(clocks[i].name);
        addButton(clocks[i].start, QT_TR_NOOP("Start"),
                  QStringLiteral("Start ") + n.toLower() + QStringLiteral(" clock"),
                  {x + 76, 284, 60, 28});
        addButton(clocks[i].stop, QT_TR_NOOP("Stop"),
                  QStringLiteral("Stop ") + n.toLower() + QStringLiteral(" clock"),
                  {x + 76, 284, 60, 28});
    }
    addButton(ctl::kReset, QT_TR_NOOP("Reset"), QStringLiteral("Reset clocks"), {560, 284, 60, 28});

    // Routine latches, flow and scoreboard buttons.
    for (int id : {ctl::kTech, ctl::kFree}) {
        QPushButton* b = addButton(id, id == ctl::kTech ? QT_TR_NOOP("Tech") : QT_TR_NOOP("Free"),
                                   id == ctl::kTech ? QStringLiteral("Technical routine")
                                                    : QStringLiteral("Free routine"),
                                   {id == ctl::kTech ? 9 : 75, 332, 62, 34});
        // Tech and Free stay down when clicked and carry the latch property.
        b->setCheckable(true);
        b->setProperty("latch", true);
    }
    addButton(ctl::kMakeCurrentButton, QT_TR_NOOP("Make Current"), QStringLiteral("Make Current"),
              {145, 332, 110, 34});
    addButton(ctl::kNext, QT_TR_NOOP("Next"), QStringLiteral("Next"), {261, 332, 90, 34});
    // Accept takes Next's place; which of the two shows is set elsewhere.
    addButton(ctl::kAccept, QT_TR_NOOP("Accept"), QStringLiteral("Accept"), {261, 332, 90, 34});
    const struct
    {
        int id;
        const char* name;
    } display[] = {{ctl::kShowTechnical, "Scoreboard technical"},
                   {ctl::kShowArtistic, "Scoreboard artistic"},
                   {ctl::kShowTotal, "Scoreboard total"},
                   {ctl::kShowBlank, "Scoreboard blank"}};
    // The scoreboard buttons are created without text; only Blank is given a fixed caption here.
    for (int i = 0; i < 4; ++i)
        addButton(display[i].id, nullptr, QString::fromLatin1(display[i].name),
                  {360 + 108 * i, 332, 100, 34});
    setSourceText(button(ctl::kShowBlank), QT_TR_NOOP("Blank"));
    for (int id : {ctl::kShowTechnical, ctl::kShowArtistic, ctl::kShowTotal, ctl::kShowBlank})
        follow(button(id), 1, 0);
    // Routine 0's captions, then the clocks' starting state, before the tab order is built.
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
    // Installed last, once every button it names exists.
    installShortcuts();
}

// Registered under its id and named "label<id>"; captions are not registered.
QLabel* ScoreArea::addLabel(int id, const QString& name, const QRect& geometry)
{
    auto* l = new QLabel(this);
    l->setGeometry(geometry);
    l->setObjectName(QStringLiteral("label%1").arg(id));
    l->setAccessibleName(name);
    m_controls[id] = l;
    return l;
}

// An untranslated caption, reachable only through the returned pointer.
QLabel* ScoreArea::addCaption(const QString& text, const QRect& geometry)
{
    auto* l = new QLabel(text, this);
    l->setGeometry(geometry);
    return l;
}

QLabel* ScoreArea::addCaption(const char* source, const QRect& geometry)
{
    QLabel* l = addCaption(QString(), geometry);
    setSourceText(l, source);
    return l;
}

void ScoreArea::setSourceText(QWidget* w, const char* source)
{
    // Kept on the widget, so retranslate() finds every text it shows in English.
    w->setProperty(kSourceText, QByteArray(source));
    showSourceText(w);
}

void ScoreArea::showSourceText(QWidget* w)
{
    // Translated in this class's context; only labels and push buttons get the text.
    const QString text = tr(w->property(kSourceText).toByteArray().constData());
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QPushButton*>(w))
        b->setText(text);
    fitText(w);
}

// Each fit starts from the inherited font, so a word shrunk for one language is full size again in
// the next.
void ScoreArea::fitText(QWidget* w)
{
    // The places are fixed: a longer word in another language is set in smaller type rather
    // than cut. English fits and keeps the area's font.
    w->setFont(QFont());
    const auto cut = [w] {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            QString text = l->text();
            text.remove(QLatin1Char('&'));
            // Ampersands are taken out before measuring, since the label doesn't draw them.
            return l->fontMetrics().horizontalAdvance(text) > l->contentsRect().width();
        }
        return w->sizeHint().width() > w->width();
    };
    QFont f = w->font();
    // A font sized in pixels has no point size, and is left as it is.
    if (f.pointSizeF() <= 0)
        return;
    // Shrinks in half-point steps: a 9-point caption that fits at 7.5 stops there; the loop also
    // ends once the size reaches 5.5 even if the text is still cut.
    while (cut() && f.pointSizeF() > kSmallestPoints) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        w->setFont(f);
    }
}

void ScoreArea::placeLinkCaption()
{
    // The light moves right when its caption needs more room than "Link" takes.
    m_linkCaption->setGeometry(kLinkCaption);
    m_link->move(kLinkLight);
    const int needed = m_linkCaption->fontMetrics().horizontalAdvance(m_linkCaption->text());
    if (needed <= kLinkCaption.width())
        return;
    // A wider caption starts at x = 4, at most 44 wide, and the light goes 3 pixels past it: with
    // needed 40 the caption spans 4 to 43 and the light moves to x = 46.
    m_linkCaption->setGeometry(4, kLinkCaption.y(), std::min(needed, 44), kLinkCaption.height());
    m_link->move(m_linkCaption->geometry().right() + 3, kLinkLight.y());
}

void ScoreArea::retranslate()
{
    // Direct children suffice: captions and buttons are all created with the area as parent.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->property(kSourceText).isValid())
            showSourceText(w);
    showTips();
    placeLinkCaption();
    // The panel captions depend on the routine shown, so they are set again for m_routine.
    setRoutineCaptions(m_routine);
}

void ScoreArea::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QPushButton* ScoreArea::addButton(int id, const char* text, const QString& name,
                                  const QRect& geometry)
{
    auto* b = new QPushButton(this);
    b->setGeometry(geometry);
    if (text)
        setSourceText(b, text);
    b->setObjectName(QStringLiteral("button%1").arg(id));
    b->setAccessibleName(name);
    // Tab focus only: a click leaves focus in the box being typed in.
    b->setFocusPolicy(Qt::TabFocus);
    // Lets eventFilter() swallow this button's double clicks.
    b->installEventFilter(this);
    m_controls[id] = b;
    return b;
}

void ScoreArea::follow(QWidget* w, double move, double grow)
{
    // Takes the current geometry as the place at kWidth, so follow() must come after the widget's
    // final setGeometry().
    m_followers.push_back({w, w->geometry(), move, grow});
}

void ScoreArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Zero at or below kWidth, so followers sit at their base places.
    const int extra = std::max(0, width() - kWidth);
    for (const Follower& f : m_followers) {
        QRect r = f.base;
        // Products are truncated: a quarter of an extra 101 moves a widget by 25.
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
    // An id with no element gives null.
    return it == m_controls.end() ? nullptr : it->second;
}

QPushButton* ScoreArea::button(int id) const
{
    return qobject_cast<QPushButton*>(control(id));
}

CSorvEditJudgeScore* ScoreArea::mark(int panel, int judge) const
{
    // Out-of-range panel or judge gives null instead of indexing past the array.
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
    // Focus outside the area, or no focus widget, leaves nothing to commit.
    if (!focused || !isAncestorOf(focused))
        return;
    // Walks up from the focused widget, since focus may sit in a child of the box; the first known
    // box type found takes the commit.
    for (QWidget* w = focused; w && w != this; w = w->parentWidget()) {
        if (auto* box = qobject_cast<CEditJudgeScore*>(w))
            return box->commitEdit();
        if (auto* list = qobject_cast<CSorvPenComboBox*>(w))
            return list->commitEdit();
        if (auto* time = qobject_cast<CSorvEditTime*>(w))
            return time->commitEdit();
    }
}
