#pragma once
// VERIFIED_HEAD: the last record of the change record at which a check of the whole record
// held (its chain and its replay over every stored row), kept in the meet file so that a later
// start, report or `aquavox check` verifies only the records added since. It is trusted only
// while the record at that number still holds that hash over its fields. One row at most.

#include <optional>
#include <string>

class CVelADOConnection;

namespace data {

inline constexpr const char* kVerifiedHead = "VERIFIED_HEAD";

// Creates the table when it is missing (schema version 7; runs again harmlessly).
int createVerifiedHeadTable(CVelADOConnection& c);

struct VerifiedHead
{
    int recordId = 0; // the last record verified
    int records = 0;  // how many records the file held up to it
    std::string hash; // that record's hash
};

// The stored head; none when the table is missing, empty or unreadable.
std::optional<VerifiedHead> readVerifiedHead(CVelADOConnection& c);
// Replaces the stored head in one transaction of its own (or the caller's): a write cut short
// leaves the head before it. 1 on success.
int writeVerifiedHead(CVelADOConnection& c, const VerifiedHead& head);
// Forgets the stored head (a whole check found the record or the rows not holding), so that the
// next check is a whole one again. 1 on success, and when there is no table.
int forgetVerifiedHead(CVelADOConnection& c);

} // namespace data
