#pragma once
// Page 3 of the event wizard: the free routine's limits.

#include "events/RoutineLimitsPage.h"

class CSorvEventWizardPP3 : public RoutineLimitsPage
{
    Q_OBJECT
public:
    explicit CSorvEventWizardPP3(QWidget* parent = nullptr)
        : RoutineLimitsPage(QT_TRANSLATE_NOOP("RoutineLimitsPage", "Free Routine Time Limits:"),
                            QStringLiteral("free routine"), parent)
    {
        setObjectName(QStringLiteral("freePage"));
    }
};
