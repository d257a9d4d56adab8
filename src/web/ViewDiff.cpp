/*
 * Computes and applies the edits between two view trees, so a page can move from one rendering to
 * the next through a short list of ViewStep records instead of the whole tree. diffViews walks
 * both trees from the root through diffNode. diffNode emits nothing for equal subtrees and a
 * Replace where tag, href, span or a parent's own text differ. Otherwise it emits Class and Text
 * steps for small changes, and for child lists it keeps the cheaper, by serialized bytes, of a
 * positional diff and a diff keyed on the names in each row. ChildSteps folds runs of neighbouring
 * number changes into Count steps, applySteps replays steps in order on a tree, and stepsJson
 * writes them in the compact form the pages' script reads.
 */
#include "web/ViewDiff.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

namespace web {

// Deep equality over tag, class, text, href, span and every child in order; diffNode uses it to
// skip unchanged subtrees and to trim the equal leading and trailing children.
bool sameNode(const Node& a, const Node& b)
{
    if (a.tag != b.tag || a.cls != b.cls || a.text != b.text || a.href != b.href ||
        a.span != b.span || a.kids.size() != b.kids.size())
        return false;
    for (std::size_t i = 0; i < a.kids.size(); ++i)
        if (!sameNode(a.kids[i], b.kids[i]))
            return false;
    return true;
}

namespace {

// Accepts only non-empty text of at most nine characters that parses completely as a number of
// zero or more: "12" passes, while "12a", "" and "1234567890" fail.
bool wholeNumber(const std::string& text, long& value)
{
    if (text.empty() || text.size() > 9)
        return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && value >= 0;
}

// What names a row wherever it stands: the names in it (isolated in "bdi"), else all of it.
void collectNames(const Node& n, std::string& out)
{
    // Each bdi adds its text and then a 0x1f separator, so even a bdi with empty text lengthens
    // the key; text of a nested bdi is collected too.
    if (n.tag == "bdi") {
        out += n.text;
        out += '\x1f';
    }
    for (const Node& k : n.kids)
        collectNames(k, out);
}
// Keys a child by its tag plus its names: a "tr" holding bdi "Ann" and bdi "Lee" gives tr, 0x1e,
// Ann, 0x1f, Lee, 0x1f. A row with no bdi at all falls back to its whole JSON, so it matches only
// an identical row.
std::string rowKey(const Node& n)
{
    std::string key = n.tag + '\x1e';
    const std::size_t bare = key.size();
    collectNames(n, key);
    return key.size() == bare ? toJson(n) : key;
}

// A candidate step list costs the byte length of its JSON, the same text stepsJson would send.
std::size_t weight(const std::vector<ViewStep>& steps)
{
    return stepsJson(steps).size();
}

void diffNode(const Node& a, const Node& b, std::vector<int>& path, std::vector<ViewStep>& out);

// One child pair's steps, with runs of children whose only change is a number grown by the same
// amount at the same place folded into one Count step.
class ChildSteps
{
public:
    // Holds references to the caller's path and output. The destructor flushes, so a pending run
    // reaches the output only when the next pair can't join it or when the object goes out of
    // scope.
    ChildSteps(std::vector<int>& path, std::vector<ViewStep>& out) : m_path(path), m_out(out) {}
    ~ChildSteps() { flush(); }

