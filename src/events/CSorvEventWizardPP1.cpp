/*
 * Builds page 1 of the event wizard and converts between its widgets and a tagEventSetup. The
 * percents are editable combo boxes whose list entries stand for multiples of five; percentOf
 * reads a listed entry by its index and any other text through events::percentFromText, and every
 * text change recomputes the read-only total. showSetup loads a stored record, selecting list
 * entries or keeping unlisted numbers as text; readInto writes the fields back; validatePage hands
 * the percents, name and type choice to events::checkEventPage. Captions are registered
 * untranslated and translated again on each LanguageChange.
 */
#include "events/CSorvEventWizardPP1.h"

#include "events/EventFieldRules.h"
#include "events/EventWords.h"
#include "events/TranslatedWidgets.h"
#include "platform/prompts/Prompts.h"
#include "scoring/Weights.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimeEdit>

// These formats are also the stored text: readInto copies the pickers' text, and showSetup parses
// stored text back through events::parseEventDate and parseEventTime.
const char* const CSorvEventWizardPP1::kDateFormat = "M/d/yyyy";
const char* const CSorvEventWizardPP1::kTimeFormat = "h:mm:ss AP";

namespace {

// Returns the same pointer so a widget can be created and named in one expression.
template <typename W> W* named(W* widget, const char* objectName, const QString& accessibleName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setAccessibleName(accessibleName);
    return widget;
}

} // namespace

CSorvEventWizardPP1::CSorvEventWizardPP1(bool creating, NameTaken nameTaken, QWidget* parent)
    : QWizardPage(parent), m_creating(creating), m_nameTaken(std::move(nameTaken))
{
    setObjectName(QStringLiteral("eventPage"));

    m_name = named(new QLineEdit(this), "eventNameEdit", QStringLiteral("Event name"));
    m_type = named(new QComboBox(this), "eventTypeBox", QStringLiteral("Event type"));
    // The items start blank and get their texts in retranslate; index -1 means no type, which
    // validatePage passes on as typeSelected false and readInto stores as -1.
    for (int t = 0; t < kEventTypeCount; ++t)
        m_type->addItem(QString());
    m_type->setCurrentIndex(-1);

    // Stored as the pickers' text, so the formats are fixed and never follow the desktop locale.
    m_date = named(new QDateEdit(QDate::currentDate(), this), "eventDateEdit",
                   QStringLiteral("Event date"));
    m_date->setLocale(QLocale::c());
    m_date->setDisplayFormat(QString::fromLatin1(kDateFormat));
    m_date->setCalendarPopup(true);
    m_time = named(new QTimeEdit(QTime::currentTime(), this), "eventTimeEdit",
                   QStringLiteral("Event time"));
    m_time->setLocale(QLocale::c());
    m_time->setDisplayFormat(QString::fromLatin1(kTimeFormat));

    m_total = named(new QLineEdit(this), "percentTotalEdit", QStringLiteral("Percent total"));
    m_total->setReadOnly(true);
    m_total->setFocusPolicy(Qt::NoFocus);
    m_figures = makePercentBox("figuresPercentBox", QStringLiteral("Figures percent"));
    m_tech = makePercentBox("techPercentBox", QStringLiteral("Technical percent"));
    m_free = makePercentBox("freePercentBox", QStringLiteral("Free percent"));
    // The free percent starts on the list's last entry; figures and technical start on entry 0
    // from makePercentBox.
    m_free->setCurrentIndex(events::kPercentSteps - 1);

    // The class name is the translation context under which sourceLabel and retranslateWidgets
    // look up the QT_TR_NOOP captions below.
    const char* const context = staticMetaObject.className();
    auto* form = new QFormLayout;
    const std::pair<const char*, QWidget*> rows[] = {
        {QT_TR_NOOP("Event Name:"), m_name}, {QT_TR_NOOP("Event Type:"), m_type},
        {QT_TR_NOOP("Date:"), m_date},       {QT_TR_NOOP("Time:"), m_time},
        {QT_TR_NOOP("Figures:"), m_figures}, {QT_TR_NOOP("Technical:"), m_tech},
        {QT_TR_NOOP("Free:"), m_free},       {QT_TR_NOOP("Total:"), m_total}};
    for (const auto& [caption, field] : rows)
        form->addRow(events::sourceLabel(context, caption, this), field);

    auto* ages = new QGroupBox(this);
    ages->setObjectName(QStringLiteral("ageGroupsBox"));
    events::setSourceText(ages, context, QT_TR_NOOP("Age Groups"));
    auto* agesLayout = new QFormLayout(ages);
    for (int i = 0; i < kAgeGroupCount; ++i) {
        // Names run ageGroupEdit1 up to kAgeGroupCount, 1-based like the visible row captions.
        const QByteArray objectName = "ageGroupEdit" + QByteArray::number(i + 1);
        auto* edit = named(new QLineEdit(ages), objectName.constData(),
                           QStringLiteral("Age group %1").arg(i + 1));
        agesLayout->addRow(QStringLiteral("%1:").arg(i + 1), edit);
        m_ages[static_cast<size_t>(i)] = edit;
    }

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(form, 3);
    layout->addWidget(ages, 2);
    // Called once here to fill every item text and title left empty during construction.
    retranslate();
}

void CSorvEventWizardPP1::retranslate()
{
    setTitle(tr("Event Setup"));
    for (int t = 0; t < kEventTypeCount; ++t)
        m_type->setItemText(t, events::eventTypeName(t));
    // Entry 0 becomes the translated "None"; percentOf still reads it as 0 because the match is by
    // index.
    m_figures->setItemText(0, tr("None"));
    m_tech->setItemText(0, tr("None"));
    m_free->setItemText(0, tr("None"));
    events::retranslateWidgets(this);
    // Rerun so the total's "ERROR" word follows the new language.
    updateTotal();
}

