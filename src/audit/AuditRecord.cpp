#include "audit/AuditRecord.h"

#include "audit/Sha256.h"

namespace audit {

namespace {

void put(std::string& out, const std::string& field)
{
    out += std::to_string(field.size());
    out += ':';
    out += field;
    out += ';';
}

void put(std::string& out, int value)
{
    put(out, std::to_string(value));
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
