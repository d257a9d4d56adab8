#pragma once
// The "Affiliations" page: the teams by name, with a name and abbreviation field and the
// "Add Team", "Delete Team", "Save" and "Undo" buttons. The rules live in TeamRules; the page
// shows, asks and reloads. teamsChanged() tells the "Rosters" page to reload its team list.

#include "data/Records.h"

#include <QWidget>
#include <vector>

class CKtGridListCtrl;
class CVelADOConnection;
class QLineEdit;
class QPushButton;

namespace controls {
class GridTableModel;
}

class CSorvDlgAffiliations : public QWidget
{
    Q_OBJECT
public:
    explicit CSorvDlgAffiliations(CVelADOConnection& connection, QWidget* parent = nullptr);

    // Rereads the teams; the selection stays on the same team when it still exists.
    void reload();

    CKtGridListCtrl* list() const { return m_list; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* abbreviationField() const { return m_abbreviation; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* undoButton() const { return m_undo; }
    int selectedId() const { return m_selectedId; }
    const std::vector<tagAFFILREC>& teams() const { return m_rows; }

signals:
    void teamsChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    static QStringList headers();

    void rowClicked(int row);
    void setEditing(bool on);
    void selectId(int affilId);
    void save();
    void addTeam();
    void deleteTeam();
    void undo();

    CVelADOConnection& m_conn;
    CKtGridListCtrl* m_list = nullptr;
    controls::GridTableModel* m_model = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_abbreviation = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_undo = nullptr;
    std::vector<tagAFFILREC> m_rows;
    int m_selectedId = 0;
};
