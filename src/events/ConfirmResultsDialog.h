#pragma once
// "Confirm Results": the event and routine whose results the referee confirms, what they are
// now ("Unofficial" or "Official — confirmed by ..."), and the referee's name. "Confirm" hands
// the choice to the confirm flow and closes once it is stored; "Cancel" closes.

#include "data/EventTable.h"

#include <QDialog>
#include <functional>
#include <vector>

class CVelADOConnection;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace events {

class ConfirmResultsDialog : public QDialog
{
    Q_OBJECT
public:
    // Stores a confirmation; true when it was stored.
    using Confirm =
        std::function<bool(int eventId, int routine, const QString& referee, QWidget* parent)>;

    // `events` in table order; the open event (or the first) and `routine` are chosen first.
    ConfirmResultsDialog(CVelADOConnection& c, const std::vector<data::EventRow>& events,
                         int openEventId, int routine, const QString& referee, Confirm confirm,
                         QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    int chosenEvent() const;
    int chosenRoutine() const;
    // The routines the chosen event swims, and the chosen one's status.
    void showRoutines();
    void showStatus();
    void onConfirm();

    CVelADOConnection& m_conn;
    std::vector<data::EventRow> m_events;
    Confirm m_confirm;
    QComboBox* m_event = nullptr;
    QComboBox* m_routine = nullptr;
    QLabel* m_status = nullptr;
    QLineEdit* m_referee = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace events
