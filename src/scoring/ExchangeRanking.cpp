/*
 * Keeps items ranked by descending key in the order rebuild gets from exchangeOrderDescending, tie
 * order included, and updates it after one key is set, inserted or erased. m_order lists items by
 * place and m_placeOf inverts it. m_passKeys and m_passItems hold the array as the first pass
 * leaves it, from which resimulate rebuilds the order of tied runs. An update moves the one item
 * by binary search, then reorders only the tied runs the change can reach. With any NaN key,
 * updates fall back to a full rebuild. Each update reports a Change.
 */
#include "scoring/ExchangeRanking.h"

#include "scoring/ExchangeSort.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <numeric>

namespace scoring {

namespace {

// NaN is the only double that compares unequal to itself.
bool isNan(double k)
{
    return !(k == k);
}

// Lower bound for resimulate when every run below hi may change; no key orders below it.
constexpr double kLowest = -std::numeric_limits<double>::infinity();

} // namespace

// NaN keys are counted first, so later updates know whether the binary searches can be used.
ExchangeRanking::ExchangeRanking(std::vector<double> keys) : m_keys(std::move(keys))
{
    for (const double k : m_keys)
        m_nans += isNan(k) ? 1 : 0;
    rebuild();
}

// Recomputes everything from m_keys: the place order, its inverse and the stored first pass.
void ExchangeRanking::rebuild()
{
    m_order = exchangeOrderDescending(m_keys);
    m_placeOf.assign(m_keys.size(), 0);
    // For order [2,0,1], item 2 is at place 0, item 0 at place 1 and item 1 at place 2.
    for (std::size_t p = 0; p < m_order.size(); ++p)
        m_placeOf[m_order[p]] = p;
    firstPass(m_passKeys, m_passItems);
}

void ExchangeRanking::firstPass(std::vector<double>& keys, std::vector<std::size_t>& items) const
{
    keys = m_keys;
    items.resize(m_keys.size());
    std::iota(items.begin(), items.end(), std::size_t{0});
    // With zero or one key, the pass is skipped and the items stay 0..n-1.
    if (keys.size() > 1)
        detail::exchangeFirstPass<true>(keys, items);
}

// Binary search for the first place whose key is not above hi; it needs m_order sorted by
// descending key with no NaN. Keys 9,7,7,4 with hi 7 give place 1.
std::size_t ExchangeRanking::firstPlaceAtMost(double hi) const
{
    // Keys by place fall from the first place on.
    std::size_t lo = 0;
    std::size_t up = m_order.size();
    while (lo < up) {
        const std::size_t mid = (lo + up) / 2;
        if (m_keys[m_order[mid]] > hi)
            lo = mid + 1;
        else
            up = mid;
    }
    return lo;
}

// Keys 9,7,7,4 with lo 7 give 3, so places [firstPlaceAtMost(hi), endPlaceAtLeast(lo)) hold
// exactly the keys in [lo, hi].
std::size_t ExchangeRanking::endPlaceAtLeast(double lo) const
{
    std::size_t a = 0;
    std::size_t b = m_order.size();
    while (a < b) {
        const std::size_t mid = (a + b) / 2;
        if (m_keys[m_order[mid]] >= lo)
            a = mid + 1;
        else
            b = mid;
    }
    return a;
}

// Reorders the tied runs whose key lies in [lo, hi] by replaying the stored first pass. first and
// last receive the changed places, and the result tells whether any place changed. It expects
// m_keys, m_order and the pass to be already updated.
bool ExchangeRanking::resimulate(double lo, double hi, std::size_t& first, std::size_t& last)
{
    // The runs of more than one item inside the range, highest key first, by their places.
    struct Run
    {
        double key;
        std::size_t start;
        std::size_t size;
    };
    std::vector<Run> runs;
    const std::size_t end = endPlaceAtLeast(lo);
    for (std::size_t p = firstPlaceAtMost(hi); p < end;) {
        const double k = m_keys[m_order[p]];
        std::size_t q = p + 1;
        while (q < end && m_keys[m_order[q]] == k)
            ++q;
        // A single item has no tie to reorder.
        if (q - p > 1)
            runs.push_back({k, p, q - p});
        p = q;
    }
    if (runs.empty())
        return false;

    // The loop over the items as the first pass left them (see exchangeOrder): an item joins
    // the run of its key at its end, and every run below its key turns by one (its first item
    // to its end), except at the first position. Turns are counted per run (a Fenwick tree over
    // the runs) and applied when a run grows and at the end.
    const std::size_t r = runs.size();
    // addFrom(b) applies to every run from b on, so the prefix sum up to run+1, plus everyRun,
    // counts the turns a run has taken.
    std::vector<std::size_t> tree(r + 1, 0);
    std::size_t everyRun = 0; // turns by items above every run
    const auto addFrom = [&](std::size_t run) {
        // i & (~i + 1) is the lowest set bit of i, the Fenwick step.
        for (std::size_t i = run + 1; i <= r; i += i & (~i + 1))
            ++tree[i];
    };
    const auto turns = [&](std::size_t run) {
        std::size_t sum = everyRun;
        for (std::size_t i = run + 1; i > 0; i -= i & (~i + 1))
            sum += tree[i];
        return sum;
    };
    std::vector<std::deque<std::size_t>> items(r);
    std::vector<std::size_t> applied(r, 0);
    // Applies the turns counted since the run was last caught up, modulo its size: [4,7,9] with 2
    // pending turns becomes [9,4,7].
    const auto catchUp = [&](std::size_t run) {
        std::deque<std::size_t>& d = items[run];
        const std::size_t t = turns(run);
        std::size_t k = d.empty() ? 0 : (t - applied[run]) % d.size();
        applied[run] = t;
        for (; k > 0; --k) {
            d.push_back(d.front());
            d.pop_front();
        }
    };
    const double top = runs.front().key;
    const double bottom = runs.back().key;
    const std::size_t n = m_passKeys.size();
    // Keys below the lowest run can neither join nor turn a run in range.
    for (std::size_t a = 0; a < n; ++a) {
        const double k = m_passKeys[a];
        if (k < bottom)
            continue;
        if (k > top) {
            // The item at position 0 turns nothing.
            if (a > 0)
                ++everyRun;
            continue;
        }
        // The first run whose key is not above k.
        const std::size_t j = static_cast<std::size_t>(
            std::partition_point(runs.begin(), runs.end(),
                                 [k](const Run& run) { return run.key > k; }) -
            runs.begin());
        std::size_t below = j;
        // A matching item joins only after the run's pending turns are applied, so it lands at the
        // end of the run's current order; only runs strictly below then turn.
        if (j < r && runs[j].key == k) {
            catchUp(j);
            items[j].push_back(m_passItems[a]);
            below = j + 1;
        }
        if (a > 0 && below < r)
            addFrom(below);
    }
    // Writes each run back from its start place, widening first..last over places whose item
    // changed and keeping m_placeOf in step.
    bool changed = false;
    for (std::size_t j = 0; j < r; ++j) {
        catchUp(j);
        std::size_t p = runs[j].start;
        for (const std::size_t item : items[j]) {
            if (m_order[p] != item) {
                if (!changed) {
                    first = p;
                    last = p;
                }
                changed = true;
                first = std::min(first, p);
                last = std::max(last, p);
                m_order[p] = item;
                m_placeOf[item] = p;
            }
            ++p;
        }
    }
    return changed;
}

// Compares the places from begin as they were (before) with m_order over newCount places. any is
// set when one differs, and first..last spans the differences. moved tells whether the only change
// is item's move, and then from and to, when both are known, give the span.
ExchangeRanking::Change ExchangeRanking::compare(std::size_t begin,
                                                 const std::vector<std::size_t>& before,
                                                 std::size_t newCount, std::size_t item, long from,
                                                 long to) const
{
    Change c;
    const std::size_t newSize = begin + newCount;
    // span covers the longer of old and new, so an item added or removed at the end still counts
    // as a difference.
    const std::size_t span = std::max(before.size(), newCount);
    std::size_t first = span;
    std::size_t last = 0;
    for (std::size_t i = 0; i < span; ++i) {
        const bool hasOld = i < before.size();
        const bool hasNew = begin + i < newSize;
        if (hasOld && hasNew && before[i] == m_order[begin + i])
            continue;
        first = std::min(first, i);
        last = i;
    }
    if (first == span)
        return c;
    c.any = true;
    c.first = begin + first;
    // Clamped so a shrunk window reports no place past its end.
    c.last = std::min(begin + last, newSize == 0 ? 0 : newSize - 1);
    // One item moved and nothing else: the two sequences without it are the same.
    std::size_t i = 0;
    std::size_t k = begin;
    bool same = true;
    // Both sequences are read skipping item: before [A,B,C,D] and now [A,C,B,D] with item B both
    // read A,C,D, so moved is true.
    while (same) {
        while (i < before.size() && before[i] == item)
            ++i;
        while (k < newSize && m_order[k] == item)
            ++k;
        if (i == before.size() || k == newSize) {
            same = i == before.size() && k == newSize;
            break;
        }
        same = before[i++] == m_order[k++];
    }
    c.moved = same;
    c.from = from;
    c.to = to;
    if (c.moved && from >= 0 && to >= 0) {
        c.first = static_cast<std::size_t>(std::min(from, to));
        c.last = static_cast<std::size_t>(std::max(from, to));
    }
    return c;
}

// No single move is reported after a rebuild.
ExchangeRanking::Change ExchangeRanking::whole(const std::vector<std::size_t>& before)
{
    rebuild();
    Change c = compare(0, before, m_order.size(), static_cast<std::size_t>(-1), -1, -1);
    c.moved = false;
    return c;
}

// Sets item x's key to v and moves the item to the place the exchange order gives.
ExchangeRanking::Change ExchangeRanking::setKey(std::size_t x, double v)
{
    const double old = m_keys[x];
    // Two NaNs count as unchanged, since NaN never equals NaN.
    if (old == v || (isNan(old) && isNan(v)))
        return {};
    m_nans += (isNan(v) ? 1 : 0) - (isNan(old) ? 1 : 0);
    // m_order may hold a NaN key, which the binary searches cannot order, so everything is
    // rebuilt.
    if (m_nans > 0 || isNan(old)) {
        const std::vector<std::size_t> before = m_order;
        m_keys[x] = v;
        return whole(before);
    }
    // The runs whose order can change: those of the old and the new key and every one between,
    // and those of any position the first pass now fills otherwise.
    double lo = std::min(old, v);
    double hi = std::max(old, v);
    // Taken with the old key still in place, since m_order is still the old order.
    const std::size_t begin = firstPlaceAtMost(hi);
    m_keys[x] = v;
    std::vector<double> passKeys;
    std::vector<std::size_t> passItems;
    firstPass(passKeys, passItems);
    // A pass position holding a different key or item widens [lo, hi] to both keys, since the tie
    // order of those runs may change.
    for (std::size_t p = 0; p < passKeys.size(); ++p) {
        if (passKeys[p] != m_passKeys[p] || passItems[p] != m_passItems[p]) {
            lo = std::min({lo, passKeys[p], m_passKeys[p]});
            hi = std::max({hi, passKeys[p], m_passKeys[p]});
        }
    }
    m_passKeys = std::move(passKeys);
    m_passItems = std::move(passItems);
    // The old key goes back for a moment so the searches over the still-old m_order see sorted
    // keys. For example, old 7 and new 9 with no pass change give the window of keys 9 down to 7.
    m_keys[x] = old;
    const std::size_t from = std::min(begin, firstPlaceAtMost(hi));
    const std::size_t to = endPlaceAtLeast(lo);
    const std::vector<std::size_t> before(m_order.begin() + static_cast<std::ptrdiff_t>(from),
                                          m_order.begin() + static_cast<std::ptrdiff_t>(to));
    // The item to its new place: after every other item whose key is not below its own.
    const std::size_t p = m_placeOf[x];
    m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(p));
    m_keys[x] = v;
    std::size_t a = 0;
    std::size_t b = m_order.size();
    // Upper-bound search: with keys 9,7,4 left and v 7, a is 2, after the existing 7.
    while (a < b) {
        const std::size_t mid = (a + b) / 2;
        if (m_keys[m_order[mid]] >= v)
            a = mid + 1;
        else
            b = mid;
    }
    m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(a), x);
    // Only places between the old and the new place shifted by one.
    for (std::size_t q = std::min(p, a); q <= std::max(p, a); ++q)
        m_placeOf[m_order[q]] = q;
    std::size_t f = 0;
    std::size_t l = 0;
    // Its reported span is not needed, since compare rescans the window.
    resimulate(lo, hi, f, l);
    return compare(from, before, before.size(), x, static_cast<long>(p),
                   static_cast<long>(m_placeOf[x]));
}

