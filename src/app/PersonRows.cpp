/*
 * Looks up one person's row in each routine of an event by first name, last name and team, leaving
 * a slot empty when no row is found.
 */
#include "app/PersonRows.h"

#include "data/DrawOrderTable.h"

std::array<std::optional<tagDRAWREC>, 2> readBothRoutines(CVelADOConnection& c, int eventId,
                                                          const tagDRAWREC& row)
{
    std::array<std::optional<tagDRAWREC>, 2> rows;
    for (const int routine : {kTechRoutine, kFreeRoutine}) {
        tagDRAWREC r;
        // The routine value doubles as the array index, matching the header's [kTechRoutine] and
        // [kFreeRoutine] slots.
        if (data::readPersonRow(c, eventId, routine, {row.firstName, row.lastName, row.affilId}, r))
            rows[static_cast<std::size_t>(routine)] = r;
    }
    return rows;
}
