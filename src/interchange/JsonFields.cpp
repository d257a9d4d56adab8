/*
 * Reads and checks a meet document held as nlohmann JSON. parseJsonDocument refuses too-deep
 * nesting before parsing and turns a parse error into a line and column. wrapNonUtf8Texts and
 * textAt work as a pair: the first replaces each non-UTF-8 string with an object holding its bytes
 * in hex, and the second turns that object back into the bytes. The other readers each check one
 * value and throw FieldError with a JSON Pointer to it, built by pointerTo, and a message naming
 * what was expected and what was found.
 */
#include "interchange/JsonFields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace interchange {

namespace {

constexpr const char* kBytesKey = "bytes_hex";

// The deepest nesting of arrays and objects in `text`, counted outside strings; stops counting
// once past `limit`.
int nestingDepth(const std::string& text, int limit)
{
    // The scan stops as soon as limit is passed, so "[[[" with limit 2 returns 3 without reading
    // further.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            // A backslash skips the next character, so an escaped quote does not end the string.
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                inString = false;
            continue;
        }
        if (ch == '"')
            inString = true;
        else if (ch == '[' || ch == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit)
                return deepest;
        } else if (ch == ']' || ch == '}')
            --depth;
    }
    return deepest;
}

std::string typeName(const Json& v)
{
    if (v.is_string())
        return "a text";
    if (v.is_boolean())
        return "true or false";
    if (v.is_number())
        return "a number";
    if (v.is_array())
        return "a list";
    if (v.is_object())
        return "an object";
    return "null";
}

std::string escapedKey(const std::string& key)
{
    std::string out;
    for (const char ch : key) {
        // These are JSON Pointer escapes: key "a/b" under "/events" gives "/events/a~1b".
        if (ch == '~')
            out += "~0";
        else if (ch == '/')
            out += "~1";
        else
            out += ch;
    }
    return out;
}

// The shortest text that reads back as `value` ("1e+300", "99", "0.1").
std::string shownNumber(double value)
{
    char text[40];
    // to_chars with no format gives the shortest text that reads back to the same double, and 40
    // chars hold any such text.
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}

} // namespace

std::string parseJsonDocument(const std::string& text, Json& out)
{
    // The depth is checked on the raw text, so such a text is refused without being parsed.
    if (nestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth)
        return "The file is not a meet document: it nests lists and objects more than " +
               std::to_string(kMaxJsonDepth) + " deep.";
    try {
        out = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The line and column of the byte the parser stopped at.
        std::size_t line = 1;
        std::size_t column = 1;
        // Lines and columns are counted over the bytes before e.byte - 1 (none when e.byte is 0),
        // and never past the text's end.
        const std::size_t end = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        return "The file is not a JSON document: syntax error at line " + std::to_string(line) +
               ", column " + std::to_string(column) + ".";
    }
    return {};
}

