/*
 * Builds the Timer dialog from two groups. The display group holds the line count, disabled TOD
 * and brightness radios, and three Yes/No pairs. The port group holds three port lists and Accept.
 * Each translatable caption is registered with m_texts and applied by show under the CSorvTimerDlg
 * context, at construction and again on each language change. A given row fills the boxes.
 * fields() reads them back, and accept passes them to m_save, closing unless the result is
 * NoTable.
 */
#include "dialogs/CSorvTimerDlg.h"

#include "platform/prompts/Prompts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// These are the ids of each Yes/No pair; checkedId gives -1 when neither button is checked.
constexpr int kYes = 1;
constexpr int kNo = 0;

// Editable with nothing chosen, so any text can be typed, and NoInsert keeps typed text out of the
// items.
QComboBox* listBox(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setObjectName(name);
    box->setCurrentIndex(-1);
    return box;
}

// A Yes/No pair; "Yes" has id 1, "No" id 0. `label` a source text of the dialog's context.
QButtonGroup* yesNo(QWidget* parent, QGridLayout* grid, int row, const char* label,
                    const QString& name, dialogs::ShownTexts& texts)
{
    auto* group = new QButtonGroup(parent);
    auto* yes = texts.add(new QRadioButton(parent), QT_TRANSLATE_NOOP("CSorvTimerDlg", "Yes"));
    auto* no = texts.add(new QRadioButton(parent), QT_TRANSLATE_NOOP("CSorvTimerDlg", "No"));
    yes->setObjectName(name + QStringLiteral("Yes"));
    no->setObjectName(name + QStringLiteral("No"));
    // Built from the untranslated source label, so "Show Lead Swimmer:" gives "Show Lead Swimmer:
    // Yes" in every language.
    yes->setAccessibleName(QString::fromLatin1(label) + QStringLiteral(" Yes"));
    no->setAccessibleName(QString::fromLatin1(label) + QStringLiteral(" No"));
    group->addButton(yes, kYes);
    group->addButton(no, kNo);
    grid->addWidget(texts.add(new QLabel(parent), label), row, 0);
    grid->addWidget(yes, row, 1);
    grid->addWidget(no, row, 2);
    return group;
}

// Any nonzero value checks Yes (1, 2 or -1 alike); only 0 checks No.
void check(QButtonGroup* group, int value)
{
    group->button(value != 0 ? kYes : kNo)->setChecked(true);
}

} // namespace

