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
// Quadratic. Keys are computed once and the loop moves only keys and positions, so the items
// themselves are moved n times whatever their size. A key that compares false both ways (NaN) is
// never exchanged.

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace scoring {

namespace detail {

// Runs the loop over the keys and returns, for each final position, the item's first position.
//
// Two stretches of the loop are known to exchange nothing and are skipped, which leaves every
// exchange, and so the order of equal keys, as the full loop makes them. Descending case (the
// ascending one mirrors it with "greatest" for "least"):
// - Pass a = 0 leaves the least key of all at position 0, and each later pass a leaves positions
//   0..a ordered with the least key of all carried to position a. So in pass a >= 1 the item held
//   at a is the least of all once b passes a - 1, and no b > a can compare below it.
// - In pass a the positions b < a are ordered, so the exchanges start at the first b whose key
//   compares below the held key; the positions before it are found by binary search.
// Both rely on keys being totally ordered; with a NaN among them the full loop runs.
template <bool Descending, typename Key>
std::vector<std::size_t> exchangeOrder(std::vector<Key> keys)
{
    const std::size_t n = keys.size();
    std::vector<std::size_t> at(n);
    for (std::size_t k = 0; k < n; ++k)
        at[k] = k;
    auto exchanges = [](const Key& atA, const Key& atB) {
        return Descending ? atB < atA : atA < atB;
    };
    // The item at a is held in registers while b runs; b == a never exchanges, so it is skipped.
    auto visit = [&](std::size_t b, Key& keyA, std::size_t& atA) {
        if (exchanges(keyA, keys[b])) {
            std::swap(keyA, keys[b]);
            std::swap(atA, at[b]);
        }
    };
    bool ordered = true;
    if constexpr (std::is_floating_point_v<Key>) {
        for (const Key& key : keys)
            ordered = ordered && key == key;
    }
    for (std::size_t a = 0; a < n; ++a) {
        Key keyA = keys[a];
        std::size_t atA = at[a];
        std::size_t b = 0;
        if (ordered) {
            b = static_cast<std::size_t>(
                std::partition_point(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(a),
                                     [&](const Key& keyB) { return !exchanges(keyA, keyB); }) -
                keys.begin());
        }
        for (; b < a; ++b)
            visit(b, keyA, atA);
        if (a == 0 || !ordered) {
            for (b = a + 1; b < n; ++b)
                visit(b, keyA, atA);
        }
        keys[a] = keyA;
        at[a] = atA;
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

// Orders items by key(item), lowest first, with the exchange loop above.
template <typename T, typename KeyFn> void exchangeSortAscending(std::vector<T>& items, KeyFn key)
{
    detail::exchangeSort<false>(items, key);
}

} // namespace scoring
