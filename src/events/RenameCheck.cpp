/*
 * Counts, per routine, the rows that would hold the new name: those of `from`, plus those of `to`
 * when it is a different, known person. More than one in either routine is a duplicate; one row
 * each gives 2.
 */
#include "events/RenameCheck.h"

#include "data/Records.h"
#include "platform/velado/NameCase.h"

bool renameMakesDuplicate(CVelADOConnection& c, int eventId, const data::Person& from,
                          const data::Person& to)
{
    // Names compared as every name check compares them: the same person twice is counted once.
    const bool samePerson = to.affilId == from.affilId &&
                            velado::sameName(to.lastName, from.lastName) &&
                            velado::sameName(to.firstName, from.firstName);
    for (const int routine : {kTechRoutine, kFreeRoutine}) {
        int holders = data::countPersonRows(c, eventId, routine, from);
        if (to.affilId >= 0 && !samePerson)
            holders += data::countPersonRows(c, eventId, routine, to);
        if (holders > 1)
            return true;
    }
    return false;
}
