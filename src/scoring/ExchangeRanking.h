#pragma once
// The exchange loop's order (ExchangeSort.h, highest key first) kept up to date while the keys
// change one at a time: a key changed, an item added or taken away. Each change moves the item
// to its new place by a search; only runs of equal keys whose order the loop would leave
// differently are worked out again, from the loop's own account of them. The result is always
// the loop's exact order, ties included, as exchangeOrderDescending gives it.

#include <cstddef>
#include <vector>

namespace scoring {

class ExchangeRanking
{
public:
    explicit ExchangeRanking(std::vector<double> keys = {});

    std::size_t size() const { return m_keys.size(); }
    double key(std::size_t item) const { return m_keys[item]; }
    // Place (0 first) -> item (its index among the keys), and item -> place.
    const std::vector<std::size_t>& order() const { return m_order; }
    const std::vector<std::size_t>& placeOf() const { return m_placeOf; }

    // What a change did to the order: the places from `first` to `last` hold other items than
    // before (an item renumbered by an insert or erase counts as the same item), the others the
    // same ones. `moved` when nothing else changed than the one item: taken from place `from`
    // (-1 for an insert) and put at place `to` (-1 for an erase), each counted in the order it
    // belongs to (before and after the change).
    struct Change
    {
        bool any = false;
        std::size_t first = 0;
        std::size_t last = 0;
        bool moved = false;
        long from = -1;
        long to = -1;
    };

    // The key of `item` becomes `key`.
    Change setKey(std::size_t item, double key);
    // A new item at index `item` (the items from there on are renumbered one up) with `key`.
    Change insert(std::size_t item, double key);
    // Takes `item` away (the items after it are renumbered one down).
    Change erase(std::size_t item);

private:
    void rebuild();
    // The loop's first pass over the keys as they are now: the keys and items by position.
    void firstPass(std::vector<double>& keys, std::vector<std::size_t>& items) const;
    // Works out again the order inside every run of equal keys from `lo` to `hi` that holds
    // more than one item, over the places as they stand; returns the places rewritten (an
    // empty range when none changed): [first, last].
    bool resimulate(double lo, double hi, std::size_t& first, std::size_t& last);
    // The places whose keys lie from `lo` to `hi` (the order is by key, highest first): [begin,
    // end).
    std::size_t firstPlaceAtMost(double hi) const;
    std::size_t endPlaceAtLeast(double lo) const;
    // Compares the `newCount` places from `begin` with `before` (what they held, items
    // numbered as now) and says what changed; `item` is the one item the change was about.
    Change compare(std::size_t begin, const std::vector<std::size_t>& before, std::size_t newCount,
                   std::size_t item, long from, long to) const;
    Change whole(const std::vector<std::size_t>& before);

    std::vector<double> m_keys;
    std::vector<std::size_t> m_order;
    std::vector<std::size_t> m_placeOf;
    std::vector<double> m_passKeys; // after the first pass, by position
    std::vector<std::size_t> m_passItems;
    std::size_t m_nans = 0; // keys that compare false both ways: the whole loop runs then
};

} // namespace scoring
