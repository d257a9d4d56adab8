#pragma once
// "Enter Figures Score:": one score box under the score text rule (at most 7 characters). OK
// keeps the leading number of the text; above 100.000 it is refused and the dialog stays open.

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
