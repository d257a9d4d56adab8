#pragma once
// The limits of one routine: the body shared by wizard pages 2 (technical) and 3 (free).
// Its fields are disabled while the routine's percent is 0, but still carry their values, so a
// stored setup survives an edit of an event that does not swim the routine.

#include "data/Records.h"

#include <QWizardPage>

class CSorvEditTime;
class QComboBox;
class QLineEdit;

class RoutineLimitsPage : public QWizardPage
{
    Q_OBJECT
public:
    // `heading` is the page's subtitle in English (translated in this class's context);
    // `routine` ends each field's accessible name ("Deck time, technical routine").
    RoutineLimitsPage(const char* heading, const QString& routine, QWidget* parent = nullptr);

    // A new event's texts: "00:10", "1.0", "2:00", "1.0", "0:15", "2:30", "1.0", 5, 2.
    void showDefaults();
    void showLimits(const tagRoutineSetup& limits);
    tagRoutineSetup limits() const;
    void setFieldsEnabled(bool enabled);

    bool validatePage() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    const char* m_heading;
    CSorvEditTime* m_deckTime = nullptr;
    QLineEdit* m_deckPenalty = nullptr;
    CSorvEditTime* m_routineTime = nullptr;
    QLineEdit* m_routinePenalty = nullptr;
    CSorvEditTime* m_allowance = nullptr;
    CSorvEditTime* m_teamTime = nullptr;
    QLineEdit* m_teamPenalty = nullptr;
    QComboBox* m_judges = nullptr;
    QComboBox* m_panels = nullptr;
};
