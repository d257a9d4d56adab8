/*
 * Builds the text that an audit record's hash covers, takes its SHA-256, names what a record
 * changed, and works out which entry each record belongs to. hashedText writes prevHash first and
 * then every other field except hash, each as "<length>:<text>;", with numbers first turned into
 * decimal text; recordHash hashes that text. recordOwners walks the records from newest to oldest.
 * It keeps two maps from the names each entry carries at that point to the entry, and a rename
 * record hands the entry its older names for the records before it.
 */
#include "audit/AuditRecord.h"

#include "audit/Sha256.h"

#include <charconv>
#include <unordered_map>

namespace audit {

namespace {

// Twenty-four characters hold any long long in decimal, sign included, so the to_chars result is
// appended without an error check.
void putNumber(std::string& out, long long value)
{
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}

// "Mark" becomes "4:Mark;". The byte-length prefix keeps field boundaries clear even when a text
// itself contains ':' or ';'.
void put(std::string& out, const char* text, size_t size)
{
    putNumber(out, static_cast<long long>(size));
    out += ':';
    out.append(text, size);
    out += ';';
}

void put(std::string& out, const std::string& field)
{
    put(out, field.data(), field.size());
}

// A number is written as decimal text and then length-prefixed like any string, so 12 becomes
// "2:12;".
void put(std::string& out, int value)
{
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    put(out, digits, static_cast<size_t>(end.ptr - digits));
}

} // namespace

// The judge is checked first, so a mark names both panel and judge ("Mark, panel 1, judge 2"). A
// record with only a panel gives "Panel score 2".
std::string describeWhat(const AuditRecord& r)
{
    if (r.judge > 0)
        return r.what + ", panel " + std::to_string(r.panel) + ", judge " + std::to_string(r.judge);
    if (r.panel > 0)
        return r.what + " " + std::to_string(r.panel);
    return r.what;
}

bool isConfirmationRecord(const AuditRecord& r)
{
    // Both names count only at draw order 0; a record of the same name at another draw order is
    // treated as an entry's.
    return r.drawOrder == 0 && (r.what == kResultsConfirmed || r.what == kConfirmationWithdrawn);
}

std::string namesText(const std::string& firstName, const std::string& lastName)
{
    return firstName + " " + lastName;
}

std::vector<int> recordOwners(const std::vector<AuditRecord>& records,
                              const std::vector<EntryNames>& entries, NameFold fold)
{
    // With no fold, names compare byte for byte.
    const auto folded = [fold](const std::string& text) { return fold ? fold(text) : text; };
    const auto key = [&](const std::string& first, const std::string& last) {
        // The 0x1f separator keeps "Ab" + "c" apart from "A" + "bc".
        return folded(first) + '\x1f' + folded(last);
    };
    // Who carries which names, at the point of the record being looked at; walked from the
    // newest record back, so each rename passes the entry's older names to it.
    std::unordered_map<std::string, int> byNames;
    std::unordered_map<std::string, int> byText;
    std::vector<std::pair<std::string, std::string>> carried(entries.size());
    const auto carry = [&](int entry, const std::string& first, const std::string& last) {
        carried[static_cast<size_t>(entry)] = {key(first, last), folded(namesText(first, last))};
        byNames[carried[static_cast<size_t>(entry)].first] = entry;
        byText[carried[static_cast<size_t>(entry)].second] = entry;
    };
    // The first of two entries with the same names keeps them.
    for (size_t i = entries.size(); i-- > 0;)
        carry(static_cast<int>(i), entries[i].firstName, entries[i].lastName);
    std::vector<int> owners(records.size(), -1);
    for (size_t i = records.size(); i-- > 0;) {
        const AuditRecord& r = records[i];
        if (isConfirmationRecord(r))
            continue; // the routine's, no entry's
        if (r.what == kRenamed) {
            // The new names are looked up as folded namesText. When no entry carries them, the
            // rename falls through to the ordinary lookup by its own first and last names.
            if (const auto to = byText.find(folded(r.newValue)); to != byText.end()) {
                const int entry = to->second;
                owners[i] = entry;
                // Before the rename the entry did not carry its new names.
                const auto& [names, text] = carried[static_cast<size_t>(entry)];
                // Keys are erased only while they still point to this entry, so another entry that
                // holds the same names keeps its mapping.
                if (const auto n = byNames.find(names); n != byNames.end() && n->second == entry)
                    byNames.erase(n);
                if (const auto t = byText.find(text); t != byText.end() && t->second == entry)
                    byText.erase(t);
                // The rename record's own fields are the names before it, so from here back the
                // entry is found under those.
                carry(entry, r.firstName, r.lastName);
                continue;
            }
        }
        // A record whose names no entry carries keeps owner -1.
        if (const auto at = byNames.find(key(r.firstName, r.lastName)); at != byNames.end())
            owners[i] = at->second;
    }
    return owners;
}

std::string recordHash(const AuditRecord& r)
{
    return sha256Hex(hashedText(r));
}

std::string hashedText(const AuditRecord& r)
{
    std::string text;
    text.reserve(256);
    put(text, r.prevHash);
    put(text, r.recordId);
    put(text, r.timeUtc);
    put(text, r.timeLocal);
    put(text, r.eventId);
    put(text, r.routine);
    put(text, r.drawOrder);
    put(text, r.firstName);
    put(text, r.lastName);
    put(text, r.what);
    put(text, r.panel);
    put(text, r.judge);
    put(text, r.oldValue);
    put(text, r.newValue);
    put(text, r.source);
    put(text, r.correction);
    put(text, r.reason);
    return text;
}

} // namespace audit
