#pragma once
// The operator's table: each benchmark of this program leaves its figure here (per action and
// size, with the floor it is held against), and the table is printed at the end of the run with
// each goal and whether it is met, a missed goal said in words.

#include <iosfwd>
#include <string>

namespace desk {

// The figure of `key` ("accept", "insert" ... see DeskTable.cpp) at `rows` entries, and its
// floor: what the same step costs the raw engine or an empty window, when it has one.
void record(const std::string& key, int rows, double value);
void recordFloor(const std::string& key, int rows, double floor);
// The figure recorded for `key` at `rows`, or a negative number.
double recorded(const std::string& key, int rows);

// The table of every action at 1,000, 10,000 and 50,000 entries, with the goals and the
// verdicts. Returns the number of goals missed.
int printTable(std::ostream& out);

} // namespace desk
