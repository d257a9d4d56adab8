/*
 * Builds a wizard page of seven text fields and two number lists for one routine's limits, fills
 * it from defaults or a stored tagRoutineSetup, and reads it back through limits(). The
 * constructor creates the widgets and lays them out under captions that remember their English
 * text, then calls showDefaults() and retranslate(). A caller may later replace the defaults with
 * showLimits(). validatePage() checks what limits() reads from the widgets, so the values on
 * screen are checked, not the values last loaded.
 */
#include "events/RoutineLimitsPage.h"

#include "dialogs/CSorvEditTime.h"
#include "events/EventFieldRules.h"
#include "events/EventWords.h"
#include "events/TranslatedWidgets.h"
#include "platform/prompts/Prompts.h"
#include "scoring/TimeLimit.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>

namespace {

// Longest text a time box takes: five characters, as in "00:10".
constexpr int kTimeLength = 5;
// Longest penalty text, four characters; "1.0" uses three of them.
constexpr int kPenaltyLength = 4;

// Picks the item whose text is the decimal form of value. When no item matches, for example a
// value outside the list's range, the box keeps its current choice, so a bad stored number leaves
// the earlier choice on screen.
void selectNumber(QComboBox* box, int value)
{
    const int index = box->findText(QString::number(value));
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

RoutineLimitsPage::RoutineLimitsPage(const char* heading, const QString& routine, QWidget* parent)
    : QWizardPage(parent), m_heading(heading)
{
    // Each accessible name is the field's name plus the routine, e.g. "Deck penalty, technical
    // routine". Capturing by reference holds because these lambdas run only inside this
    // constructor.
    auto named = [&](QLineEdit* e, const char* objectName, const QString& what, int maxLength) {
        e->setObjectName(QString::fromLatin1(objectName));
        e->setAccessibleName(what + QStringLiteral(", ") + routine);
        e->setMaxLength(maxLength);
        return e;
    };
    auto edit = [&](const char* objectName, const QString& what, int maxLength) {
        return named(new QLineEdit(this), objectName, what, maxLength);
    };
    // Times are clock boxes: leaving one shows the typed time by the clock rule (45 -> 0:45).
    auto time = [&](const char* objectName, const QString& what) {
        auto* e = new CSorvEditTime(this);
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        named(e, objectName, what, kTimeLength);
        return e;
    };
    // Holds one item per integer from `from` to `to` inclusive; selectNumber and limits() work
    // through these item texts.
    auto list = [&](const char* objectName, const QString& what, int from, int to) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(objectName));
        box->setAccessibleName(what + QStringLiteral(", ") + routine);
        for (int n = from; n <= to; ++n)
            box->addItem(QString::number(n));
        return box;
    };
    m_deckTime = time("deckTimeEdit", QStringLiteral("Deck time"));
    m_deckPenalty = edit("deckPenaltyEdit", QStringLiteral("Deck penalty"), kPenaltyLength);
    m_routineTime = time("routineTimeEdit", QStringLiteral("Routine time"));
    m_routinePenalty =
        edit("routinePenaltyEdit", QStringLiteral("Routine penalty"), kPenaltyLength);
    m_allowance = time("allowanceEdit", QStringLiteral("Routine allowance"));
    m_teamTime = time("teamTimeEdit", QStringLiteral("Team time"));
    m_teamPenalty = edit("teamPenaltyEdit", QStringLiteral("Team penalty"), kPenaltyLength);
    m_judges = list("judgesBox", QStringLiteral("Judges"), events::kMinJudges, kMaxJudges);
    m_panels = list("panelsBox", QStringLiteral("Panels"), 1, kMaxPanels);

    // Built on this page, so the form becomes the page's layout; fields keep their size hint
    // instead of stretching.
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    const std::pair<const char*, QWidget*> rows[] = {
        {QT_TR_NOOP("Deck Time:"), m_deckTime},
        {QT_TR_NOOP("Deck Penalty:"), m_deckPenalty},
        {QT_TR_NOOP("Routine Time:"), m_routineTime},
        {QT_TR_NOOP("Routine Penalty:"), m_routinePenalty},
        {QT_TR_NOOP("Allowance:"), m_allowance},
        {QT_TR_NOOP("Team Time:"), m_teamTime},
        {QT_TR_NOOP("Team Penalty:"), m_teamPenalty},
        {QT_TR_NOOP("Judges:"), m_judges},
        {QT_TR_NOOP("Panels:"), m_panels}};
    // Captions are labels that use the class name as translation context, so retranslate() can
    // show them again when the language changes.
    for (const auto& [caption, field] : rows)
        form->addRow(events::sourceLabel(staticMetaObject.className(), caption, this), field);
    // Defaults go in before retranslate(). That call only sets titles and texts given through
    // setSourceText, so it never overwrites field values.
    showDefaults();
    retranslate();
}

