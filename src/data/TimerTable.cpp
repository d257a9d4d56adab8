/*
 * Loads and saves the single TIMER row's twelve integer settings. Column i of kTimerColumns is
 * always read into, or written from, field i of the settings.
 */
#include "data/TimerTable.h"

#include "data/Columns.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"

namespace data {

namespace {
// The settings' fields in the order of kTimerColumns. The two lists must keep the same order, or
// each value lands in the wrong field.
int* field(TimerSettings& s, int i)
{
    int* f[12] = {&s.numLines, &s.brightness,  &s.todMode,     &s.multiDisplay,
                  &s.showLead, &s.logging,     &s.meetPort,    &s.scorePort,
                  &s.rtdPort,  &s.nameDisplay, &s.teamDisplay, &s.scoreDisplay};
    return f[i];
}
} // namespace

int LoadTimerSettings(CVelADOConnection& c, TimerSettings& settings)
{
    CVelADORecordset rs;
    if (!rs.Open(formatSql(sql::kSelectAll, {kTimer}), c.GetConnection()) || !rs.MoveFirst())
        return 0;
    // The columns are read into a copy, which is assigned only after all twelve have read, so a
    // failure part way leaves `settings` untouched.
    TimerSettings s = settings;
    for (int i = 0; i < 12; ++i) {
        if (!rs.GetData(kTimerColumns[i], *field(s, i)))
            return 0;
    }
    settings = s;
    return 1;
}

int SaveTimerSettings(CVelADOConnection& c, const TimerSettings& settings)
{
    CVelADORecordset rs;
    if (!rs.Open(formatSql(sql::kSelectAll, {kTimer}), c.GetConnection()) || !rs.MoveFirst())
        return 0;
    TimerSettings s = settings;
    for (int i = 0; i < 12; ++i) {
        if (!rs.SetData(kTimerColumns[i], *field(s, i)))
            return 0;
    }
    // Nothing reaches the row until Update; a SetData that fails returns 0 before it.
    return rs.Update();
}

} // namespace data
