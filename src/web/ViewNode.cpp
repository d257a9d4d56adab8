/*
 * Builds the view tree (el, link) and writes it two ways: as HTML through appendHtml, with text
 * and attributes escaped, and as compact JSON through nodeJson. Both writers turn a tag outside
 * kViewTags into "div", and both leave out an empty class, text or href and a span of 1 or less,
 * so the two forms carry the same fields.
 */
#include "web/ViewNode.h"

#include <nlohmann/json.hpp>

namespace web {

namespace {
using Json = nlohmann::ordered_json;

// ordered_json keeps keys in insertion order, so "t" always comes first, then c, x, h, s, k.
Json nodeJson(const Node& n)
{
    Json j = Json::object();
    j["t"] = isViewTag(n.tag) ? n.tag : std::string("div");
    if (!n.cls.empty())
        j["c"] = n.cls;
    if (!n.text.empty())
        j["x"] = n.text;
    if (!n.href.empty())
        j["h"] = n.href;
    // A span of 0 or 1 means no colspan; span 2 gives "s":2.
    if (n.span > 1)
        j["s"] = n.span;
    if (!n.kids.empty()) {
        Json kids = Json::array();
        for (const Node& k : n.kids)
            kids.push_back(nodeJson(k));
        j["k"] = std::move(kids);
    }
    return j;
}
} // namespace

Node el(std::string tag, std::string cls, std::string text)
{
    Node n;
    n.tag = std::move(tag);
    n.cls = std::move(cls);
    n.text = std::move(text);
    return n;
}

Node link(std::string href, std::string text, std::string cls)
{
    // link takes (href, text, cls) but el takes (tag, cls, text), so the arguments are swapped on
    // the way through.
    Node n = el("a", std::move(cls), std::move(text));
    n.href = std::move(href);
    return n;
}

bool isViewTag(std::string_view tag)
{
    for (const char* t : kViewTags)
        if (tag == t)
            return true;
    return false;
}

std::string htmlEscape(std::string_view text)
{
    std::string out;
    // This reserves only the unescaped length; each entity grows the string further.
    out.reserve(text.size());
    for (const char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

void appendHtml(const Node& n, std::string& out)
{
    const std::string tag = isViewTag(n.tag) ? n.tag : std::string("div");
    out += '<';
    out += tag;
    if (!n.cls.empty())
        out += " class=\"" + htmlEscape(n.cls) + '"';
    if (!n.href.empty())
        out += " href=\"" + htmlEscape(n.href) + '"';
    if (n.span > 1)
        out += " colspan=\"" + std::to_string(n.span) + '"';
    out += '>';
    // The text goes before the children, as the Node field says.
    out += htmlEscape(n.text);
    for (const Node& k : n.kids)
        appendHtml(k, out);
    out += "</" + tag + '>';
}

std::string toHtml(const Node& node)
{
    std::string out;
    appendHtml(node, out);
    return out;
}

std::string toJson(const Node& node)
{
    // Indent -1 writes no whitespace; the replace handler writes U+FFFD for invalid UTF-8 instead
    // of throwing.
    return nodeJson(node).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace web
