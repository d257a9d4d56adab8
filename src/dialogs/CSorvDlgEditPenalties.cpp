#include "dialogs/CSorvDlgEditPenalties.h"

#include "dialogs/CEditJudgeScore.h"
#include "scoring/MarkText.h"
#include "scoring/Numbers.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <cstdio>

CSorvDlgEditPenalties::CSorvDlgEditPenalties(double tech, double time, double team,
                                             bool teamEnabled, QWidget* parent)
    : QDialog(parent), m_values{tech, time, team}
{
    setObjectName(QStringLiteral("editPenaltiesDialog"));
    setWindowTitle(QStringLiteral("Edit Penalties:"));
    auto* form = new QFormLayout(this);
    const char* const labels[] = {"Technical:", "Time:", "Team:"};
    const char* const names[] = {"Technical penalty", "Time penalty", "Team penalty"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new CSorvEditJudgeScore(this);
        box->setObjectName(QStringLiteral("penalty%1").arg(i));
        box->setAccessibleName(QString::fromLatin1(names[i]));
        char buf[32];
        std::snprintf(buf, sizeof buf, "%3.1f", m_values[i]);
        box->setText(QString::fromStdString(scoring::NormalizeMarkText(buf).text));
        form->addRow(QString::fromLatin1(labels[i]), box);
        m_boxes[i] = box;
    }
    m_boxes[2]->setEnabled(teamEnabled);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSorvDlgEditPenalties::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_boxes[0]->setFocus();
    m_boxes[0]->selectAll();
}

void CSorvDlgEditPenalties::accept()
{
    for (int i = 0; i < 3; ++i)
        m_values[i] = scoring::readLeadingNumber(m_boxes[i]->text().toStdString());
    QDialog::accept();
}
