/*
 * Fills SQL templates in which %d takes an integer, %s takes a text or identifier and %% gives a
 * literal percent. Values are either written into the text or, for bindSql, replaced with ? marks
 * and collected in order. Any mismatch between markers and arguments makes fill return an empty
 * BoundSql, which formatSql passes on as empty text.
 */
#include "data/SqlFormat.h"

#include <cctype>

namespace {
// An unquoted %s takes only a non-empty run of letters, digits and underscores, so it can stand
// only as a name.
bool isIdentifier(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}
} // namespace

// Doubles each single quote, so O'Neil becomes O''Neil; the surrounding quotes come from the
// template.
std::string sqlQuoted(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 2);
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out;
}

namespace {

// Fills `tmpl` from the arguments in [arg, end). With `bind`, values become "?" marks and go to
// the result's values; without, they are written into the text.
BoundSql fill(const std::string& tmpl, const SqlArg* arg, const SqlArg* end, bool bind)
{
    BoundSql out;
    std::string& text = out.text;
    for (size_t i = 0; i < tmpl.size(); ++i) {
        const char c = tmpl[i];
        // A % as the template's last character has no kind after it and is copied as text.
        if (c != '%' || i + 1 >= tmpl.size()) {
            text += c;
            continue;
        }
        const char kind = tmpl[++i];
        if (kind == '%') {
            text += '%';
            continue;
        }
        if (arg == end)
            return {};
        if (kind == 'd') {
            if (!arg->isInt())
                return {};
            if (bind) {
                text += '?';
                out.values.emplace_back(static_cast<int64_t>(arg->intValue()));
            } else {
                text += std::to_string(arg->intValue());
            }
        } else if (kind == 's') {
            if (arg->isInt())
                return {};
            // The marker counts as quoted only when written '%s'. With bind, name = '%s' becomes
            // name = ? and the text goes to values.
            const bool quoted =
                !text.empty() && text.back() == '\'' && i + 1 < tmpl.size() && tmpl[i + 1] == '\'';
            if (quoted && bind) {
                // The quotes go with the value: '%s' becomes ?.
                text.back() = '?';
                ++i;
                out.values.emplace_back(arg->text());
            } else if (quoted) {
                text += sqlQuoted(arg->text());
            } else if (isIdentifier(arg->text())) {
                text += arg->text();
            } else {
                return {};
            }
        } else {
            return {};
        }
        ++arg;
    }
    // Leftover arguments also fail, so each argument must match exactly one marker.
    if (arg != end)
        return {};
    return out;
}

} // namespace

std::string formatSql(const std::string& tmpl, std::initializer_list<SqlArg> args)
{
    return fill(tmpl, args.begin(), args.end(), false).text;
}

std::string formatSql(const std::string& tmpl, const std::vector<SqlArg>& args)
{
    return fill(tmpl, args.data(), args.data() + args.size(), false).text;
}

BoundSql bindSql(const std::string& tmpl, std::initializer_list<SqlArg> args)
{
    return fill(tmpl, args.begin(), args.end(), true);
}

BoundSql bindSql(const std::string& tmpl, const std::vector<SqlArg>& args)
{
    return fill(tmpl, args.data(), args.data() + args.size(), true);
}

void appendSql(BoundSql& to, const BoundSql& more)
{
    // An empty side means a failed fill, so the whole statement is emptied rather than left
    // partial.
    if (to.text.empty() || more.text.empty()) {
        to.text.clear();
        to.values.clear();
        return;
    }
    to.text += more.text;
    to.values.insert(to.values.end(), more.values.begin(), more.values.end());
}