bool isUtf8(const std::string& text)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and up would pass
        // U+10FFFF, so they fall to the refusal below.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused.
        if (i + length > n)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
            (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

void wrapNonUtf8Texts(Json& doc)
{
    if (doc.is_string()) {
        const std::string& text = doc.get_ref<const std::string&>();
        if (isUtf8(text))
            return;
        static const char* const kHex = "0123456789abcdef";
        std::string hex;
        // Each byte becomes two lower-case hex digits, so 0xE9 gives "e9".
        hex.reserve(text.size() * 2);
        for (const char ch : text) {
            const auto b = static_cast<unsigned char>(ch);
            hex += kHex[b >> 4];
            hex += kHex[b & 15];
        }
        doc = Json{{kBytesKey, hex}};
    } else if (doc.is_array() || doc.is_object()) {
        // Arrays and objects are walked to any depth, while numbers, booleans and null are left
        // alone. Only values are rewritten, never object keys.
        for (Json& item : doc)
            wrapNonUtf8Texts(item);
    }
}

std::string pointerTo(const std::string& parent, const std::string& key)
{
    return parent + "/" + escapedKey(key);
}

std::string pointerTo(const std::string& parent, std::size_t index)
{
    return parent + "/" + std::to_string(index);
}

const Json& objectAt(const Json& value, const std::string& pointer)
{
    if (!value.is_object())
        throw FieldError(pointer, "must be an object, not " + typeName(value));
    return value;
}

const Json& arrayAt(const Json& value, const std::string& pointer)
{
    if (!value.is_array())
        throw FieldError(pointer, "must be a list, not " + typeName(value));
    return value;
}

const Json& member(const Json& object, const std::string& pointer, const char* key)
{
    // The container is checked first, so a non-object is reported at its own pointer rather than
    // at the key's.
    objectAt(object, pointer);
    const auto it = object.find(key);
    if (it == object.end())
        throw FieldError(pointerTo(pointer, key), "is missing");
    return *it;
}

void onlyMembers(const Json& object, const std::string& pointer,
                 std::initializer_list<const char*> keys)
{
    objectAt(object, pointer);
    // Every key must be one of keys; the first unknown key throws with its own pointer.
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* k : keys)
            known = known || it.key() == k;
        if (!known)
            throw FieldError(pointerTo(pointer, it.key()), "is not a field of the meet format");
    }
}

std::int64_t integerAt(const Json& value, const std::string& pointer, std::int64_t min,
                       std::int64_t max)
{
    const std::string range =
        "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // nlohmann stores parsed non-negative integers as unsigned, so they take this branch.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(max))
            throw FieldError(pointer, "must be " + range + ", not " + std::to_string(v));
        return static_cast<std::int64_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < min || v > max)
            throw FieldError(pointer, "must be " + range + ", not " + std::to_string(v));
        return v;
    }
    // A number written with a fraction or an exponent, even 3.0, is stored as a float and is
    // refused here.
    if (value.is_number_float())
        throw FieldError(pointer, "must be " + range + ", not " + shownNumber(value.get<double>()));
    throw FieldError(pointer, "must be " + range + ", not " + typeName(value));
}

double numberAt(const Json& value, const std::string& pointer, double min, double max)
{
    if (!value.is_number())
        throw FieldError(pointer, "must be a number, not " + typeName(value));
    const double v = value.get<double>();
    // NaN and the infinities fail isfinite and are refused with the same range message.
    if (!std::isfinite(v) || v < min || v > max)
        throw FieldError(pointer, "must be a number from " + shownNumber(min) + " to " +
                                      shownNumber(max) + ", not " + shownNumber(v));
    return v;
}

bool booleanAt(const Json& value, const std::string& pointer)
{
    if (!value.is_boolean())
        throw FieldError(pointer, "must be true or false, not " + typeName(value));
    return value.get<bool>();
}

std::string textAt(const Json& value, const std::string& pointer)
{
    if (value.is_string())
        return value.get<std::string>();
    // Only an object whose single member is bytes_hex, holding a string, is read as bytes; any
    // other object is refused as not a text.
    if (value.is_object() && value.size() == 1 && value.contains(kBytesKey) &&
        value[kBytesKey].is_string()) {
        const std::string& hex = value[kBytesKey].get_ref<const std::string&>();
        const auto digit = [](char ch) {
            return ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
        };
        // An odd count would leave a digit without its pair.
        if (hex.size() % 2 != 0)
            throw FieldError(pointerTo(pointer, kBytesKey), "must be pairs of hex digits");
        std::string bytes;
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = digit(hex[i]);
            const int lo = digit(hex[i + 1]);
            // Upper-case digits are refused, because digit knows only 0-9 and a-f, the digits
            // wrapNonUtf8Texts writes.
            if (hi < 0 || lo < 0)
                throw FieldError(pointerTo(pointer, kBytesKey),
                                 "must be pairs of lower-case hex digits");
            // For example, hi 14 and lo 9 give the byte 0xE9.
            bytes += static_cast<char>(hi * 16 + lo);
        }
        return bytes;
    }
    throw FieldError(pointer, "must be a text, not " + typeName(value));
}

} // namespace interchange
