#pragma once
// "Edit Score - Technical Score" / "Edit Score - Artistic Score": the nine marks of one panel of
// a stored routine and its panel score. Leaving any box recomputes the panel score from the
// marks; "Accept" hands the boxes to the caller's store, and stays open when it fails.

#include "data/Records.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

class CSorvEditJudgeScore;
class QLabel;
class QPushButton;
class ReasonBox;

class CSorvEditScores : public QDialog
{
    Q_OBJECT
public:
    struct Values
    {
        std::array<double, kMaxJudges> marks{}; // 0 or less: empty box
        double score = 0.0;
        std::string reason; // the "Reason:" box, UTF-8; never empty once accepted
    };
    // `store` gets the marks read from the boxes (0 for an empty box) and the panel score;
    // false keeps the dialog open.
    using Store = std::function<bool(const Values&)>;

    // `panel` 0 or 1; `stored` empty when the row could not be read (the boxes stay empty).
    CSorvEditScores(int panel, int judges, const std::optional<Values>& stored, Store store,
                    QWidget* parent = nullptr);

    // Names the entry whose score the dialog changes, "3. Emma Lindahl (Velmora Aquatics)", in
    // `routine`: the title says whose score it is, the panel and its score box take the
    // routine's own panel name ("Technical Merit" in the free routine).
    void setSubject(const QString& entry, int routine);

    CSorvEditJudgeScore* markBox(int judge) const { return m_marks[judge - 1]; }
    QLabel* subjectLabel() const { return m_subject; }
    CSorvEditJudgeScore* scoreBox() const { return m_score; }
    ReasonBox* reasonBox() const { return m_reason; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text in the language now installed.
    void retranslate();
    void recompute();
    void normalize(CSorvEditJudgeScore* box);
    void acceptScores();

    int m_panel;
    int m_judges;
    Store m_store;
    QLabel* m_subject = nullptr;      // whose score, above the boxes
    QLabel* m_scoreCaption = nullptr; // "<panel> score"
    QLabel* m_reasonCaption = nullptr;
    std::array<QLabel*, kMaxJudges> m_judgeCaptions{};
    QPushButton* m_accept = nullptr;
    QPushButton* m_cancel = nullptr;
    QString m_entry; // whose score, once named
    int m_routine = -1;
    std::array<CSorvEditJudgeScore*, kMaxJudges> m_marks{};
    CSorvEditJudgeScore* m_score = nullptr;
    ReasonBox* m_reason = nullptr;
    std::array<double, kMaxJudges> m_stored{}; // as read when the dialog opened
};