// Adds an item numbered x with key v; the items numbered x and above are renumbered one up first.
ExchangeRanking::Change ExchangeRanking::insert(std::size_t x, double v)
{
    // Renumbered first: the items from x on move one up.
    for (std::size_t& item : m_order)
        item += item >= x ? 1 : 0;
    for (std::size_t& item : m_passItems)
        item += item >= x ? 1 : 0;
    // Slot for x, filled later by the rebuild or by the place refresh.
    m_placeOf.insert(m_placeOf.begin() + static_cast<std::ptrdiff_t>(x), 0);
    if (isNan(v) || m_nans > 0) {
        m_nans += isNan(v) ? 1 : 0;
        const std::vector<std::size_t> before = m_order;
        m_keys.insert(m_keys.begin() + static_cast<std::ptrdiff_t>(x), v);
        return whole(before);
    }
    // The new item turns every run below its key: all of them may change, and so may the runs
    // of any position the first pass now fills otherwise.
    double hi = v;
    // Kept to tell which pass positions change beyond the new item's own slot.
    const std::vector<double> oldKeys = m_passKeys;
    const std::vector<std::size_t> oldItems = m_passItems;
    m_keys.insert(m_keys.begin() + static_cast<std::ptrdiff_t>(x), v);
    firstPass(m_passKeys, m_passItems);
    // The expected new pass is the old one with the new item spliced in at x; any other difference
    // raises hi.
    for (std::size_t p = 0; p < m_passKeys.size(); ++p) {
        const bool atNew = p == x;
        const std::size_t q = p < x ? p : p - 1;
        const double wantKey = atNew ? v : oldKeys[q];
        const std::size_t wantItem = atNew ? x : oldItems[q];
        if (m_passKeys[p] != wantKey || m_passItems[p] != wantItem)
            hi = std::max({hi, m_passKeys[p], wantKey});
    }
    // Old places: every key from hi down (the new key is not among them yet).
    std::size_t begin = 0;
    {
        std::size_t a = 0;
        std::size_t b = m_order.size();
        while (a < b) {
            const std::size_t mid = (a + b) / 2;
            if (m_keys[m_order[mid]] > hi)
                a = mid + 1;
            else
                b = mid;
        }
        begin = a;
    }
    // Runs to the end because resimulate may turn runs at any lower key.
    const std::vector<std::size_t> before(m_order.begin() + static_cast<std::ptrdiff_t>(begin),
                                          m_order.end());
    std::size_t a = 0;
    std::size_t b = m_order.size();
    while (a < b) {
        const std::size_t mid = (a + b) / 2;
        if (m_keys[m_order[mid]] >= v)
            a = mid + 1;
        else
            b = mid;
    }
    m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(a), x);
    // Places from a on shifted by one, while those above a keep theirs.
    for (std::size_t q = a; q < m_order.size(); ++q)
        m_placeOf[m_order[q]] = q;
    std::size_t f = 0;
    std::size_t l = 0;
    // The new item turns every run below its key, down to the last, so lo is kLowest.
    resimulate(kLowest, hi, f, l);
    // newCount is one more than before's size for the added item, and from is -1 since the item
    // had no place.
    return compare(begin, before, before.size() + 1, x, -1, static_cast<long>(m_placeOf[x]));
}

