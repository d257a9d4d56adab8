#include "data/SqlFormat.h"

#include <cctype>

namespace {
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

std::string formatSql(const std::string& tmpl, std::initializer_list<SqlArg> args)
{
    std::string out;
    auto arg = args.begin();
    for (size_t i = 0; i < tmpl.size(); ++i) {
        const char c = tmpl[i];
        if (c != '%' || i + 1 >= tmpl.size()) {
            out += c;
            continue;
        }
        const char kind = tmpl[++i];
        if (kind == '%') {
            out += '%';
            continue;
        }
        if (arg == args.end())
            return {};
        if (kind == 'd') {
            if (!arg->isInt())
                return {};
            out += std::to_string(arg->intValue());
        } else if (kind == 's') {
            if (arg->isInt())
                return {};
            const bool quoted =
                !out.empty() && out.back() == '\'' && i + 1 < tmpl.size() && tmpl[i + 1] == '\'';
            if (quoted)
                out += sqlQuoted(arg->text());
            else if (isIdentifier(arg->text()))
                out += arg->text();
            else
                return {};
        } else {
            return {};
        }
        ++arg;
    }
    return arg == args.end() ? out : std::string();
}
