#pragma once
// "Edit Penalties:": the technical, time and team penalties of a stored routine. The caller
// reads the three values back after OK and stores them.

#include <QDialog>

#include <string>

class CSorvEditJudgeScore;
class QLabel;
class ReasonBox;

class CSorvDlgEditPenalties : public QDialog
{
    Q_OBJECT
public:
    // The "Team:" box takes input only when `teamEnabled`.
    CSorvDlgEditPenalties(double tech, double time, double team, bool teamEnabled,
                          QWidget* parent = nullptr);

    // Each box's penalty by the mark rule (empty: 0), read on OK.
    double techPenalty() const { return m_values[0]; }
    double timePenalty() const { return m_values[1]; }
    double teamPenalty() const { return m_values[2]; }
    CSorvEditJudgeScore* box(int i) const { return m_boxes[i]; }
    // Names the entry whose penalties the dialog changes, "3. Emma Lindahl (Velmora Aquatics)",
    // and its routine, in the title.
    void setSubject(const QString& entry, int routine);
    // The "Reason:" box's text (UTF-8, never empty after OK), read on OK.
    std::string reason() const;
    ReasonBox* reasonBox() const { return m_reason; }

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Box i through the mark rule; false when its text is refused.
    bool normalize(int i);
    // Every text in the language now installed.
    void retranslate();

    CSorvEditJudgeScore* m_boxes[3] = {};
    QLabel* m_labels[4] = {}; // the three penalties' and the reason's
    QString m_entry;          // whose penalties, once named
    int m_routine = -1;
    double m_values[3] = {};
    ReasonBox* m_reason = nullptr;
};
