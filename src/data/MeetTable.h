#pragma once
// MEET: the one row that says which meet a file holds. Each meet gets a random 128-bit identity
// when it is created (older files when they are upgraded); every backup and export carries it,
// so a copy of another meet is known before it replaces anything. The row also says from which
// change record on values are recorded exactly (records written before that show them as the
// pages print them).

#include <string>

class CVelADOConnection;

namespace data {

inline constexpr const char* kMeet = "MEET";

// The statement that creates the table.
const char* meetTableSql();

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
// Replaces the row (a meet read back from its document keeps the identity it had).
int writeMeetIdentity(CVelADOConnection& c, const MeetIdentity& identity);

} // namespace data
