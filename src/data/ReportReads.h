#pragma once
// DRAW_ORDERS reads in the row orders the reports load them in. A read that fails part way
// returns the rows read before the failure (the page is short, never wrong).

#include "data/Records.h"

#include <vector>

class CVelADOConnection;

namespace data {

enum class RoutineRowOrder
{
    Table,   // as the table holds them
    AgeGroup // by AGE_GROUP (letter case ignored, as the column compares)
};

// The rows of one event and routine (DRAW_ORDERS.EVENT_TYPE) in the given order.
std::vector<tagDRAWREC> readRoutineRows(CVelADOConnection& c, int eventId, int routine,
                                        RoutineRowOrder order);

} // namespace data
