/*
 * Builds the confirmation form and keeps its routine list and status line matched to the chosen
 * event. A change of event runs showRoutines, which refills the routine combo from the event's
 * setup and then calls showStatus. A change of routine runs showStatus, which reads the stored
 * confirmation of the event and routine and enables Confirm only when some routine is offered.
 * Confirm passes the event, the routine and the typed name to the callback: the dialog closes when
 * that returns true, and otherwise only refreshes the status. A language change rebuilds the
 * routine items as well, because their texts come from tr.
 */
#include "events/ConfirmResultsDialog.h"

#include "data/ConfirmationTable.h"
#include "events/TranslatedWidgets.h"
#include "i18n/Translators.h"
#include "reports/ResultStatus.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace events {

ConfirmResultsDialog::ConfirmResultsDialog(CVelADOConnection& c,
                                           const std::vector<data::EventRow>& events,
                                           int openEventId, int routine, const QString& referee,
                                           Confirm confirm, QWidget* parent)
    : QDialog(parent), m_conn(c), m_events(events), m_confirm(std::move(confirm))
{
    setObjectName(QStringLiteral("confirmResultsDialog"));
    m_event = new QComboBox(this);
    m_event->setObjectName(QStringLiteral("eventCombo"));
    m_event->setAccessibleName(QStringLiteral("Event"));
    for (const data::EventRow& e : m_events)
        m_event->addItem(QString::fromStdString(e.setup.title), e.eventId);
    const int open = m_event->findData(openEventId);
    // An open event that is not in the list, including -1, falls back to the first item.
    m_event->setCurrentIndex(open >= 0 ? open : 0);
    m_routine = new QComboBox(this);
    m_routine->setObjectName(QStringLiteral("routineCombo"));
    m_routine->setAccessibleName(QStringLiteral("Routine"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setAccessibleName(QStringLiteral("Results now"));
    m_status->setWordWrap(true);
    m_referee = new QLineEdit(referee, this);
    m_referee->setObjectName(QStringLiteral("refereeEdit"));
    m_referee->setAccessibleName(QStringLiteral("Referee's name"));
    m_referee->setMaxLength(100);

    // The class name is the translation context for the source labels, matching the QT_TR_NOOP
    // markers below.
    const char* const context = staticMetaObject.className();
    auto* form = new QFormLayout;
    const std::pair<const char*, QWidget*> rows[] = {{QT_TR_NOOP("&Event:"), m_event},
                                                     {QT_TR_NOOP("&Routine:"), m_routine},
                                                     {QT_TR_NOOP("Results now:"), m_status},
                                                     {QT_TR_NOOP("Re&feree:"), m_referee}};
    for (const auto& [caption, field] : rows) {
        // With the label's buddy set, the & mnemonic in each caption moves the focus to its field;
        // for example, Alt+E focuses the event combo.
        QLabel* label = sourceLabel(context, caption, this);
        label->setBuddy(field);
        form->addRow(label, field);
    }
    QLabel* note = sourceLabel(
        context,
        QT_TR_NOOP("Confirming makes the routine's results official on every page, PDF and "
                   "live page. A later correction needs a reason and makes them unofficial "
                   "again."),
        this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    setSourceText(m_ok, context, QT_TR_NOOP("&Confirm"));
    m_ok->setObjectName(QStringLiteral("confirmButton"));
    m_ok->setAccessibleName(QStringLiteral("Confirm the results"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    // accepted is routed to onConfirm rather than accept, so the dialog stays open when a
    // confirmation is refused or not wanted.
    connect(buttons, &QDialogButtonBox::accepted, this, &ConfirmResultsDialog::onConfirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);

    connect(m_event, &QComboBox::currentIndexChanged, this, [this] { showRoutines(); });
    connect(m_routine, &QComboBox::currentIndexChanged, this, [this] { showStatus(); });
    // The event was chosen before these connections existed, so the routines are filled here by a
    // direct call.
    showRoutines();
    // If the chosen event does not swim the routine passed in, the first routine offered stays
    // chosen.
    const int current = m_routine->findData(routine);
    if (current >= 0)
        m_routine->setCurrentIndex(current);
    setWindowTitle(tr("Confirm Results"));
    m_referee->setFocus();
}

void ConfirmResultsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Confirm Results"));
        retranslateWidgets(this);
        // The routine is kept by its index: the items are rebuilt in the same order, technical
        // before free, so the same index picks the same routine.
        const int routine = m_routine->currentIndex();
        showRoutines();
        m_routine->setCurrentIndex(routine);
    }
    QDialog::changeEvent(event);
}

int ConfirmResultsDialog::chosenEvent() const
{
    return m_event->currentData().toInt();
}

int ConfirmResultsDialog::chosenRoutine() const
{
    return m_routine->currentData().toInt();
}

void ConfirmResultsDialog::showRoutines()
{
    const int index = m_event->currentIndex();
    // Signals are blocked while the combo is cleared and refilled, so showStatus runs once at the
    // end rather than once for each item.
    const QSignalBlocker quiet(m_routine);
    m_routine->clear();
    if (index >= 0) {
        // The combo's index is also the index into m_events, because the items were added in that
        // order.
        const tagEventSetup& s = m_events[static_cast<std::size_t>(index)].setup;
        // For example, techPct 0 and freePct 50 offer Free only; if both are 0, nothing is offered
        // and showStatus disables Confirm.
        if (s.techPct > 0)
            m_routine->addItem(tr("Technical"), kTechRoutine);
        if (s.freePct > 0)
            m_routine->addItem(tr("Free"), kFreeRoutine);
    }
    showStatus();
}

void ConfirmResultsDialog::showStatus()
{
    const bool any = m_routine->count() > 0;
    m_ok->setEnabled(any);
    if (!any) {
        m_status->setText(tr("The event swims no routine."));
        return;
    }
    // Without a stored confirmation, r stays as constructed and is passed on unchanged.
    reports::RoutineConfirmation r;
    if (const auto k = data::readConfirmation(m_conn, chosenEvent(), chosenRoutine())) {
        r.confirmed = true;
        r.referee = k->referee;
        r.timeLocal = k->timeLocal;
    }
    // The one routine is passed as a one-element list, together with the words of the language now
    // shown.
    m_status->setText(QString::fromStdString(reports::resultStatusText({r}, i18n::shownWords())));
}

void ConfirmResultsDialog::onConfirm()
{
    // An empty callback is handled like a refusal: the dialog stays open and the status is read
    // again.
    if (m_confirm && m_confirm(chosenEvent(), chosenRoutine(), m_referee->text(), this))
        accept();
    else
        showStatus();
}

} // namespace events
