#pragma once
// The event picker's row, under the name the picker uses; the rows and every EVENTS operation
// live in the EVENTS table module.

#include "data/EventTable.h"

namespace events {
using EventRow = data::EventRow;
} // namespace events
