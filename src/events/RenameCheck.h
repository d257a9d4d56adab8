#pragma once
// Edit Names' duplicate check: whether renaming a person on every row of the event would leave
// one routine holding the same person twice. Only the two persons' rows are read (through the
// person index), never the whole routines, so the check costs the same in any size of event.

#include "data/DrawOrderTable.h"

class CVelADOConnection;

// The rows holding `from` are the ones renamed, so an entry is never its own duplicate, nor is
// its pair in the other routine; a letter-case fix passes. `to.affilId` -1 (a team the meet does
// not know yet) holds no row.
bool renameMakesDuplicate(CVelADOConnection& c, int eventId, const data::Person& from,
                          const data::Person& to);
