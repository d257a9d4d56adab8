#pragma once
// DRAW_RECORDS: one row per random draw of a routine's start order, kept so the draw can be
// shown, printed and repeated: the seed, the method, when it was drawn and the order it gave.

#include <string>
#include <vector>

class CVelADOConnection;

namespace data {

inline constexpr const char* kDrawRecords = "DRAW_RECORDS";

struct DrawRecordRow
{
    int recordId = 0;
    int eventId = -1;
    int routine = 0;
    std::string seed;    // decimal text: a 64-bit unsigned value does not fit an integer column
    std::string method;  // as shown to the operator
    std::string drawnAt; // UTC, "2026-07-04T09:30:00Z"
    // One line per entry in the order drawn: draw number, last name, first name, team,
    // separated by tabs.
    std::string order;
};

// The statement that creates the table (new files and the upgrade from version 1).
const char* drawRecordsTableSql();

// Adds the record; with recordId above 0 it keeps that id (a meet read back from a file).
int addDrawRecord(CVelADOConnection& c, const DrawRecordRow& row, int& newId);
// The records of a routine, oldest first.
std::vector<DrawRecordRow> readDrawRecords(CVelADOConnection& c, int eventId, int routine);

} // namespace data
