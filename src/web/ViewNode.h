#pragma once
// A page's body as a small tree of elements, written once and sent two ways: as HTML (every text
// escaped) for the first load and the published folder, and as JSON that the page's script
// rebuilds with createElement and textContent, so a name never becomes markup.

#include <string>
#include <string_view>
#include <vector>

namespace web {

struct Node
{
    std::string tag;  // one of the tags the page script knows (see kViewTags)
    std::string cls;  // class attribute, may be empty
    std::string text; // text content, before the children
    std::string href; // for "a": a link inside the page set
    int span = 0;     // for "td": colspan when above 1
    std::vector<Node> kids;

    Node& add(Node child)
    {
        kids.push_back(std::move(child));
        return kids.back();
    }
};

Node el(std::string tag, std::string cls = {}, std::string text = {});
Node link(std::string href, std::string text, std::string cls = {});

// The tags a view may use; the page script refuses any other.
inline constexpr const char* kViewTags[] = {"div",   "section", "h1", "h2", "h3",    "p",
                                            "span",  "a",       "ul", "li", "table", "thead",
                                            "tbody", "tr",      "th", "td", "nav",   "bdi"};
bool isViewTag(std::string_view tag);

// & < > " ' as entities; everything else (UTF-8 included) as it is.
std::string htmlEscape(std::string_view text);
// The tree as HTML. A tag outside kViewTags is written as "div".
std::string toHtml(const Node& node);
void appendHtml(const Node& node, std::string& out);
// The tree as JSON: {"t":tag,"c":class,"x":text,"h":href,"s":span,"k":[children]}, empty
// fields left out. Text that is not valid UTF-8 is written with replacement characters.
std::string toJson(const Node& node);

} // namespace web
