#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "app/Shortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>

// The score area's keys and the tooltips that name them.

namespace {

constexpr const char* kTeamTimeRule = QT_TRANSLATE_NOOP(
    "ScoreArea", "Combination events only: a combination whose team time stays under the event's "
                 "team time limit takes the team penalty.");
// The property holding the keys a button's tooltip names (see showTips()).
constexpr const char* kShortcutText = "shortcutText";

// What the tooltips call the buttons that have keys: their accessible names, which stay English
// for outside tools, listed here so each language's tooltip names them in its own words.
[[maybe_unused]] constexpr const char* kTipNames[] = {
    QT_TRANSLATE_NOOP("ScoreArea", "Start routine clock"),
    QT_TRANSLATE_NOOP("ScoreArea", "Stop routine clock"),
    QT_TRANSLATE_NOOP("ScoreArea", "Start deck clock"),
    QT_TRANSLATE_NOOP("ScoreArea", "Stop deck clock"),
    QT_TRANSLATE_NOOP("ScoreArea", "Start team time clock"),
    QT_TRANSLATE_NOOP("ScoreArea", "Stop team time clock"),
    QT_TRANSLATE_NOOP("ScoreArea", "Reset clocks"),
    QT_TRANSLATE_NOOP("ScoreArea", "Technical routine"),
    QT_TRANSLATE_NOOP("ScoreArea", "Free routine"),
    QT_TRANSLATE_NOOP("ScoreArea", "Make Current"),
    QT_TRANSLATE_NOOP("ScoreArea", "Next"),
    QT_TRANSLATE_NOOP("ScoreArea", "Accept"),
    QT_TRANSLATE_NOOP("ScoreArea", "Scoreboard technical"),
    QT_TRANSLATE_NOOP("ScoreArea", "Scoreboard artistic"),
    QT_TRANSLATE_NOOP("ScoreArea", "Scoreboard total"),
    QT_TRANSLATE_NOOP("ScoreArea", "Scoreboard blank")};

} // namespace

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
                b->setProperty(kShortcutText, shown);
        connect(action, &QAction::triggered, this, [press, first, second] {
            // A clock's key presses whichever of Start and Stop is shown.
            if (second && !second->isHidden())
                press(second);
            else
                press(first);
        });
    }
    showTips();
}

void ScoreArea::showTips()
{
    for (QPushButton* b : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        const QVariant keys = b->property(kShortcutText);
        if (keys.isValid())
            b->setToolTip(QStringLiteral("%1 (%2)").arg(
                tr(b->accessibleName().toUtf8().constData()), keys.toString()));
    }
    // Enabled in Combination events only: the operator is told why they are grey elsewhere.
    const QString rule = tr(kTeamTimeRule);
    for (int id : {ctl::kTeamPenalty, ctl::kTeamClock, ctl::kTeamStart, ctl::kTeamStop}) {
        QWidget* c = m_controls[id];
        const QVariant keys = c->property(kShortcutText);
        c->setToolTip(keys.isValid() ? c->toolTip() + QLatin1Char('\n') + rule : rule);
    }
}
