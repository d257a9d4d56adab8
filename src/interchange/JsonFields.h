#pragma once
// Reading a JSON document field by field against the limits the station keeps: every refusal
// names the field by its JSON pointer ("/events/0/routines/1/judges: ..."), a syntax error by
// its line and column, and a document nested deeper than any the station writes is refused
// before it is parsed. Texts that are not UTF-8 travel as {"bytes_hex": "..."} (the exact bytes,
// two hex digits each), so any stored text reads back byte for byte.

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace interchange {

using Json = nlohmann::ordered_json;

// A field that is not as the station writes it; what() names it.
class FieldError : public std::runtime_error
{
public:
    FieldError(const std::string& pointer, const std::string& problem)
        : std::runtime_error(pointer + ": " + problem)
    {
    }
};

// Deeper than this a document is refused unread (the station's own documents nest 10 deep).
inline constexpr int kMaxJsonDepth = 32;

// Parses `text`; "" on success, else why (a syntax error with its line and column, a document
// nested too deep).
std::string parseJsonDocument(const std::string& text, Json& out);

// Whether `text` is UTF-8 as a JSON document may carry it.
bool isUtf8(const std::string& text);
// Replaces every string value of `doc` that is not UTF-8 by {"bytes_hex": "..."}.
void wrapNonUtf8Texts(Json& doc);

// The JSON pointer of a member or an element below `parent`.
std::string pointerTo(const std::string& parent, const std::string& key);
std::string pointerTo(const std::string& parent, std::size_t index);

// Field readers: each refuses, by pointer, a value of another type or outside its limits.
const Json& member(const Json& object, const std::string& pointer, const char* key);
// Refuses any member of `object` not in `keys` (fields the format does not have).
void onlyMembers(const Json& object, const std::string& pointer,
                 std::initializer_list<const char*> keys);
const Json& objectAt(const Json& value, const std::string& pointer);
const Json& arrayAt(const Json& value, const std::string& pointer);
std::int64_t integerAt(const Json& value, const std::string& pointer, std::int64_t min,
                       std::int64_t max);
double numberAt(const Json& value, const std::string& pointer, double min, double max);
bool booleanAt(const Json& value, const std::string& pointer);
// A string, or the bytes of a {"bytes_hex": "..."} object.
std::string textAt(const Json& value, const std::string& pointer);

} // namespace interchange
