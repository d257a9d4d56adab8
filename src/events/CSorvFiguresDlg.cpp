#include "events/CSorvFiguresDlg.h"

#include "dialogs/CEditJudgeScore.h"
#include "platform/prompts/Prompts.h"
#include "scoring/FiguresRules.h"
#include "scoring/MarkText.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

CSorvFiguresDlg::CSorvFiguresDlg(double score, QWidget* parent) : QDialog(parent), m_score(score)
{
    setObjectName(QStringLiteral("figuresDialog"));
    setWindowTitle(QStringLiteral("Enter Figures Score:"));
    m_box = new CSorvEditJudgeScore(this);
    m_box->setObjectName(QStringLiteral("figuresScore"));
    m_box->setAccessibleName(QStringLiteral("Figures score"));
    m_box->setRule(CEditJudgeScore::ScoreRule);
    m_box->setMaxLength(7);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_box);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSorvFiguresDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_box, &QLineEdit::editingFinished, this, &CSorvFiguresDlg::applyTextRule);

    m_box->setText(
        QString::fromStdString(scoring::NormalizeTotalText(scoring::FormatScore(score)).text));
    m_box->setFocus();
    m_box->selectAll();
}

void CSorvFiguresDlg::applyTextRule()
{
    const scoring::BoxText t = scoring::NormalizeTotalText(m_box->text().toStdString());
    m_box->setText(QString::fromStdString(t.text));
    m_box->setValue(t.value);
}

void CSorvFiguresDlg::accept()
{
    const scoring::FiguresEntry e = scoring::checkFiguresEntry(m_box->text().toStdString());
    m_score = e.value;
    if (!e.accepted()) {
        Prompts::message(this, QString::fromStdString(e.message));
        return;
    }
    QDialog::accept();
}
