/*
 * Runs the "Draw Start Order" command and writes its "Draw Record" page. drawStartOrderCommand
 * first asks drawRefusal and only opens the dialog when the routine may be drawn, handing it a
 * fresh seed. The dialog's draw() parses the typed seed, takes the checked method, stores the draw
 * through drawStartOrder, then writes the record page with writeDrawRecordPage in the meet's
 * report language, which may differ from the language the window shows. Widget texts are set only
 * in retranslate, called on construction and on every language change.
 */
#include "interchange/DrawStartOrderDialog.h"

#include "data/MeetTable.h"
#include "i18n/Translators.h"
#include "interchange/Wording.h"
#include "platform/prompts/Prompts.h"
#include "reports/CsvText.h"
#include "reports/PageFiles.h"
#include "reports/PageFrame.h"
#include "reports/ReportFolder.h"
#include "reports/ReportLanguage.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <ctime>

namespace interchange {

QString writeDrawRecordPage(const std::string& eventTitle, const data::DrawRecordRow& record,
                            QString& error, const i18n::Words& words)
{
    const std::string fileName = drawRecordFileName(record.routine);
    // Written as every report page is: the page, its CSV and the logo, each replaced whole.
    const reports::CatalogueEntry entry{reports::kCatalogue[0].kind, "Draw Record",
                                        fileName.c_str(), "Draw Record"};
    // The seed, method and draw time are repeated on every entry row, so each CSV row stands
    // alone.
    std::vector<reports::CsvRow> rows{
        {"Seed", "Method", "Drawn At (UTC)", "Order", "Last Name", "First Name", "Affiliation"}};
    for (const DrawnEntry& e : drawnEntries(record))
        rows.push_back({record.seed, record.method, record.drawnAt, e.drawNumber, e.lastName,
                        e.firstName, e.team});
    // The page is stamped with the current time and written into the event's folder, found from
    // the configured report folder, the event title and its id.
    const reports::PageWrite written = reports::writePageFiles(
        reports::eventFolder(reports::loadReportFolder(), eventTitle, record.eventId), entry,
        drawRecordPage(eventTitle, record, reports::pageStamp(std::time(nullptr)), words),
        reports::csvText(rows));
    // An empty returned path is how draw() tells that the page was not written; the reason is then
    // in `error`.
    if (!written.ok) {
        error = written.error;
        return {};
    }
    return written.pagePath;
}

i18n::Words meetReportWords(CVelADOConnection& connection)
{
    return i18n::wordsFor(reports::loadReportLanguage(data::readMeetIdentity(connection).meetId));
}

namespace {

// A fixed English text of the plain code (a refusal, a method) in the language now installed;
// a text with a value in it (a database error) shows as it was written.
QString shown(const std::string& english)
{
    // QCoreApplication::translate returns the source text when the context holds no translation
    // for it, which is why a database error passes through unchanged.
    return QCoreApplication::translate(kWordingContext, english.c_str());
}

} // namespace

bool drawStartOrderCommand(QWidget* parent, CVelADOConnection& connection,
                           const DrawRequest& request, const std::string& eventTitle)
{
    // A refused routine shows its message and the dialog is never opened.
    if (const std::string refusal = drawRefusal(connection, request); !refusal.empty()) {
        Prompts::message(parent, shown(refusal));
        return false;
    }
    DrawRequest req = request;
    // Only the copy gets the fresh seed; it is what the seed field starts with, and draw()
    // replaces it with whatever the field holds.
    req.seed = newSeed();
    DrawStartOrderDialog dlg(connection, req, eventTitle, parent);
    // True only when draw() accepted, which it does only after the order was stored.
    return dlg.exec() == QDialog::Accepted;
}

DrawStartOrderDialog::DrawStartOrderDialog(CVelADOConnection& connection,
                                           const DrawRequest& request,
                                           const std::string& eventTitle, QWidget* parent)
    : QDialog(parent), m_conn(connection), m_request(request), m_title(eventTitle)
{
    setObjectName(QStringLiteral("drawStartOrderDialog"));
    // Every widget is parented to the dialog, which deletes them; their texts stay empty until
    // retranslate() at the end.
    auto* layout = new QVBoxLayout(this);
    m_what = new QLabel(this);
    m_what->setObjectName(QStringLiteral("drawRoutine"));
    layout->addWidget(m_what);
    auto* form = new QFormLayout;
    m_seed = new QLineEdit(QString::number(request.seed), this);
    m_seed->setObjectName(QStringLiteral("drawSeed"));
    m_seedLabel = new QLabel(this);
    m_seedLabel->setBuddy(m_seed);
    form->addRow(m_seedLabel, m_seed);
    layout->addLayout(form);
    m_random = new QRadioButton(this);
    m_random->setObjectName(QStringLiteral("drawRandom"));
    m_keep = new QRadioButton(this);
    m_keep->setObjectName(QStringLiteral("drawKeepTechnical"));
    m_reverse = new QRadioButton(this);
    m_reverse->setObjectName(QStringLiteral("drawReverseStandings"));
    for (QRadioButton* b : {m_random, m_keep, m_reverse})
        layout->addWidget(b);
    // Random is the default and, for the technical routine, the only method that can be chosen,
    // since the other two are disabled below.
    m_random->setChecked(true);
    // Only the free routine has a technical routine before it to follow.
    m_keep->setEnabled(request.routine == kFreeRoutine);
    m_reverse->setEnabled(request.routine == kFreeRoutine);
    auto* buttons = new QDialogButtonBox(this);
    m_drawButton = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_drawButton->setObjectName(QStringLiteral("drawButton"));
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    // The Draw button runs draw() rather than accept(), so a bad seed or a failed draw leaves the
    // dialog open with its message.
    connect(m_drawButton, &QPushButton::clicked, this, &DrawStartOrderDialog::draw);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    retranslate();
}

void DrawStartOrderDialog::changeEvent(QEvent* event)
{
    // A LanguageChange arrives when a translator is installed or removed; the texts are redone and
    // the base class still handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void DrawStartOrderDialog::retranslate()
{
    setWindowTitle(tr("Draw Start Order"));
    setAccessibleName(windowTitle());
    m_what->setText(tr("%1 - %2").arg(QString::fromStdString(m_title),
                                      m_request.routine == kFreeRoutine ? tr("Free Routine")
                                                                        : tr("Technical Routine")));
    m_what->setAccessibleName(tr("Routine"));
    m_seedLabel->setText(tr("Seed:"));
    m_seed->setAccessibleName(tr("Seed"));
    m_random->setText(shown(methodText(DrawMethod::Random)));
    m_keep->setText(shown(methodText(DrawMethod::KeepTechnicalOrder)));
    m_reverse->setText(shown(methodText(DrawMethod::ReverseTechnicalStandings)));
    // Accessible names copy the visible texts, so they must be set after those texts.
    for (QRadioButton* b : {m_random, m_keep, m_reverse})
        b->setAccessibleName(b->text());
    m_drawButton->setText(tr("Draw"));
    m_drawButton->setAccessibleName(m_drawButton->text());
    m_cancel->setAccessibleName(tr("Cancel"));
}

void DrawStartOrderDialog::draw()
{
    // Surrounding blanks and tabs are allowed; anything else that is not a plain whole number is
    // refused.
    const std::optional<std::uint64_t> seed = parseSeed(m_seed->text().toStdString());
    if (!seed) {
        Prompts::message(this, tr("The seed must be a whole number from 0 to "
                                  "18446744073709551615."));
        return;
    }
    DrawRequest req = m_request;
    req.seed = *seed;
    // A disabled button cannot be checked, so the technical routine always falls through to
    // Random.
    req.method = m_keep->isChecked()      ? DrawMethod::KeepTechnicalOrder
                 : m_reverse->isChecked() ? DrawMethod::ReverseTechnicalStandings
                                          : DrawMethod::Random;
    // The draw's own refusals come in the language the window shows.
    const DrawOutcome outcome = drawStartOrder(m_conn, req, i18n::shownWords());
    if (!outcome.error.empty()) {
        Prompts::message(this, QString::fromStdString(outcome.error));
        return;
    }
    // Kept for record() even when the page below is not written: the order is already stored at
    // this point.
    m_record = outcome.record;
    QString error;
    m_pagePath = writeDrawRecordPage(m_title, m_record, error, meetReportWords(m_conn));
    const QString seedText = QString::fromStdString(m_record.seed);
    // The seed shown is the record's stored text. When the page failed its error follows the seed,
    // and the dialog is still accepted because the draw itself succeeded.
    Prompts::message(
        this,
        m_pagePath.isEmpty()
            ? tr("Start order drawn with seed %1. %2").arg(seedText, error)
            : tr("Start order drawn with seed %1. Draw Record: %2").arg(seedText, m_pagePath),
        Prompts::Information);
    accept();
}

} // namespace interchange
