#pragma once
// An entry's rows in both routines of its event, as the entry panel and the scoreboard frames
// weigh them: the swimmer (or team) is found by names and team in each routine's list.

#include "data/Records.h"

#include <array>
#include <optional>

class CVelADOConnection;

// [kTechRoutine] and [kFreeRoutine]: the rows of `row`'s person, empty where it has none.
std::array<std::optional<tagDRAWREC>, 2> readBothRoutines(CVelADOConnection& c, int eventId,
                                                          const tagDRAWREC& row);
