/*
 * A dialog editing three penalties and a reason. Each box is filled from its stored penalty
 * through the mark rule, and is put through the rule again whenever it is left. On OK every box
 * goes through the rule and the reason must be given; only then are the three values copied into
 * m_values, which the getters return. Cancel leaves m_values as the constructor set them.
 */
#include "dialogs/CSorvDlgEditPenalties.h"

#include "dialogs/CEditJudgeScore.h"
#include "dialogs/ReasonBox.h"
#include "dialogs/RoutineWords.h"
#include "scoring/MarkText.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <iterator>

CSorvDlgEditPenalties::CSorvDlgEditPenalties(double tech, double time, double team,
                                             bool teamEnabled, QWidget* parent)
    : QDialog(parent), m_values{tech, time, team}
{
    setObjectName(QStringLiteral("editPenaltiesDialog"));
    auto* form = new QFormLayout(this);
    // English accessible names, which are not translated, unlike the labels.
    const char* const names[] = {"Technical penalty", "Time penalty", "Team penalty"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new CSorvEditJudgeScore(this);
        box->setObjectName(QStringLiteral("penalty%1").arg(i));
        box->setAccessibleName(QString::fromLatin1(names[i]));
        char buf[32];
        // The stored penalty is printed with one decimal (1.5 gives "1.5", 0 gives "0.0") and
        // passed through the mark rule, so the box shows what leaving it would show, and its value
        // matches its text.
        std::snprintf(buf, sizeof buf, "%3.1f", m_values[i]);
        const scoring::BoxText shown = scoring::NormalizeMarkText(buf);
        box->setText(QString::fromStdString(shown.text));
        box->setValue(shown.value);
        // Leaving a box shows its penalty by the mark rule, as the main window's lists do.
        connect(box, &CEditJudgeScore::committed, this, [this, i] { normalize(i); });
        m_labels[i] = new QLabel(this);
        m_labels[i]->setBuddy(box);
        form->addRow(m_labels[i], box);
        m_boxes[i] = box;
    }
    // A disabled team box still shows its penalty; accept keeps its stored value when its text is
    // refused.
    m_boxes[2]->setEnabled(teamEnabled);
    m_reason = new ReasonBox(this);
    m_labels[3] = new QLabel(this);
    m_labels[3]->setBuddy(m_reason);
    form->addRow(m_labels[3], m_reason);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSorvDlgEditPenalties::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The first box gets focus with its text selected, so typing replaces the technical penalty.
    m_boxes[0]->setFocus();
    m_boxes[0]->selectAll();
    // Called last, once every label exists, because it sets their texts.
    retranslate();
}

void CSorvDlgEditPenalties::setSubject(const QString& entry, int routine)
{
    m_entry = entry;
    m_routine = routine;
    retranslate();
}

void CSorvDlgEditPenalties::retranslate()
{
    // m_routine stays -1 until setSubject names an entry, and until then the title is the generic
    // one.
    if (m_routine < 0)
        setWindowTitle(tr("Edit Penalties:"));
    else
        setWindowTitle(tr("Penalties — %1, %2").arg(m_entry, dialogs::routineText(m_routine)));
    m_labels[0]->setText(tr("Technical:"));
    m_labels[1]->setText(tr("Time:"));
    m_labels[2]->setText(tr("Team:"));
    m_labels[3]->setText(tr("Reason:"));
}

void CSorvDlgEditPenalties::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

std::string CSorvDlgEditPenalties::reason() const
{
    return m_reason->reason();
}

bool CSorvDlgEditPenalties::normalize(int i)
{
    CSorvEditJudgeScore* box = m_boxes[i];
    const scoring::BoxText t = scoring::NormalizeMarkText(box->text().toStdString());
    box->setText(QString::fromStdString(t.text));
    box->setValue(t.value);
    // Marked unmodified, so that a focus-out that follows does not emit committed again for the
    // same text.
    box->setModified(false);
    return !t.refused();
}

void CSorvDlgEditPenalties::accept()
{
    // Every box through the mark rule, the one still being typed in too (15 is 1.5, empty 0). A
    // refused text keeps the dialog open on its box, which shows it is refused.
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (normalize(i)) {
            // max(0.0, ...) is what turns the -1.0 of a box with no value into 0.
            values[i] = std::max(0.0, m_boxes[i]->value());
        } else if (!m_boxes[i]->isEnabled()) {
            values[i] = m_values[i]; // a box the operator cannot change keeps its penalty
        } else {
            // Returning here leaves m_values unchanged, although earlier boxes have already been
            // rewritten by the mark rule.
            m_boxes[i]->setFocus();
            m_boxes[i]->selectAll();
            return;
        }
    }
    // The reason is checked only after every box passes, so a missing reason also returns with
    // m_values unchanged.
    if (!m_reason->checkGiven(this))
        return;
    // m_values changes only when both checks pass, so after Cancel or a failed OK the getters
    // still return the constructor's penalties.
    std::copy(std::begin(values), std::end(values), std::begin(m_values));
    QDialog::accept();
}