    // Diffs one child pair with the child's index pushed on the shared path, then pops it before
    // folding. Only a pair whose sole step is a Text change between whole numbers can join a run.
    void pair(const Node& a, const Node& b, int index)
    {
        std::vector<ViewStep> steps;
        m_path.push_back(index);
        diffNode(a, b, m_path, steps);
        m_path.pop_back();
        long before = 0;
        long after = 0;
        if (steps.size() == 1 && steps[0].kind == ViewStep::Kind::Text &&
            wholeNumber(steps[0].oldText, before) && wholeNumber(steps[0].text, after) &&
            steps[0].path.size() > m_path.size()) {
            // The leaf's path relative to the child: with parent path [0], child 3 and step path
            // [0,3,2], within is [2].
            const std::vector<int> within(steps[0].path.begin() +
                                              static_cast<std::ptrdiff_t>(m_path.size()) + 1,
                                          steps[0].path.end());
            const int by = static_cast<int>(after - before);
            // A run grows only with the next index, the same place and the same delta. Rows 3, 4
            // and 5, each with cell [2] going from 7 to 8, become one Count with index 3, last 5,
            // within [2] and by 1; a row going from 7 to 9 starts a new run.
            if (m_run && m_run->within == within && m_run->by == by && m_run->last + 1 == index) {
                m_run->last = index;
                m_runSteps.push_back(std::move(steps[0]));
                return;
            }
            flush();
            ViewStep run;
            run.kind = ViewStep::Kind::Count;
            run.path = m_path;
            run.index = run.last = index;
            run.within = within;
            run.by = by;
            m_run = run;
            m_runSteps.push_back(std::move(steps[0]));
            return;
        }
        // Any other change ends the current run first, so the steps stay in child order.
        flush();
        for (ViewStep& s : steps)
            m_out.push_back(std::move(s));
    }

