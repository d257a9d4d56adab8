#pragma once
// "Enter Figures Score:": one score box (at most 7 characters) under the figures rule that the
// full figures grid uses too: the number typed, 0 to 100, shown with three decimals. OK with any
// other text says "Invalid score, please re-enter" and the dialog stays open.

#include <QDialog>

#include <string>

class CSorvEditJudgeScore;
class ReasonBox;

class CSorvFiguresDlg : public QDialog
{
    Q_OBJECT
public:
    // With `withReason` (a correction of an entry's score) the dialog has a "Reason:" box.
    explicit CSorvFiguresDlg(double score, QWidget* parent = nullptr, bool withReason = false);
    ~CSorvFiguresDlg() override;

    double score() const { return m_score; }
    CSorvEditJudgeScore* scoreBox() const { return m_box; }
    // The "Reason:" box's text (UTF-8); empty without the box. With the box OK needs a reason.
    std::string reason() const;
    ReasonBox* reasonBox() const { return m_reason; }
    // Names the entry whose figures score the dialog corrects, in the title.
    void setSubject(const QString& entry);

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateTitle();

    void applyTextRule();

    CSorvEditJudgeScore* m_box = nullptr;
    ReasonBox* m_reason = nullptr;
    QString m_subject; // the entry a correction names in the title; empty otherwise
    double m_score = 0.0;
    // The text the box showed for its value (the score given, or the last one typed and
    // taken); while the box shows it, that value is the score.
    QString m_shownText;
};
