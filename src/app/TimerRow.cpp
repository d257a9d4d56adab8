/*
 * Writes the "Timer" and "Display Options" dialog values to the TIMER table. Each function opens
 * every row of that table, moves to its first row, sets only its own columns and calls Update, so
 * the two saves leave each other's columns alone.
 */
#include "app/TimerRow.h"

#include "data/Columns.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"

// SetData calls are chained with &&, so the first failing column stops the rest. A failed set or a
// failed Update is reported as NoRow, the same result as an empty table.
TimerSave saveTimerDialogFields(CVelADOConnection& c, const TimerDialogFields& f)
{
    CVelADORecordset rs;
    if (!rs.Open(formatSql(sql::kSelectAll, {data::kTimer}), c.GetConnection()))
        return TimerSave::NoTable;
    if (!rs.MoveFirst())
        return TimerSave::NoRow;
    const bool set = rs.SetData("MULTI_DISPLAY", f.multiDisplay) &&
                     rs.SetData("SHOW_LEAD", f.showLead) && rs.SetData("LOGGING", f.logging) &&
                     rs.SetData("MEET_PORT", f.meetPort) && rs.SetData("SCORE_PORT", f.scorePort) &&
                     rs.SetData("RTD_PORT", f.rtdPort) && rs.SetData("NUM_LINES", f.numLines);
    return set && rs.Update() ? TimerSave::Saved : TimerSave::NoRow;
}

// Any failure returns false: the table not opening, no first row, either set, or Update. The
// caller cannot tell which one failed.
bool saveDisplayOptions(CVelADOConnection& c, int nameDisplay, int teamDisplay)
{
    CVelADORecordset rs;
    if (!rs.Open(formatSql(sql::kSelectAll, {data::kTimer}), c.GetConnection()) || !rs.MoveFirst())
        return false;
    return rs.SetData("NAME_DISPLAY", nameDisplay) && rs.SetData("TEAM_DISPLAY", teamDisplay) &&
           rs.Update();
}