    // Emits the pending run: a Count step when it spans two or more children, otherwise the lone
    // Text step kept in m_runSteps.
    void flush()
    {
        if (!m_run)
            return;
        // A single number stays a Text step: it says the same in fewer bytes.
        if (m_run->last > m_run->index)
            m_out.push_back(*m_run);
        else
            m_out.push_back(std::move(m_runSteps.front()));
        m_run.reset();
        m_runSteps.clear();
    }

private:
    std::vector<int>& m_path;
    std::vector<ViewStep>& m_out;
    // The run being built: index is its first child and last is its latest. m_runSteps holds the
    // Text steps it stands for, which are needed only if the run stays one child long.
    std::optional<ViewStep> m_run;
    std::vector<ViewStep> m_runSteps;
};

// Children matched by their names: the ones gone are removed, the new ones inserted, the ones
// that kept their order (the longest such run) diffed in place. False when names repeat.
bool keyedKids(const std::vector<Node>& A, const std::vector<Node>& B, std::size_t pre,
               std::size_t suf, std::vector<int>& path, std::vector<ViewStep>& out)
{
    // na and nb count only the middle children left after the equal prefix pre and suffix suf; the
    // indices below are relative to pre.
    const std::size_t na = A.size() - pre - suf;
    const std::size_t nb = B.size() - pre - suf;
    std::unordered_map<std::string, int> inA;
    for (std::size_t i = 0; i < na; ++i)
        if (!inA.emplace(rowKey(A[pre + i]), static_cast<int>(i)).second)
            return false;
    std::vector<int> from(nb, -1); // B's children's places in A, or -1
    {
        std::unordered_map<std::string, int> seen;
        for (std::size_t j = 0; j < nb; ++j) {
            const std::string key = rowKey(B[pre + j]);
            if (!seen.emplace(key, 0).second)
                return false;
            const auto it = inA.find(key);
            if (it != inA.end())
                from[j] = it->second;
        }
    }
    // The longest run of B's children that kept their order in A.
    std::vector<int> tails; // index into B of the smallest tail of each length
    std::vector<int> prev(nb, -1);
    for (std::size_t j = 0; j < nb; ++j) {
        if (from[j] < 0)
            continue;
        const auto at = std::lower_bound(tails.begin(), tails.end(), from[j],
                                         [&](int t, int v) { return from[t] < v; });
        if (at != tails.begin())
            prev[j] = *(at - 1);
        if (at == tails.end())
            tails.push_back(static_cast<int>(j));
        else
            *at = static_cast<int>(j);
    }
    std::vector<bool> keptB(nb, false);
    std::vector<bool> keptA(na, false);
    // Walks the chain back from the last tail, marking each kept child in both lists.
    for (int j = tails.empty() ? -1 : tails.back(); j >= 0; j = prev[j]) {
        keptB[j] = true;
        keptA[from[j]] = true;
    }
    // Removes go from the highest A index down, so each removal leaves the lower indices still
    // valid.
    for (std::size_t i = na; i-- > 0;)
        if (!keptA[i]) {
            ViewStep s;
            s.kind = ViewStep::Kind::Remove;
            s.path = path;
            s.index = static_cast<int>(pre + i);
            out.push_back(std::move(s));
        }
    // After the removes only the kept children remain, in B's order, so inserting in ascending
    // order puts each new child at its final index pre+j.
    for (std::size_t j = 0; j < nb; ++j)
        if (!keptB[j]) {
            ViewStep s;
            s.kind = ViewStep::Kind::Insert;
            s.path = path;
            s.index = static_cast<int>(pre + j);
            s.node = B[pre + j];
            out.push_back(std::move(s));
        }
    // Kept children are diffed at their B index, because by the time these steps apply the list
    // already has B's shape.
    ChildSteps kids(path, out);
    for (std::size_t j = 0; j < nb; ++j)
        if (keptB[j])
            kids.pair(A[pre + static_cast<std::size_t>(from[j])], B[pre + j],
                      static_cast<int>(pre + j));
    return true;
}

void replaceWith(const Node& b, const std::vector<int>& path, std::vector<ViewStep>& out)
{
    ViewStep s;
    s.kind = ViewStep::Kind::Replace;
    s.path = path;
    s.node = b;
    out.push_back(std::move(s));
}

void diffNode(const Node& a, const Node& b, std::vector<int>& path, std::vector<ViewStep>& out)
{
    if (sameNode(a, b))
        return;
    // A different tag, link or span can't be patched, so the subtree is sent again.
    if (a.tag != b.tag || a.href != b.href || a.span != b.span)
        return replaceWith(b, path, out);
    if (a.cls != b.cls) {
        // A row becoming the current one: its class, not the whole row again.
        ViewStep s;
        s.kind = ViewStep::Kind::Class;
        s.path = path;
        s.text = b.cls;
        out.push_back(std::move(s));
        // Goes on with a copy that carries the new class, so the class is not seen as a difference
        // again and only the remaining changes follow.
        Node same = a;
        same.cls = b.cls;
        return diffNode(same, b, path, out);
    }
    // Two leaves can differ here only in text. oldText is kept so that ChildSteps can fold number
    // changes; stepsJson never sends it.
    if (a.kids.empty() && b.kids.empty()) {
        ViewStep s;
        s.kind = ViewStep::Kind::Text;
        s.path = path;
        s.text = b.text;
        s.oldText = a.text;
        out.push_back(std::move(s));
        return;
    }
    // A parent whose own text changed is sent again whole.
    if (a.text != b.text)
        return replaceWith(b, path, out);
    const std::vector<Node>& A = a.kids;
    const std::vector<Node>& B = b.kids;
    // Equal leading and trailing children are skipped. suf is bounded by each size minus pre, so
    // the two ranges never overlap.
    std::size_t pre = 0;
    while (pre < A.size() && pre < B.size() && sameNode(A[pre], B[pre]))
        ++pre;
    std::size_t suf = 0;
    while (suf < A.size() - pre && suf < B.size() - pre &&
           sameNode(A[A.size() - 1 - suf], B[B.size() - 1 - suf]))
        ++suf;
    std::vector<ViewStep> inPlace;
    bool haveInPlace = false;
    // Pairing by position needs lists of equal length, such as 6 rows to 6 rows; when a row is
    // added or dropped, only the keyed diff can apply.
    if (A.size() == B.size()) {
        ChildSteps kids(path, inPlace);
        for (std::size_t k = pre; k < A.size() - suf; ++k)
            kids.pair(A[k], B[k], static_cast<int>(k));
        haveInPlace = true;
    }
    std::vector<ViewStep> keyed;
    const bool haveKeyed = keyedKids(A, B, pre, suf, path, keyed);
    std::vector<ViewStep>* best = nullptr;
    // The smaller JSON wins, and on a tie the in-place steps are kept.
    if (haveInPlace && haveKeyed)
        best = weight(keyed) < weight(inPlace) ? &keyed : &inPlace;
    else if (haveInPlace)
        best = &inPlace;
    else if (haveKeyed)
        best = &keyed;
    // Lists of different lengths with repeated keys leave no candidate, so the whole node is
    // replaced.
    if (!best)
        return replaceWith(b, path, out);
    for (ViewStep& s : *best)
        out.push_back(std::move(s));
}

// Follows child indices down from root and returns nullptr if any index is out of range, so a path
// that no longer fits fails instead of reaching past a child list.
Node* nodeAt(Node& root, const std::vector<int>& path)
{
    Node* n = &root;
    for (const int i : path) {
        if (i < 0 || static_cast<std::size_t>(i) >= n->kids.size())
            return nullptr;
        n = &n->kids[static_cast<std::size_t>(i)];
    }
    return n;
}

} // namespace

// Starts at the root with an empty path; an empty result means the two trees are equal.
std::vector<ViewStep> diffViews(const Node& from, const Node& to)
{
    std::vector<ViewStep> out;
    std::vector<int> path;
    diffNode(from, to, path, out);
    return out;
}

// Applies the steps in order, reading each path against the tree as the earlier steps left it. It
// returns false at the first step that does not fit, and the steps before it stay applied.
bool applySteps(Node& root, const std::vector<ViewStep>& steps)
{
    for (const ViewStep& s : steps) {
        Node* n = nodeAt(root, s.path);
        if (!n)
            return false;
        // The clamp only makes the cast well defined; Insert and Remove still reject a negative
        // s.index.
        const auto index = static_cast<std::size_t>(std::max(0, s.index));
        switch (s.kind) {
        case ViewStep::Kind::Replace:
            *n = s.node;
            break;
        case ViewStep::Kind::Insert:
            if (s.index < 0 || index > n->kids.size())
                return false;
            n->kids.insert(n->kids.begin() + static_cast<std::ptrdiff_t>(index), s.node);
            break;
        case ViewStep::Kind::Remove:
            if (s.index < 0 || index >= n->kids.size())
                return false;
            n->kids.erase(n->kids.begin() + static_cast<std::ptrdiff_t>(index));
            break;
        case ViewStep::Kind::Text:
            // Text also drops any children, which matches diffNode emitting it only for leaves.
            n->kids.clear();
            n->text = s.text;
            break;
        case ViewStep::Kind::Class:
            n->cls = s.text;
            break;
        case ViewStep::Kind::Count:
            // For each child from index to last, within is appended to that child's index,
            // relative to the node at path, and the leaf's number is raised by by. A missing leaf
            // or text that is not a number fails the call.
            for (int k = s.index; k <= s.last; ++k) {
                std::vector<int> at = {k};
                at.insert(at.end(), s.within.begin(), s.within.end());
                Node* leaf = nodeAt(*n, at);
                long value = 0;
                if (!leaf || !wholeNumber(leaf->text, value))
                    return false;
                leaf->text = std::to_string(value + s.by);
            }
            break;
        }
    }
    return true;
}

// Writes one object per step: "p" for the path, plus short keys for each kind (r; i and n; d; x;
// a; or c, w and b). oldText and the Text steps a Count folded are never written.
std::string stepsJson(const std::vector<ViewStep>& steps)
{
    std::string out = "[";
    for (const ViewStep& s : steps) {
        if (out.size() > 1)
            out += ',';
        out += "{\"p\":" + nlohmann::json(s.path).dump();
        switch (s.kind) {
        case ViewStep::Kind::Replace:
            out += ",\"r\":" + toJson(s.node);
            break;
        case ViewStep::Kind::Insert:
            out += ",\"i\":" + std::to_string(s.index) + ",\"n\":" + toJson(s.node);
            break;
        case ViewStep::Kind::Remove:
            out += ",\"d\":" + std::to_string(s.index);
            break;
        case ViewStep::Kind::Text:
            // error_handler_t::replace writes invalid UTF-8 as replacement characters instead of
            // throwing.
            out += ",\"x\":" + nlohmann::json(s.text).dump(
                                   -1, ' ', false, nlohmann::json::error_handler_t::replace);
            break;
        case ViewStep::Kind::Class:
            out += ",\"a\":" + nlohmann::json(s.text).dump(
                                   -1, ' ', false, nlohmann::json::error_handler_t::replace);
            break;
        case ViewStep::Kind::Count:
            out += ",\"c\":[" + std::to_string(s.index) + "," + std::to_string(s.last) +
                   "],\"w\":" + nlohmann::json(s.within).dump() + ",\"b\":" + std::to_string(s.by);
            break;
        }
        out += '}';
    }
    return out + "]";
}

} // namespace web