void RoutineLimitsPage::retranslate()
{
    setTitle(tr("Event Setup"));
    // m_heading stays untranslated so tr() can look it up again after each language change; the
    // pointed-to text must outlive the page.
    setSubTitle(tr(m_heading));
    events::retranslateWidgets(this);
}

void RoutineLimitsPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWizardPage::changeEvent(event);
}

void RoutineLimitsPage::showDefaults()
{
    m_deckTime->setText(QString::fromLatin1(events::kDefaultDeckTime));
    m_deckPenalty->setText(QString::fromLatin1(events::kDefaultPenalty));
    m_routineTime->setText(QString::fromLatin1(events::kDefaultRoutineTime));
    m_routinePenalty->setText(QString::fromLatin1(events::kDefaultPenalty));
    m_allowance->setText(QString::fromLatin1(events::kDefaultAllowance));
    m_teamTime->setText(QString::fromLatin1(events::kDefaultTeamTime));
    m_teamPenalty->setText(QString::fromLatin1(events::kDefaultPenalty));
    selectNumber(m_judges, events::kDefaultJudges);
    selectNumber(m_panels, events::kDefaultPanels);
}

void RoutineLimitsPage::showLimits(const tagRoutineSetup& r)
{
    // Times are stored as codes shown through formatTimeLimit, and penalties as points shown
    // through penaltyText. limits() turns both back with the matching parsers.
    auto time = [](int code) { return QString::fromStdString(scoring::formatTimeLimit(code)); };
    auto penalty = [](int points) { return QString::fromStdString(events::penaltyText(points)); };
    m_deckTime->setText(time(r.deckTime));
    m_deckPenalty->setText(penalty(r.deckPenalty));
    m_routineTime->setText(time(r.routineTime));
    m_routinePenalty->setText(penalty(r.routinePenalty));
    m_allowance->setText(time(r.allowance));
    m_teamTime->setText(time(r.teamTime));
    m_teamPenalty->setText(penalty(r.teamPenalty));
    selectNumber(m_judges, r.judges);
    selectNumber(m_panels, r.panels);
}

tagRoutineSetup RoutineLimitsPage::limits() const
{
    // Parses each field's current text, not the record last given to showLimits().
    auto time = [](const QLineEdit* e) { return events::timeTextToCode(e->text().toStdString()); };
    auto penalty = [](const QLineEdit* e) {
        return events::penaltyTextToPoints(e->text().toStdString());
    };
    tagRoutineSetup r;
    r.deckTime = time(m_deckTime);
    r.deckPenalty = penalty(m_deckPenalty);
    r.routineTime = time(m_routineTime);
    r.routinePenalty = penalty(m_routinePenalty);
    r.allowance = time(m_allowance);
    r.teamTime = time(m_teamTime);
    r.teamPenalty = penalty(m_teamPenalty);
    // The list items are plain integers, so toInt() returns the chosen number; if a list were
    // empty, currentText() is empty and toInt() gives 0.
    r.judges = m_judges->currentText().toInt();
    r.panels = m_panels->currentText().toInt();
    return r;
}

void RoutineLimitsPage::setFieldsEnabled(bool enabled)
{
    // All nine fields are listed here; a field added to the page must be added here too, or it
    // will not follow the routine's percent.
    for (QWidget* w : std::initializer_list<QWidget*>{m_deckTime, m_deckPenalty, m_routineTime,
                                                      m_routinePenalty, m_allowance, m_teamTime,
                                                      m_teamPenalty, m_judges, m_panels})
        w->setEnabled(enabled);
}

bool RoutineLimitsPage::validatePage()
{
    // checkRoutineLimits returns null when the values pass. Otherwise it returns a message that is
    // shown through eventsText, and returning false keeps the wizard on this page.
    const char* failure = events::checkRoutineLimits(limits());
    if (!failure)
        return true;
    Prompts::message(this, events::eventsText(failure));
    return false;
}
