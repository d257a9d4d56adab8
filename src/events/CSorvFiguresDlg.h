#pragma once
// "Enter Figures Score:": one score box (at most 7 characters) under the figures rule that the
// full figures grid uses too: the number typed, 0 to 100, shown with three decimals. OK with any
// other text says "Invalid score, please re-enter" and the dialog stays open.

#include <QDialog>

class CSorvEditJudgeScore;

class CSorvFiguresDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CSorvFiguresDlg(double score, QWidget* parent = nullptr);

    double score() const { return m_score; }
    CSorvEditJudgeScore* scoreBox() const { return m_box; }

    void accept() override;

private:
    void applyTextRule();

    CSorvEditJudgeScore* m_box = nullptr;
    double m_score = 0.0;
};
