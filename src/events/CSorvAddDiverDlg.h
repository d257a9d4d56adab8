#pragma once
// The "Add/Insert Swimmer" dialog: a new entry's names, affiliation, age group, draw number and
// team bonus, or, in an edit mode, one of them for the selected entry. OK runs the caller's
// check; a refused form shows the message and the dialog stays open.

#include "events/EntryForm.h"

#include <QDialog>

class CSorvComboBox;
namespace events {
class RosterNameModel;
}
class QComboBox;
class QLineEdit;
class ReasonBox;

class CSorvAddDiverDlg : public QDialog
{
    Q_OBJECT
public:
    CSorvAddDiverDlg(EntryMode mode, EntryChoices choices, const EntryForm& form, EntryCheck check,
                     QWidget* parent = nullptr);

    // The fields as accepted (after the check tidied them).
    const EntryForm& form() const { return m_form; }

    CSorvComboBox* lastNameBox() const { return m_lastName; }
    CSorvComboBox* firstNameBox() const { return m_firstName; }
    CSorvComboBox* affiliationBox() const { return m_affiliation; }
    QComboBox* ageGroupBox() const { return m_ageGroup; }
    QLineEdit* drawNumberBox() const { return m_drawNumber; }
    QComboBox* teamBonusBox() const { return m_teamBonus; }
    // The "Reason:" box of the team bonus and age group corrections; null in the other modes.
    ReasonBox* reasonBox() const { return m_reason; }

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateTitle();
    void lastNameChosen(int index);
    void setAgeGroup(const QString& ageGroup);
    void setTeamBonus(double bonus);
    EntryForm readFields() const;

    EntryMode m_mode;
    EntryChoices m_choices;
    EntryCheck m_check;
    EntryForm m_form;
    events::RosterNameModel* m_names = nullptr; // the roster both name boxes list
    CSorvComboBox* m_lastName = nullptr;
    CSorvComboBox* m_firstName = nullptr;
    CSorvComboBox* m_affiliation = nullptr;
    QComboBox* m_ageGroup = nullptr;
    QLineEdit* m_drawNumber = nullptr;
    QComboBox* m_teamBonus = nullptr;
    ReasonBox* m_reason = nullptr;
};
