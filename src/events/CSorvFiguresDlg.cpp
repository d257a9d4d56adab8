#include "events/CSorvFiguresDlg.h"

#include "dialogs/CEditJudgeScore.h"
#include "dialogs/ReasonBox.h"
#include "events/EventWords.h"
#include "events/TranslatedWidgets.h"
#include "platform/prompts/Prompts.h"
#include "scoring/FiguresRules.h"
#include "scoring/MarkText.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSorvFiguresDlg::CSorvFiguresDlg(double score, QWidget* parent, bool withReason)
    : QDialog(parent), m_score(score)
{
    setObjectName(QStringLiteral("figuresDialog"));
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
    if (withReason) {
        QLabel* caption =
            events::sourceLabel(staticMetaObject.className(), QT_TR_NOOP("Reason:"), this);
        m_reason = new ReasonBox(this);
        caption->setBuddy(m_reason);
        layout->addWidget(caption);
        layout->addWidget(m_reason);
    }
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSorvFiguresDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_box, &QLineEdit::editingFinished, this, &CSorvFiguresDlg::applyTextRule);

    m_box->setText(QString::fromStdString(scoring::FormatScore(score)));
    m_box->setValue(score);
    m_shownText = m_box->text();
    m_box->setFocus();
    m_box->selectAll();
    retranslateTitle();
}

CSorvFiguresDlg::~CSorvFiguresDlg()
{
    // The box loses its focus while the dialog's widget part is taken down, after this part is
    // gone: its editingFinished must not reach a dialog that no longer exists.
    disconnect(m_box, nullptr, this, nullptr);
}

void CSorvFiguresDlg::setSubject(const QString& entry)
{
    m_subject = entry;
    retranslateTitle();
}

void CSorvFiguresDlg::retranslateTitle()
{
    setWindowTitle(m_subject.isEmpty() ? tr("Enter Figures Score:")
                                       : tr("Figures") + QStringLiteral(" \u2014 ") + m_subject);
}

void CSorvFiguresDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateTitle();
        events::retranslateWidgets(this);
    }
    QDialog::changeEvent(event);
}

std::string CSorvFiguresDlg::reason() const
{
    return m_reason ? m_reason->reason() : std::string();
}

void CSorvFiguresDlg::applyTextRule()
{
    // The figures rule, the grid's own: 72.5 shows 72.500. A refused text stays as typed until
    // OK says so.
    // A text not changed since it was shown keeps the value behind it.
    if (m_box->text() == m_shownText)
        return;
    const scoring::FiguresEntry e = scoring::readFiguresScore(m_box->text().toStdString());
    if (!e.accepted())
        return;
    // The box shows three decimals and holds the number typed, which OK stores.
    m_box->setText(QString::fromStdString(e.text));
    m_box->setValue(e.value);
    m_shownText = m_box->text();
}

void CSorvFiguresDlg::accept()
{
    // A text not typed since it was shown stands for the value behind it (the score as stored,
    // or as typed before the box was left): its three decimals are never what is stored.
    double score = m_box->value();
    if (m_box->text() != m_shownText) {
        const scoring::FiguresEntry e = scoring::readFiguresScore(m_box->text().toStdString());
        if (!e.accepted()) {
            Prompts::message(this, events::eventsText(e.message.c_str()));
            m_box->setFocus();
            m_box->selectAll();
            return;
        }
        m_box->setText(QString::fromStdString(e.text));
        m_box->setValue(e.value);
        m_shownText = m_box->text();
        score = e.value;
    }
    if (m_reason && !m_reason->checkGiven(this))
        return;
    m_score = score;
    QDialog::accept();
}
