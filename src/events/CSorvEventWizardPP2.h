#pragma once
// Page 2 of the event wizard: the technical routine's limits.

#include "events/RoutineLimitsPage.h"

class CSorvEventWizardPP2 : public RoutineLimitsPage
{
    Q_OBJECT
public:
    explicit CSorvEventWizardPP2(QWidget* parent = nullptr)
        : RoutineLimitsPage(
              QT_TRANSLATE_NOOP("RoutineLimitsPage", "Technical Routine Time Limits:"),
              QStringLiteral("technical routine"), parent)
    {
        setObjectName(QStringLiteral("techPage"));
    }
};
