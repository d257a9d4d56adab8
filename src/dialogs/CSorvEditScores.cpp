/*
 * A dialog correcting one panel's judge marks and its score. When a mark box is left, its text
 * goes through the mark rule and the panel score is recomputed from the boxes, using the stored
 * mark for a box that is empty or refused. Accept first puts any box still being typed in through
 * the same path, then requires a reason. It then builds Values (marks clamped at 0, the score read
 * from the score box's text) and hands it to the store function. The dialog closes only when the
 * store succeeds. setSubject changes the title from the generic one to one naming the entry,
 * routine and panel.
 */
#include "dialogs/CSorvEditScores.h"

#include "dialogs/CEditJudgeScore.h"
#include "dialogs/ReasonBox.h"
#include "dialogs/RoutineWords.h"
#include "scoring/MarkText.h"
#include "scoring/Numbers.h"
#include "scoring/PanelCaptions.h"
#include "scoring/PanelScore.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

CSorvEditScores::CSorvEditScores(int panel, int judges, const std::optional<Values>& stored,
                                 Store store, QWidget* parent)
    : QDialog(parent), m_panel(panel), m_judges(judges), m_store(std::move(store))
{
    setObjectName(QStringLiteral("editScoresDialog"));
    auto* outer = new QVBoxLayout(this);
    m_subject = new QLabel(this);
    m_subject->setObjectName(QStringLiteral("correctionSubject"));
    m_subject->setWordWrap(true);
    m_subject->hide();
    outer->addWidget(m_subject);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    // kMaxJudges boxes are always built; the routine's judge count decides only which of them can
    // be edited.
    for (int j = 1; j <= kMaxJudges; ++j) {
        auto* caption = new QLabel(this);
        m_judgeCaptions[static_cast<size_t>(j - 1)] = caption;
        auto* box = new CSorvEditJudgeScore(this);
        caption->setBuddy(box);
        box->setObjectName(QStringLiteral("judge%1").arg(j));
        box->setAccessibleName(QStringLiteral("Judge %1").arg(j));
        // Judges beyond the routine's count cannot be edited (with 3..8 judges).
        box->setEnabled(!(judges >= 3 && judges <= 8 && j > judges));
        // normalize runs before recompute because recompute reads the value that normalize sets.
        connect(box, &CEditJudgeScore::committed, this, [this, box] {
            normalize(box);
            recompute();
        });
        grid->addWidget(caption, 0, j - 1);
        grid->addWidget(box, 1, j - 1);
        m_marks[static_cast<size_t>(j - 1)] = box;
    }
    auto* scoreCaption = new QLabel(this);
    m_scoreCaption = scoreCaption;
    m_score = new CSorvEditJudgeScore(this);
    scoreCaption->setBuddy(m_score);
    m_score->setObjectName(QStringLiteral("panelScore"));
    m_score->setAccessibleName(QStringLiteral("Panel score"));
    // Under the score rule the box is never shown as refused, because setValue refuses only mark
    // boxes.
    m_score->setRule(CEditJudgeScore::ScoreRule);
    QFont bold(QStringLiteral("Ariel"));
    bold.setPixelSize(22);
    bold.setWeight(QFont::Bold);
    m_score->setFont(bold);
    // Leaving the score box after typing in it recomputes the score from the marks, which writes
    // the computed score over the typed text.
    connect(m_score, &CEditJudgeScore::committed, this, &CSorvEditScores::recompute);
    grid->addWidget(scoreCaption, 2, 0, 1, 2);
    grid->addWidget(m_score, 2, 2, 1, 3);
    auto* accept = new QPushButton(this);
    m_accept = accept;
    accept->setObjectName(QStringLiteral("acceptButton"));
    accept->setAccessibleName(QStringLiteral("Accept"));
    // Neither button is auto-default, so Enter in a mark box does not by default press Accept or
    // Cancel.
    accept->setAutoDefault(false);
    auto* cancel = new QPushButton(this);
    m_cancel = cancel;
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    cancel->setAutoDefault(false);
    auto* reasonCaption = new QLabel(this);
    m_reasonCaption = reasonCaption;
    m_reason = new ReasonBox(this);
    reasonCaption->setBuddy(m_reason);
    grid->addWidget(reasonCaption, 3, 0, 1, 2);
    grid->addWidget(m_reason, 3, 2, 1, 7);
    grid->addWidget(accept, 4, 6, 1, 2);
    grid->addWidget(cancel, 4, 8);
    connect(accept, &QPushButton::clicked, this, &CSorvEditScores::acceptScores);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    if (stored)
        m_stored = stored->marks;
    if (stored) {
        for (int j = 0; j < kMaxJudges; ++j) {
            const double mark = stored->marks[static_cast<size_t>(j)];
            // A stored mark of 0 or less leaves its box empty, with the value -1.0.
            if (mark <= 0.0)
                continue;
            char buf[32];
            // Printed with one decimal and put through the mark rule (7.5 gives "7.5"), so the box
            // shows what leaving it would show.
            std::snprintf(buf, sizeof buf, "%.1f", mark);
            const scoring::BoxText t = scoring::NormalizeMarkText(buf);
            m_marks[static_cast<size_t>(j)]->setText(QString::fromStdString(t.text));
            m_marks[static_cast<size_t>(j)]->setValue(t.value);
        }
        // The score is shown as stored, not recomputed, until a mark is changed.
        m_score->setText(QString::fromStdString(scoring::FormatScore(stored->score)));
        m_score->setValue(stored->score);
    }
    m_marks[0]->setFocus();
    m_marks[0]->selectAll();
    retranslate();
}

