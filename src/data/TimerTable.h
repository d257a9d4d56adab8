#pragma once
// The one TIMER row of link and display settings.

#include "data/Records.h"

class CVelADOConnection;

namespace data {

// Reads the row into `settings`; leaves it as it was when the row cannot be read.
int LoadTimerSettings(CVelADOConnection& c, TimerSettings& settings);
// Writes all twelve fields to the row.
int SaveTimerSettings(CVelADOConnection& c, const TimerSettings& settings);

} // namespace data
