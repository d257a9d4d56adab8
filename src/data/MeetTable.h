#pragma once
// MEET: the one row that says which meet a file holds. Each meet gets a random 128-bit identity
// when it is created (older files when they are upgraded); every backup and export carries it,
// so a copy of another meet is known before it replaces anything. The row also says from which
// change record on values are recorded exactly (records written before that show them as the
// pages print them), and holds the meet's details (name, venue, days) that head every page.

#include "data/Records.h"

#include <string>

class CVelADOConnection;

namespace data {

inline constexpr const char* kMeet = "MEET";

// The statement that creates the table as schema version 5 made it; addMeetDetails adds the
// details' columns (version 6), for a new file as for an upgraded one.
const char* meetTableSql();
// Version 5 to 6: the details' columns, empty. Inside the caller's transaction.
int addMeetDetails(CVelADOConnection& c);

// A new identity: 32 lower-case hex digits of a random 128-bit number.
std::string newMeetId();
// Whether `text` has the form of an identity.
bool isMeetId(const std::string& text);

struct MeetIdentity
{
    std::string meetId;      // empty when the file has none (a file older than identities)
    int exactFromRecord = 1; // change records from this id on hold exact values
};

// Creates the table and its row (new files and the upgrade). Inside the caller's transaction.
int createMeetTable(CVelADOConnection& c, const MeetIdentity& identity);
// The file's identity; an empty id when the file has no MEET row (or no such table).
MeetIdentity readMeetIdentity(CVelADOConnection& c);
// Sets the identity (a meet read back from its document keeps the identity it had); the details
// stay as they are.
int writeMeetIdentity(CVelADOConnection& c, const MeetIdentity& identity);

// The details; all empty when none were given (or the file predates them).
MeetDetails readMeetDetails(CVelADOConnection& c);
// Stores the details in the MEET row. 1 on success.
int writeMeetDetails(CVelADOConnection& c, const MeetDetails& details);

} // namespace data