void CSorvEditScores::setSubject(const QString& entry, int routine)
{
    m_entry = entry;
    m_routine = routine;
    // The panel's own name in English, for what finds the box by it.
    m_score->setAccessibleName(QString::fromLatin1(scoring::panelCaption(routine, m_panel)) +
                               QStringLiteral(" score"));
    m_subject->show();
    retranslate();
}

void CSorvEditScores::retranslate()
{
    for (int j = 1; j <= kMaxJudges; ++j)
        m_judgeCaptions[static_cast<size_t>(j - 1)]->setText(tr("Judge %1").arg(j));
    m_reasonCaption->setText(tr("Reason:"));
    m_accept->setText(tr("Accept"));
    m_cancel->setText(tr("Cancel"));
    // Until setSubject, m_routine is -1 and the titles are the generic ones for the panel.
    if (m_routine < 0) {
        setWindowTitle(m_panel == 0 ? tr("Edit Score - Technical Score")
                                    : tr("Edit Score - Artistic Score"));
        m_scoreCaption->setText(tr("Score"));
        return;
    }
    const QString routineText = dialogs::routineText(m_routine);
    const QString panel = QCoreApplication::translate(scoring::kCaptionContext,
                                                      scoring::panelCaption(m_routine, m_panel));
    // The header of the main window keeps naming the entry being judged: the dialog says whose
    // score it changes.
    setWindowTitle((m_panel == 0 ? tr("Technical Score — %1, %2") : tr("Artistic Score — %1, %2"))
                       .arg(m_entry, routineText));
    m_subject->setText(tr("%1, %2: %3").arg(m_entry, routineText, panel));
    m_scoreCaption->setText(tr("%1 score").arg(panel));
}

void CSorvEditScores::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void CSorvEditScores::recompute()
{
    scoring::PanelMarks marks;
    for (size_t j = 0; j < kMaxJudges; ++j) {
        // An emptied or refused box is never written, so the score counts the mark that stays
        // stored.
        const CSorvEditJudgeScore* box = m_marks[j];
        // For example, judge 2 stored 7.5 and the box was emptied: its value is -1.0, so 7.5 is
        // counted. With nothing stored and an empty box, -1.0 itself goes to ComputePanelScore.
        marks[j] = box->value() < 0.0 && m_stored[j] > 0.0 ? m_stored[j] : box->value();
    }
    const double score = scoring::ComputePanelScore(marks, m_judges);
    m_score->setText(QString::fromStdString(scoring::FormatScore(score)));
    m_score->setValue(score);
}

void CSorvEditScores::normalize(CSorvEditJudgeScore* box)
{
    const scoring::BoxText t = scoring::NormalizeMarkText(box->text().toStdString());
    box->setText(QString::fromStdString(t.text));
    box->setValue(t.value);
    // Marked unmodified, so that a focus-out that follows does not emit committed again, and
    // acceptScores does not take the box a second time.
    box->setModified(false);
}

void CSorvEditScores::acceptScores()
{
    // A box still being typed in (Accept pressed from the keyboard, or the focus never left)
    // goes through the mark rule first, and the score follows the boxes as stored.
    bool typed = false;
    for (CSorvEditJudgeScore* box : m_marks)
        if (box->isModified()) {
            normalize(box);
            typed = true;
        }
    // Without a typed mark the score box keeps its text, which is what v.score reads below.
    if (typed)
        recompute();
    // Checked after the boxes are normalized, so even when the reason is missing the boxes already
    // show their text under the mark rule.
    if (!m_reason->checkGiven(this))
        return;
    Values v;
    // The marks the boxes hold after the mark rule: a refused text ("NaN", "1e5") holds none.
    for (int j = 0; j < kMaxJudges; ++j)
        v.marks[static_cast<size_t>(j)] = std::max(0.0, m_marks[static_cast<size_t>(j)]->value());
    // The score comes from the box's text, not its value, so the score as it is shown is the one
    // stored.
    v.score = scoring::readLeadingNumber(m_score->text().toStdString());
    v.reason = m_reason->reason();
    // When the store fails the dialog stays open, with the marks and reason as entered.
    if (m_store(v))
        accept();
}