void CSorvEventWizardPP1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWizardPage::changeEvent(event);
}

QComboBox* CSorvEventWizardPP1::makePercentBox(const char* objectName,
                                               const QString& accessibleName)
{
    auto* box = named(new QComboBox(this), objectName, accessibleName);
    box->setEditable(true);
    // Typed values are never added to the list, so the index-times-5 reading of listed entries
    // stays valid.
    box->setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: typing "2" must mean 2, not the list's "20%".
    box->setCompleter(nullptr);
    for (int i = 0; i < events::kPercentSteps; ++i)
        box->addItem(QString::fromStdString(events::percentItemText(i)));
    box->setCurrentIndex(0);
    // Picking from the list and typing emit different signals; both recompute the total.
    connect(box, &QComboBox::currentTextChanged, this, [this] { updateTotal(); });
    connect(box, &QComboBox::editTextChanged, this, [this] { updateTotal(); });
    return box;
}

namespace {

// A listed entry counts as its index times 5; anything typed is read as a number without "%".
int percentOf(const QComboBox* box)
{
    const QString text = box->currentText();
    // MatchFixedString compares case-insensitively; a text equal to entry 4 counts as 20.
    const int index = box->findText(text, Qt::MatchFixedString);
    if (index >= 0)
        return index * 5;
    return events::percentFromText(text.toStdString());
}

} // namespace

int CSorvEventWizardPP1::figuresPercent() const
{
    return percentOf(m_figures);
}

int CSorvEventWizardPP1::techPercent() const
{
    return percentOf(m_tech);
}

int CSorvEventWizardPP1::freePercent() const
{
    return percentOf(m_free);
}

void CSorvEventWizardPP1::updateTotal()
{
    // percentTotal returns a long long, which percentTotalText formats.
    const long long sum = scoring::percentTotal(figuresPercent(), techPercent(), freePercent());
    // The total's "ERROR" is a word for the operator; the number stays as the list shows it.
    QString text = QString::fromStdString(events::percentTotalText(sum));
    // When the formatted total ends in " ERROR", those characters are cut and replaced by a space
    // and the translated word, leaving the number part as it was.
    static const QLatin1String kError(" ERROR");
    if (text.endsWith(kError))
        text = text.chopped(kError.size()) + QLatin1Char(' ') + tr("ERROR");
    m_total->setText(text);
}

namespace {

// Selects the list entry of a stored percent, or shows the number as typed text when the list
// has no such entry (a value the list cannot show must still survive an edit).
void showPercent(QComboBox* box, int percent)
{
    // For example 35 selects entry 7, while 37, -5 or a value past the last entry is shown as the
    // typed text "37" and so on, which percentOf later reads through percentFromText.
    if (percent >= 0 && percent % 5 == 0 && percent / 5 < events::kPercentSteps)
        box->setCurrentIndex(percent / 5);
    else
        box->setEditText(QString::number(percent));
}

} // namespace

void CSorvEventWizardPP1::showSetup(const tagEventSetup& s)
{
    m_name->setText(QString::fromStdString(s.title));
    // A stored type outside 0..kEventTypeCount-1 shows as no type rather than an out-of-range
    // index.
    m_type->setCurrentIndex(s.eventType >= 0 && s.eventType < kEventTypeCount ? s.eventType : -1);
    int year = 0, month = 0, day = 0;
    // An unparsable or impossible stored date leaves the picker on its current date, today for a
    // freshly built page; the time works the same way.
    if (events::parseEventDate(s.date, year, month, day) && QDate(year, month, day).isValid())
        m_date->setDate(QDate(year, month, day));
    int hour = 0, minute = 0, second = 0;
    if (events::parseEventTime(s.time, hour, minute, second))
        m_time->setTime(QTime(hour, minute, second));
    showPercent(m_figures, s.figuresPct);
    showPercent(m_tech, s.techPct);
    showPercent(m_free, s.freePct);
    for (size_t i = 0; i < m_ages.size(); ++i)
        m_ages[i]->setText(QString::fromStdString(s.ageGroups[i]));
    updateTotal();
}

void CSorvEventWizardPP1::readInto(tagEventSetup& s) const
{
    s.title = m_name->text().toStdString();
    s.eventType = m_type->currentIndex();
    // The stored text is the picker's display text, so it always follows kDateFormat and
    // kTimeFormat in the C locale.
    s.date = m_date->text().toStdString();
    s.time = m_time->text().toStdString();
    s.figuresPct = figuresPercent();
    s.techPct = techPercent();
    s.freePct = freePercent();
    for (size_t i = 0; i < m_ages.size(); ++i)
        s.ageGroups[i] = m_ages[i]->text().toStdString();
}

bool CSorvEventWizardPP1::validatePage()
{
    events::EventPageValues v;
    v.figuresPct = figuresPercent();
    v.techPct = techPercent();
    v.freePct = freePercent();
    v.name = m_name->text().toStdString();
    v.typeSelected = m_type->currentIndex() >= 0;
    // The callback reports a name as taken only when a NameTaken function was given, so an empty
    // one never blocks a name.
    const char* failure = events::checkEventPage(v, m_creating, [this](const std::string& name) {
        return m_nameTaken && m_nameTaken(name);
    });
    // checkEventPage returns null when everything passes, else a message key that eventsText
    // translates.
    if (!failure)
        return true;
    Prompts::message(this, events::eventsText(failure));
    return false;
}
