#pragma once
// "Edit Figures Scores": every entry of the open event's routine with its figures score, typed
// down the Figure column; OK stores them on every row of each person in the event, each change
// recorded with the "Reason:" (required once a score given before is changed: a correction),
// Cancel stores nothing.

#include <QDialog>
#include <vector>

class CSorvSingleEditGridListCtrl;
class ReasonBox;
class CVelADOConnection;

namespace controls {
class GridTableModel;
}

class CSorvDlgEditFullFigures : public QDialog
{
    Q_OBJECT
public:
    static const char* const kMsgSaveFailed;

    CSorvDlgEditFullFigures(CVelADOConnection& connection, int eventId, int routine,
                            QWidget* parent = nullptr);
    // The grid goes first: an editor still open ends silently instead of reporting a score into
    // the dialog's values while they are destroyed.
    ~CSorvDlgEditFullFigures() override;

    CSorvSingleEditGridListCtrl* grid() const { return m_grid; }
    const controls::GridTableModel& model() const { return *m_model; }
    ReasonBox* reasonBox() const { return m_reason; }

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    static QStringList headers();
    void retranslate();

    CVelADOConnection& m_conn;
    int m_eventId;
    controls::GridTableModel* m_model = nullptr;
    CSorvSingleEditGridListCtrl* m_grid = nullptr;
    ReasonBox* m_reason = nullptr;
    std::vector<double> m_values; // each row's score as stored or typed, unrounded
    std::vector<double> m_stored; // each row's score as it was read
};
