#pragma once
// Page 1 of the event wizard: name, type, date and time, the three percents with their live
// total, and the nine age-group names.

#include "data/Records.h"

#include <QWizardPage>
#include <array>
#include <functional>
#include <string>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTimeEdit;

class CSorvEventWizardPP1 : public QWizardPage
{
    Q_OBJECT
public:
    // Answers whether an event already has the name; only asked when creating (may be empty
    // when editing).
    using NameTaken = std::function<bool(const std::string&)>;

    CSorvEventWizardPP1(bool creating, NameTaken nameTaken, QWidget* parent = nullptr);

    // Shows a stored event's values over the page's defaults (0, 0, 100; no type; now).
    void showSetup(const tagEventSetup& setup);
    // Copies the page's fields into `setup`; other fields are left alone.
    void readInto(tagEventSetup& setup) const;

    int figuresPercent() const;
    int techPercent() const;
    int freePercent() const;

    bool validatePage() override;

    // Picker formats: the texts stored in EVENT_DATE and EVENT_TIME.
    static const char* const kDateFormat;
    static const char* const kTimeFormat;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QComboBox* makePercentBox(const char* objectName, const QString& accessibleName);
    void updateTotal();

    bool m_creating;
    NameTaken m_nameTaken;
    QLineEdit* m_name = nullptr;
    QComboBox* m_type = nullptr;
    QDateEdit* m_date = nullptr;
    QTimeEdit* m_time = nullptr;
    QComboBox* m_figures = nullptr;
    QComboBox* m_tech = nullptr;
    QComboBox* m_free = nullptr;
    QLineEdit* m_total = nullptr;
    std::array<QLineEdit*, kAgeGroupCount> m_ages{};
};
