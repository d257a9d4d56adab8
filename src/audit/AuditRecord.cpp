#include "audit/AuditRecord.h"

#include "audit/Sha256.h"

#include <charconv>

namespace audit {

namespace {

void putNumber(std::string& out, long long value)
{
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}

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

void put(std::string& out, int value)
{
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    put(out, digits, static_cast<size_t>(end.ptr - digits));
}

} // namespace

std::string describeWhat(const AuditRecord& r)
{
    if (r.judge > 0)
        return r.what + ", panel " + std::to_string(r.panel) + ", judge " + std::to_string(r.judge);
    if (r.panel > 0)
        return r.what + " " + std::to_string(r.panel);
    return r.what;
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
