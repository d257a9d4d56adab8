#pragma once
// What changed between two trees of a page's view, as a few steps the page's script applies to
// what it shows (docs/live-api.md, "rows"): after one Accept a page takes a row or two, not the
// whole page again. The station applies the same steps to the old tree and sends them only when
// they make the new one exactly. Pure.

#include "web/ViewNode.h"

#include <string>
#include <vector>

namespace web {

struct ViewStep
{
    enum class Kind
    {
        Replace, // the element at `path` becomes `node`
        Insert,  // `node` goes in as child `index` of the element at `path`
        Remove,  // child `index` of the element at `path` goes
        Text,    // the element at `path` (which has no children) gets the text `text`
        Class,   // the element at `path` gets the class `text`
        Count    // children `index`..`last` of `path`: the number in each one's leaf at `within`
                 // grows by `by` (a rank moved down by a row that moved up)
    };
    Kind kind = Kind::Replace;
    std::vector<int> path; // child indexes from the root
    int index = 0;
    int last = 0;
    std::vector<int> within;
    int by = 0;
    Node node;
    std::string text;
    std::string oldText; // Text: what it replaces (not sent)
};

// The steps from `from` to `to`; applied in order they make `to`.
std::vector<ViewStep> diffViews(const Node& from, const Node& to);
// Applies `steps` to `root`; false when a step does not fit the tree.
bool applySteps(Node& root, const std::vector<ViewStep>& steps);
// The steps as a JSON array: {"p":path,"r":node} replace, {"p":path,"i":k,"n":node} insert,
// {"p":path,"d":k} remove, {"p":path,"x":text} text, {"p":path,"a":class} class,
// {"p":path,"c":[first,last],"w":within,"b":by} count.
std::string stepsJson(const std::vector<ViewStep>& steps);

bool sameNode(const Node& a, const Node& b);

} // namespace web