CSorvTimerDlg::CSorvTimerDlg(const std::optional<TimerSettings>& row, SaveFn save, QWidget* parent)
    : QDialog(parent), m_save(std::move(save))
{
    setObjectName(QStringLiteral("timerDialog"));
    auto* layout = new QHBoxLayout(this);

    // add hands the widget back for use inline; its caption comes from the source text when
    // m_texts.show runs.
    auto* display = m_texts.add(new QGroupBox(this),
                                QT_TRANSLATE_NOOP("CSorvTimerDlg", "Numeric(Fixed-Digit)"));
    auto* grid = new QGridLayout(display);
    QStringList lines;
    // The line list holds "1" to "10".
    for (int i = 1; i <= 10; ++i)
        lines << QString::number(i);
    m_lines = listBox(display, QStringLiteral("numLinesBox"), lines);
    m_lines->setAccessibleName(QStringLiteral("Number of Lines"));
    grid->addWidget(
        m_texts.add(new QLabel(display), QT_TRANSLATE_NOOP("CSorvTimerDlg", "Number of Lines:")), 0,
        0);
    // Spans columns 1 and 2, over the two radio columns of the rows below.
    grid->addWidget(m_lines, 0, 1, 1, 2);
    // Time-of-day mode and brightness are carried by the row but not set from here.
    auto* tod12 = new QRadioButton(QStringLiteral("0-12"), display);
    auto* tod24 = new QRadioButton(QStringLiteral("1-24"), display);
    grid->addWidget(
        m_texts.add(new QLabel(display), QT_TRANSLATE_NOOP("CSorvTimerDlg", "TOD Mode:")), 1, 0);
    grid->addWidget(tod12, 1, 1);
    grid->addWidget(tod24, 1, 2);
    m_multi = yesNo(display, grid, 2, QT_TRANSLATE_NOOP("CSorvTimerDlg", "Multisport Display:"),
                    QStringLiteral("multiDisplay"), m_texts);
    m_lead = yesNo(display, grid, 3, QT_TRANSLATE_NOOP("CSorvTimerDlg", "Show Lead Swimmer:"),
                   QStringLiteral("showLead"), m_texts);
    m_logging = yesNo(display, grid, 4, QT_TRANSLATE_NOOP("CSorvTimerDlg", "Printer Logging"),
                      QStringLiteral("logging"), m_texts);
    grid->addWidget(
        m_texts.add(new QLabel(display), QT_TRANSLATE_NOOP("CSorvTimerDlg", "Brightness")), 5, 0);
    auto* brightness = new QHBoxLayout;
    // The brightness radios are disabled and kept in no member, so nothing reads or sets them.
    for (const char* b : {"1", "2", "3"}) {
        auto* r = new QRadioButton(QString::fromLatin1(b), display);
        r->setEnabled(false);
        r->setAccessibleName(QStringLiteral("Brightness ") + QString::fromLatin1(b));
        brightness->addWidget(r);
    }
    grid->addLayout(brightness, 5, 1, 1, 2);
    // The TOD radios are disabled too; their accessible names are "TOD Mode 0-12" and "TOD Mode
    // 1-24".
    for (QRadioButton* r : {tod12, tod24}) {
        r->setEnabled(false);
        r->setAccessibleName(QStringLiteral("TOD Mode ") + r->text());
    }
    layout->addWidget(display);

    auto* ports = m_texts.add(new QGroupBox(this),
                              QT_TRANSLATE_NOOP("CSorvTimerDlg", "Timer Port Configurations"));
    auto* pgrid = new QGridLayout(ports);
    m_meet = listBox(
        ports, QStringLiteral("meetPortBox"),
        {QStringLiteral("Rill 600"), QStringLiteral("Rill 200"), QStringLiteral("RillNet")});
    m_meet->setAccessibleName(QStringLiteral("Meet Manager Port"));
    m_rtd = listBox(ports, QStringLiteral("rtdPortBox"),
                    {QStringLiteral("RTD"), QStringLiteral("RillNet")});
    m_rtd->setAccessibleName(QStringLiteral("RTD Port"));
    m_score = listBox(
        ports, QStringLiteral("scorePortBox"),
        {QStringLiteral("Multidrop"), QStringLiteral("Multiline"), QStringLiteral("Omega")});
    m_score->setAccessibleName(QStringLiteral("Scoreboard Port"));
    pgrid->addWidget(
        m_texts.add(new QLabel(ports), QT_TRANSLATE_NOOP("CSorvTimerDlg", "Meet Manager Port:")), 0,
        0);
    pgrid->addWidget(m_meet, 0, 1);
    pgrid->addWidget(
        m_texts.add(new QLabel(ports), QT_TRANSLATE_NOOP("CSorvTimerDlg", "RTD Port:")), 1, 0);
    pgrid->addWidget(m_rtd, 1, 1);
    pgrid->addWidget(
        m_texts.add(new QLabel(ports), QT_TRANSLATE_NOOP("CSorvTimerDlg", "Scoreboard Port:")), 2,
        0);
    pgrid->addWidget(m_score, 2, 1);
    auto* acceptButton =
        m_texts.add(new QPushButton(ports), QT_TRANSLATE_NOOP("CSorvTimerDlg", "Accept"));
    acceptButton->setObjectName(QStringLiteral("acceptButton"));
    acceptButton->setAccessibleName(QStringLiteral("Accept"));
    acceptButton->setDefault(true);
    pgrid->addWidget(acceptButton, 3, 1);
    connect(acceptButton, &QPushButton::clicked, this, &CSorvTimerDlg::accept);
    layout->addWidget(ports);

    if (row) {
        // setEditText shows any stored number, even one outside 1 to 10, without choosing an item.
        m_lines->setEditText(QString::number(row->numLines));
        // Stored port indexes select items directly; -1 leaves the list with nothing selected.
        m_meet->setCurrentIndex(row->meetPort);
        m_rtd->setCurrentIndex(row->rtdPort);
        m_score->setCurrentIndex(row->scorePort);
        check(m_multi, row->multiDisplay);
        check(m_lead, row->showLead);
        check(m_logging, row->logging);
    }
    // Runs after every widget is registered, so show reaches all the captions added above.
    setWindowTitle(tr("Timer"));
    m_texts.show("CSorvTimerDlg");
}

void CSorvTimerDlg::changeEvent(QEvent* event)
{
    // The same two steps as at construction, in the newly installed language.
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Timer"));
        m_texts.show("CSorvTimerDlg");
    }
    QDialog::changeEvent(event);
}

TimerDialogFields CSorvTimerDlg::fields() const
{
    TimerDialogFields f;
    // Only a checked "No" stores 0; a pair left unchecked stores 1.
    f.multiDisplay = m_multi->checkedId() == kNo ? 0 : 1;
    f.showLead = m_lead->checkedId() == kNo ? 0 : 1;
    f.logging = m_logging->checkedId() == kNo ? 0 : 1;
    // Index of the shown text in its list: "RillNet" is 2 in the meet list and 1 in the RTD list.
    // An empty box, or text matching no item, gives -1.
    auto selected = [](const QComboBox* box) {
        const int i = box->findText(box->currentText());
        return box->currentText().isEmpty() ? -1 : i;
    };
    f.meetPort = selected(m_meet);
    f.scorePort = selected(m_score);
    f.rtdPort = selected(m_rtd);
    // toInt gives 0 for empty or non-numeric text; " 7 " gives 7 after trimming.
    f.numLines = m_lines->currentText().trimmed().toInt();
    return f;
}

void CSorvTimerDlg::accept()
{
    // NoTable returns before QDialog::accept, so the dialog stays open. NoRow shows the error and
    // still closes, and Saved closes.
    switch (m_save(fields())) {
    case TimerSave::NoTable:
        return;
    case TimerSave::NoRow:
        Prompts::message(this, tr("ERROR: Unable to save settings!"));
        break;
    case TimerSave::Saved:
        break;
    }
    QDialog::accept();
}
