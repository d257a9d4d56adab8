#pragma once
// The one ordering loop of every ranking in the station (rank tab, total results, the routine
// reports' order by score and by draw):
//
//   for each position a, first to last:
//       for each position b, first to last:
//           exchange the items at a and b when key(b) < key(a)      (descending)
//           exchange the items at a and b when key(a) < key(b)      (ascending)
//
// The loop is not stable, and the order it leaves equal keys in is what operators see on the rank
// tab and in the printed results: (80.5 A, 80.5 B, 79 C) comes out B, A, C, while (79 C, 80.5 A,
// 80.5 B) comes out A, B, C. Never replace it by std::sort or std::stable_sort.
//
// The loop's result is computed without running its n * n steps (see exchangeOrder). Keys are
// computed once and only keys and positions move, so the items themselves are moved n times
// whatever their size. A key that compares false both ways (NaN) is never exchanged.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <type_traits>
#include <utility>
#include <vector>

namespace scoring {

namespace detail {

// Pass a = 0 of the loop, as written: the item held at position 0 is exchanged with every later
// item that the loop's comparison picks, which leaves the extreme key at position 0.
template <bool Descending, typename Key>
void exchangeFirstPass(std::vector<Key>& keys, std::vector<std::size_t>& at)
{
    for (std::size_t b = 1; b < keys.size(); ++b) {
        if (Descending ? keys[b] < keys[0] : keys[0] < keys[b]) {
            std::swap(keys[0], keys[b]);
            std::swap(at[0], at[b]);
        }
    }
}

// The whole loop, for keys that are not totally ordered (a NaN among them).
template <bool Descending, typename Key>
void exchangeEveryPair(std::vector<Key>& keys, std::vector<std::size_t>& at)
{
    const std::size_t n = keys.size();
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = 0; b < n; ++b) {
            if (Descending ? keys[b] < keys[a] : keys[a] < keys[b]) {
                std::swap(keys[a], keys[b]);
                std::swap(at[a], at[b]);
            }
        }
    }
}

// Runs the loop over the keys and returns, for each final position, the item's first position.
//
// What the passes after the first do, for totally ordered keys (descending case; the ascending one
// mirrors it). After pass a - 1, positions 0..a-1 hold the keys in order, as runs of equal keys,
// and no later position takes part in pass a (the item held at a is the least of all once b passes
// a - 1). Pass a holds the new item x and walks the ordered runs: x is exchanged with the first
// item of the first run whose key is below x's, the item now held is equal to the rest of that run
// and so exchanged with nothing there, but with the first item of the next run, and so on; the
// first item of the last run ends at position a. So a pass appends x to the run of its key (after
// the runs not below it) and turns every run below x by one: its first item moves to its end. That
// is what is kept here, one list per distinct key; the turns are counted per key in a Fenwick tree
// and applied to a run only when it grows or at the end, so the loop's exact order, ties included,
// comes out in far fewer steps than n * n.
template <bool Descending, typename Key>
std::vector<std::size_t> exchangeOrder(std::vector<Key> keys)
{
    const std::size_t n = keys.size();
    std::vector<std::size_t> at(n);
    for (std::size_t k = 0; k < n; ++k)
        at[k] = k;
    if constexpr (std::is_floating_point_v<Key>) {
        for (const Key& key : keys) {
            if (!(key == key)) {
                exchangeEveryPair<Descending>(keys, at);
                return at;
            }
        }
    }
    if (n < 2)
        return at;
    exchangeFirstPass<Descending>(keys, at);

    // Distinct keys in their final order: run r comes before run r + 1.
    const auto before = [](const Key& u, const Key& v) { return Descending ? v < u : u < v; };
    std::vector<Key> distinct(keys);
    std::sort(distinct.begin(), distinct.end(), before);
    distinct.erase(std::unique(distinct.begin(), distinct.end(),
                               [&](const Key& u, const Key& v) { return !before(u, v); }),
                   distinct.end());
    const std::size_t runCount = distinct.size();
    const auto runOf = [&](const Key& key) {
        return static_cast<std::size_t>(
            std::lower_bound(distinct.begin(), distinct.end(), key, before) - distinct.begin());
    };

    // turns.total(r): how many passes so far turned run r (each pass turns every run after its
    // own).
    std::vector<std::size_t> tree(runCount + 1, 0);
    const auto addFrom = [&](std::size_t run) {
        for (std::size_t i = run + 1; i <= runCount; i += i & (~i + 1))
            ++tree[i];
    };
    const auto total = [&](std::size_t run) {
        std::size_t sum = 0;
        for (std::size_t i = run + 1; i > 0; i -= i & (~i + 1))
            sum += tree[i];
        return sum;
    };

    std::vector<std::deque<std::size_t>> runs(runCount);
    std::vector<std::size_t> applied(runCount, 0);
    const auto catchUp = [&](std::size_t run) {
        const std::size_t turns = total(run);
        std::deque<std::size_t>& items = runs[run];
        const std::size_t size = items.size();
        std::size_t k = size ? (turns - applied[run]) % size : 0;
        applied[run] = turns;
        if (k * 2 <= size) {
            for (; k > 0; --k) {
                items.push_back(items.front());
                items.pop_front();
            }
        } else {
            for (k = size - k; k > 0; --k) {
                items.push_front(items.back());
                items.pop_back();
            }
        }
    };
    for (std::size_t a = 0; a < n; ++a) {
        const std::size_t run = runOf(keys[a]);
        catchUp(run);
        runs[run].push_back(at[a]);
        // Pass 0 is the first pass already made; the prefix before it holds nothing to turn.
        if (a > 0 && run + 1 < runCount)
            addFrom(run + 1);
    }
    std::size_t position = 0;
    for (std::size_t run = 0; run < runCount; ++run) {
        catchUp(run);
        for (std::size_t item : runs[run])
            at[position++] = item;
    }
    return at;
}

template <bool Descending, typename T, typename KeyFn>
void exchangeSort(std::vector<T>& items, KeyFn key)
{
    using Key = std::decay_t<decltype(key(std::declval<const T&>()))>;
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (const T& item : items)
        keys.push_back(key(item));
    const std::vector<std::size_t> from = exchangeOrder<Descending>(std::move(keys));
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (std::size_t position : from)
        sorted.push_back(std::move(items[position]));
    items = std::move(sorted);
}

} // namespace detail

// Orders items by key(item), highest first, with the exchange loop above.
template <typename T, typename KeyFn> void exchangeSortDescending(std::vector<T>& items, KeyFn key)
{
    detail::exchangeSort<true>(items, key);
}

// The descending loop's result as positions: element k is the position, in `keys`, of the item
// that ends at position k.
template <typename Key> std::vector<std::size_t> exchangeOrderDescending(std::vector<Key> keys)
{
    return detail::exchangeOrder<true>(std::move(keys));
}

// Orders items by key(item), lowest first, with the exchange loop above.
template <typename T, typename KeyFn> void exchangeSortAscending(std::vector<T>& items, KeyFn key)
{
    detail::exchangeSort<false>(items, key);
}

} // namespace scoring
