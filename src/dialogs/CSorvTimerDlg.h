#pragma once
// "Timer": the console's display and port settings of the TIMER row. Reads the row it is given
// on opening; "Accept" hands the edited fields to the save function and closes, unless the
// table could not be opened at all.

#include "data/Records.h"
#include "dialogs/ShownTexts.h"

#include <QDialog>
#include <functional>
#include <optional>

class QButtonGroup;
class QComboBox;

// What "Accept" stores: the three Yes/No pairs as 1/0, the port boxes as selected indexes (-1
// when none), the number of lines as typed.
struct TimerDialogFields
{
    int numLines = 0;
    int multiDisplay = 0;
    int showLead = 0;
    int logging = 0;
    int meetPort = -1;
    int scorePort = -1;
    int rtdPort = -1;
};

enum class TimerSave
{
    Saved,
    NoRow,   // "ERROR: Unable to save settings!", the dialog closes all the same
    NoTable, // the dialog stays open
};

class CSorvTimerDlg : public QDialog
{
    Q_OBJECT
public:
    using SaveFn = std::function<TimerSave(const TimerDialogFields&)>;

    // `row` empty: the row could not be read and nothing is loaded.
    CSorvTimerDlg(const std::optional<TimerSettings>& row, SaveFn save, QWidget* parent = nullptr);

    TimerDialogFields fields() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void accept() override;

    SaveFn m_save;
    dialogs::ShownTexts m_texts;
    QComboBox* m_lines = nullptr;
    QComboBox* m_meet = nullptr;
    QComboBox* m_rtd = nullptr;
    QComboBox* m_score = nullptr;
    QButtonGroup* m_multi = nullptr;
    QButtonGroup* m_lead = nullptr;
    QButtonGroup* m_logging = nullptr;
};
