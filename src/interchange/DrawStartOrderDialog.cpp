#include "interchange/DrawStartOrderDialog.h"

#include "platform/prompts/Prompts.h"
#include "reports/CsvText.h"
#include "reports/PageFiles.h"
#include "reports/PageFrame.h"
#include "reports/ReportFolder.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <ctime>

namespace interchange {

QString writeDrawRecordPage(const std::string& eventTitle, const data::DrawRecordRow& record,
                            QString& error)
{
    const std::string fileName = drawRecordFileName(record.routine);
    // Written as every report page is: the page, its CSV and the logo, each replaced whole.
    const reports::CatalogueEntry entry{reports::kCatalogue[0].kind, "Draw Record",
                                        fileName.c_str(), "Draw Record"};
    std::vector<reports::CsvRow> rows{
        {"Seed", "Method", "Drawn At (UTC)", "Order", "Last Name", "First Name", "Affiliation"}};
    for (const DrawnEntry& e : drawnEntries(record))
        rows.push_back({record.seed, record.method, record.drawnAt, e.drawNumber, e.lastName,
                        e.firstName, e.team});
    const reports::PageWrite written = reports::writePageFiles(
        reports::eventFolder(reports::loadReportFolder(), eventTitle, record.eventId), entry,
        drawRecordPage(eventTitle, record, reports::pageStamp(std::time(nullptr))),
        reports::csvText(rows));
    if (!written.ok) {
        error = written.error;
        return {};
    }
    return written.pagePath;
}

bool drawStartOrderCommand(QWidget* parent, CVelADOConnection& connection,
                           const DrawRequest& request, const std::string& eventTitle)
{
    if (const std::string refusal = drawRefusal(connection, request); !refusal.empty()) {
        Prompts::message(parent, QString::fromStdString(refusal));
        return false;
    }
    DrawRequest req = request;
    req.seed = newSeed();
    DrawStartOrderDialog dlg(connection, req, eventTitle, parent);
    return dlg.exec() == QDialog::Accepted;
}

DrawStartOrderDialog::DrawStartOrderDialog(CVelADOConnection& connection,
                                           const DrawRequest& request,
                                           const std::string& eventTitle, QWidget* parent)
    : QDialog(parent), m_conn(connection), m_request(request), m_title(eventTitle)
{
    setObjectName(QStringLiteral("drawStartOrderDialog"));
    setWindowTitle(QStringLiteral("Draw Start Order"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    auto* what =
        new QLabel(QString::fromStdString(eventTitle) + QStringLiteral(" - ") +
                       (request.routine == kFreeRoutine ? QStringLiteral("Free Routine")
                                                        : QStringLiteral("Technical Routine")),
                   this);
    what->setObjectName(QStringLiteral("drawRoutine"));
    what->setAccessibleName(QStringLiteral("Routine"));
    layout->addWidget(what);
    auto* form = new QFormLayout;
    m_seed = new QLineEdit(QString::number(request.seed), this);
    m_seed->setObjectName(QStringLiteral("drawSeed"));
    m_seed->setAccessibleName(QStringLiteral("Seed"));
    form->addRow(QStringLiteral("Seed:"), m_seed);
    layout->addLayout(form);
    m_random = new QRadioButton(QString::fromStdString(methodText(DrawMethod::Random)), this);
    m_random->setObjectName(QStringLiteral("drawRandom"));
    m_keep =
        new QRadioButton(QString::fromStdString(methodText(DrawMethod::KeepTechnicalOrder)), this);
    m_keep->setObjectName(QStringLiteral("drawKeepTechnical"));
    m_reverse = new QRadioButton(
        QString::fromStdString(methodText(DrawMethod::ReverseTechnicalStandings)), this);
    m_reverse->setObjectName(QStringLiteral("drawReverseStandings"));
    for (QRadioButton* b : {m_random, m_keep, m_reverse}) {
        b->setAccessibleName(b->text());
        layout->addWidget(b);
    }
    m_random->setChecked(true);
    // Only the free routine has a technical routine before it to follow.
    m_keep->setEnabled(request.routine == kFreeRoutine);
    m_reverse->setEnabled(request.routine == kFreeRoutine);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* drawButton =
        buttons->addButton(QStringLiteral("Draw"), QDialogButtonBox::AcceptRole);
    drawButton->setObjectName(QStringLiteral("drawButton"));
    drawButton->setAccessibleName(QStringLiteral("Draw"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    connect(drawButton, &QPushButton::clicked, this, &DrawStartOrderDialog::draw);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void DrawStartOrderDialog::draw()
{
    const std::optional<std::uint64_t> seed = parseSeed(m_seed->text().toStdString());
    if (!seed) {
        Prompts::message(this, QStringLiteral("The seed must be a whole number from 0 to "
                                              "18446744073709551615."));
        return;
    }
    DrawRequest req = m_request;
    req.seed = *seed;
    req.method = m_keep->isChecked()      ? DrawMethod::KeepTechnicalOrder
                 : m_reverse->isChecked() ? DrawMethod::ReverseTechnicalStandings
                                          : DrawMethod::Random;
    const DrawOutcome outcome = drawStartOrder(m_conn, req);
    if (!outcome.error.empty()) {
        Prompts::message(this, QString::fromStdString(outcome.error));
        return;
    }
    m_record = outcome.record;
    QString error;
    m_pagePath = writeDrawRecordPage(m_title, m_record, error);
    Prompts::message(this,
                     QStringLiteral("Start order drawn with seed ") +
                         QString::fromStdString(m_record.seed) +
                         (m_pagePath.isEmpty() ? QStringLiteral(". ") + error
                                               : QStringLiteral(". Draw Record: ") + m_pagePath),
                     Prompts::Information);
    accept();
}

} // namespace interchange
