#pragma once
// The "Rosters" page: the swimmers of one team, chosen in the "Affiliation:" box, with the
// name and event-type fields and the "Save", "Delete Swimmer", "New Swimmer" and "Undo"
// buttons. The rules live in TeamRules; rostersChanged() tells the "Affiliations" page to
// reload.

#include "data/Records.h"

#include <QWidget>
#include <vector>

class CKtGridListCtrl;
class CVelADOConnection;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace controls {
class GridTableModel;
}

class CSorvDlgRosters : public QWidget
{
    Q_OBJECT
public:
    explicit CSorvDlgRosters(CVelADOConnection& connection, QWidget* parent = nullptr);

    // Rereads the team list; the chosen team stays chosen while it exists, else the roster
    // empties.
    void reloadAffiliations();
    // Chooses a team by its index in the "Affiliation:" box, loading its roster.
    void chooseAffiliation(int index);

    QComboBox* affiliationBox() const { return m_affiliation; }
    CKtGridListCtrl* list() const { return m_list; }
    QLineEdit* lastNameField() const { return m_last; }
    QLineEdit* firstNameField() const { return m_first; }
    QComboBox* eventTypeBox() const { return m_eventType; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* newButton() const { return m_new; }
    QPushButton* undoButton() const { return m_undo; }
    const std::vector<tagROSTERREC>& swimmers() const { return m_rows; }
    int affilId() const { return m_affilId; }

signals:
    void rostersChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    static QStringList headers();

    void loadRoster();
    void rowClicked(int row);
    void setEditing(bool on);
    void clearFields();
    void selectSwimmer(int swimmerId);
    void save();
    void deleteSwimmer();
    void newSwimmer();

    CVelADOConnection& m_conn;
    QComboBox* m_affiliation = nullptr;
    CKtGridListCtrl* m_list = nullptr;
    controls::GridTableModel* m_model = nullptr;
    QLineEdit* m_last = nullptr;
    QLineEdit* m_first = nullptr;
    QComboBox* m_eventType = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_undo = nullptr;
    std::vector<tagAFFILREC> m_teams;
    std::vector<tagROSTERREC> m_rows;
    int m_affilId = -1;
    int m_swimmerId = -1;
    QString m_oldLast;
    QString m_oldFirst;
};
