/*
 * Edits a meet's name, venue and first and last day in a modal dialog. Each day box uses its
 * minimum date as "None", so a missing day is shown as None and returned as an empty string.
 * details turns the boxes back into trimmed text and ISO days, and accept checks the two days
 * before closing. Texts are set in retranslate, which runs at construction and on each language
 * change.
 */
#include "events/MeetDetailsDialog.h"

#include "events/TranslatedWidgets.h"
#include "platform/prompts/Prompts.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace events {

namespace {

// The date a day box shows as "None": no day given.
const QDate kNoDay(2000, 1, 1);

QDateEdit* dayBox(const std::string& day, const char* name, const QString& accessible,
                  QWidget* parent)
{
    auto* box = new QDateEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessible);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The minimum date is the special value, so the box shows "None" there and cannot go below it.
    box->setMinimumDate(kNoDay);
    const QDate date = QDate::fromString(QString::fromStdString(day), Qt::ISODate);
    // Empty or unparsable text, or a date no later than the None date, all land on None.
    box->setDate(date.isValid() && date > kNoDay ? date : kNoDay);
    return box;
}

std::string dayText(const QDateEdit* box)
{
    // The None date gives an empty string; any other day gives its ISO text.
    return box->date() == kNoDay ? std::string() : box->date().toString(Qt::ISODate).toStdString();
}

} // namespace

MeetDetailsDialog::MeetDetailsDialog(const MeetDetails& details, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("meetDetailsDialog"));
    m_name = new QLineEdit(QString::fromStdString(details.name), this);
    m_name->setObjectName(QStringLiteral("meetNameEdit"));
    m_name->setAccessibleName(QStringLiteral("Meet name"));
    // Names longer than 120 characters cannot be typed.
    m_name->setMaxLength(120);
    m_venue = new QLineEdit(QString::fromStdString(details.venue), this);
    m_venue->setObjectName(QStringLiteral("venueEdit"));
    m_venue->setAccessibleName(QStringLiteral("Venue"));
    m_venue->setMaxLength(120);
    m_first = dayBox(details.firstDay, "firstDayEdit", QStringLiteral("First day"), this);
    m_last = dayBox(details.lastDay, "lastDayEdit", QStringLiteral("Last day"), this);

    const char* const context = staticMetaObject.className();
    auto* form = new QFormLayout;
    const std::pair<const char*, QWidget*> rows[] = {{QT_TR_NOOP("Meet &name:"), m_name},
                                                     {QT_TR_NOOP("&Venue:"), m_venue},
                                                     {QT_TR_NOOP("&First day:"), m_first},
                                                     {QT_TR_NOOP("&Last day:"), m_last}};
    for (const auto& [caption, field] : rows) {
        QLabel* label = sourceLabel(context, caption, this);
        // The buddy lets each caption's & mnemonic move focus to its field.
        label->setBuddy(field);
        form->addRow(label, field);
    }
    QLabel* note = sourceLabel(context,
                               QT_TR_NOOP("These head every report page, PDF and live page. "
                                          "Leave the last day at None for a meet of one day."),
                               this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &MeetDetailsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // Runs after every widget exists, since it sets the day boxes' texts.
    retranslate();
    m_name->setFocus();
}

void MeetDetailsDialog::retranslate()
{
    setWindowTitle(tr("Meet Details"));
    // "None" stands for no day; the dates themselves keep their fixed year-month-day form.
    m_first->setSpecialValueText(tr("None"));
    m_last->setSpecialValueText(tr("None"));
    retranslateWidgets(this);
}

void MeetDetailsDialog::changeEvent(QEvent* event)
{
    // LanguageChange arrives when a new translator is installed; the base handler still runs
    // afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

MeetDetails MeetDetailsDialog::details() const
{
    MeetDetails d;
    // simplified trims both ends and turns each run of whitespace into one space.
    d.name = m_name->text().simplified().toStdString();
    d.venue = m_venue->text().simplified().toStdString();
    d.firstDay = dayText(m_first);
    d.lastDay = dayText(m_last);
    // One day given twice is a meet of one day.
    if (d.lastDay == d.firstDay)
        d.lastDay.clear();
    return d;
}

void MeetDetailsDialog::accept()
{
    const MeetDetails d = details();
    // A last day without a first is refused, and the dialog stays open with focus on the first
    // day.
    if (!d.lastDay.empty() && d.firstDay.empty()) {
        Prompts::message(this, tr("Give the first day of the meet too, or leave the "
                                  "last day at None."));
        m_first->setFocus();
        return;
    }
    // yyyy-MM-dd strings have a fixed width and sort as their days do, so a plain string
    // comparison finds a last day earlier than the first.
    if (!d.lastDay.empty() && d.lastDay < d.firstDay) {
        Prompts::message(this, tr("The last day comes before the first day."));
        m_last->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace events
