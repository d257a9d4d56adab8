#pragma once
// A box that holds one mark or score as a 64-bit value (-1.0 when empty) beside its text.
// The flag selects which text rule the box follows: the mark rule (judges' marks, one decimal)
// or the three-decimal score rule (panel scores and the routine total).

#include <QLineEdit>

class CEditJudgeScore : public QLineEdit
{
    Q_OBJECT
public:
    enum Rule
    {
        MarkRule,
        ScoreRule
    };

    explicit CEditJudgeScore(QWidget* parent = nullptr);

    double value() const { return m_value; }
    // Set after the text. A mark box whose text holds no value (-1.0) shows it is refused: a red
    // frame, and a tooltip and accessible description saying so, until the next value is set or
    // the text is edited.
    void setValue(double value);
    bool isRefused() const { return m_refused; }
    // Drops the value and keeps the text and its look: an accepted mark stays shown as it was.
    void forgetValue() { m_value = -1.0; }
    Rule rule() const { return m_rule; }
    void setRule(Rule rule) { m_rule = rule; }
    // Empties the text and the value.
    void clearScore();
    // Takes the text typed into the box as leaving the box would: committed when it was
    // changed by hand since it was last taken or set.
    void commitEdit();

signals:
    // The box was left after its text was typed or changed by hand.
    void committed();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showRefused(bool refused);
    // The tooltip and accessible description of a refused box, in the language now installed.
    void sayRefused();

    double m_value = -1.0;
    Rule m_rule = MarkRule;
    bool m_refused = false;
};

// The main window's mark and score boxes.
class CSorvEditJudgeScore : public CEditJudgeScore
{
    Q_OBJECT
public:
    using CEditJudgeScore::CEditJudgeScore;
};