// Removes item x; the items numbered above x are renumbered one down.
ExchangeRanking::Change ExchangeRanking::erase(std::size_t x)
{
    const double old = m_keys[x];
    const std::size_t p = m_placeOf[x];
    if (isNan(old) || m_nans > 0) {
        m_nans -= isNan(old) ? 1 : 0;
        std::vector<std::size_t> before = m_order;
        before.erase(before.begin() + static_cast<std::ptrdiff_t>(p));
        for (std::size_t& item : before)
            item -= item > x ? 1 : 0;
        m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(x));
        Change c = whole(before);
        // A removal always changes the ranking, so any is set even when before, which already
        // lacks the item, equals the rebuilt order.
        c.any = true;
        c.from = static_cast<long>(p);
        return c;
    }
    double hi = old;
    // The old pass without the item, numbered as after the erase.
    std::vector<double> wantKeys;
    std::vector<std::size_t> wantItems;
    wantKeys.reserve(m_passKeys.size());
    wantItems.reserve(m_passItems.size());
    // Expected new pass: the old one with x left out and the later numbers lowered.
    for (std::size_t q = 0; q < m_passItems.size(); ++q) {
        if (m_passItems[q] == x)
            continue;
        wantKeys.push_back(m_passKeys[q]);
        wantItems.push_back(m_passItems[q] - (m_passItems[q] > x ? 1 : 0));
    }
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(x));
    firstPass(m_passKeys, m_passItems);
    for (std::size_t q = 0; q < m_passKeys.size(); ++q) {
        if (m_passKeys[q] != wantKeys[q] || m_passItems[q] != wantItems[q])
            hi = std::max({hi, m_passKeys[q], wantKeys[q]});
    }
    m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(p));
    // m_placeOf is indexed by item number, so x's entry goes; places before begin, which is at
    // most p, did not shift.
    m_placeOf.erase(m_placeOf.begin() + static_cast<std::ptrdiff_t>(x));
    for (std::size_t& item : m_order)
        item -= item > x ? 1 : 0;
    // begin reaches back to p, so the window includes the removed item's place.
    const std::size_t begin = std::min(p, firstPlaceAtMost(hi));
    std::vector<std::size_t> before(m_order.begin() + static_cast<std::ptrdiff_t>(begin),
                                    m_order.end());
    // What the places held before, with the item that went.
    before.insert(before.begin() + static_cast<std::ptrdiff_t>(p - begin), m_keys.size());
    for (std::size_t q = begin; q < m_order.size(); ++q)
        m_placeOf[m_order[q]] = q;
    std::size_t f = 0;
    std::size_t l = 0;
    resimulate(kLowest, hi, f, l);
    // m_keys.size() now matches no item, so the removed item's old place counts as changed and is
    // the item skipped when testing for one move; to is -1.
    return compare(begin, before, before.size() - 1, m_keys.size(), static_cast<long>(p), -1);
}

} // namespace scoring
