/*
 * Builds a start order that depends only on a seed: the indices 0..n-1 are shuffled by a
 * Fisher-Yates pass driven by a bounded draw from std::mt19937_64, and the two free-routine
 * methods then stable-sort that shuffled order, so entries the method ranks equal stay in their
 * random order. The seed comes either from parseSeed (typed text) or newSeed (the system's random
 * source), and methodText gives the English wording the draw record stores.
 */
#include "interchange/DrawShuffle.h"

#include "i18n/Words.h"

#include <algorithm>
#include <charconv>
#include <random>

namespace interchange {

namespace {

// A uniform value in [0, bound) by rejection, so no value is favoured.
std::uint64_t below(std::mt19937_64& g, std::uint64_t bound)
{
    // limit is the largest value kept; the count of values 0..limit is a multiple of bound.
    // Example, bound 3: UINT64_MAX % 3 is 0, (0 + 1) % 3 is 1, so limit is UINT64_MAX - 1 and only
    // UINT64_MAX is redrawn. bound must be nonzero; shuffledIndices only passes 2 or more.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % bound + 1) % bound;
    std::uint64_t v = g();
    while (v > limit)
        v = g();
    return v % bound;
}

} // namespace

std::vector<std::size_t> shuffledIndices(std::size_t n, std::uint64_t seed)
{
    std::vector<std::size_t> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = i;
    std::mt19937_64 g(seed);
    // With n of 0 or 1 the loop never runs and the identity order is returned. Each pass swaps the
    // last unfixed slot with one chosen uniformly from 0..i-1.
    for (std::size_t i = n; i > 1; --i) {
        const auto j = static_cast<std::size_t>(below(g, i));
        std::swap(out[i - 1], out[j]);
    }
    return out;
}

std::vector<std::size_t> drawOrder(const std::vector<DrawEntry>& entries, DrawMethod method,
                                   std::uint64_t seed)
{
    std::vector<std::size_t> order = shuffledIndices(entries.size(), seed);
    if (method == DrawMethod::Random)
        return order;
    // Stable sorts over the random order: ties keep the order drawn.
    if (method == DrawMethod::KeepTechnicalOrder) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const auto& x = entries[a].technicalOrder;
            const auto& y = entries[b].technicalOrder;
            if (x.has_value() != y.has_value())
                return x.has_value();
            // When both sides are empty neither is less, so unplaced entries keep their drawn
            // order among themselves.
            return x && *x < *y;
        });
        return order;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto& x = entries[a].technicalTotal;
        const auto& y = entries[b].technicalTotal;
        if (x.has_value() != y.has_value())
            return !x.has_value();
        return x && *x < *y;
    });
    return order;
}

std::optional<std::uint64_t> parseSeed(const std::string& text)
{
    const auto b = text.find_first_not_of(" \t");
    const auto e = text.find_last_not_of(" \t");
    if (b == std::string::npos)
        return std::nullopt;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    std::uint64_t v = 0;
    // from_chars takes no sign for an unsigned type, so "-1" and "+1" are refused, as are values
    // past 18446744073709551615 (out of range) and trailing text such as "12a" (ptr stops short of
    // last).
    const auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc() || r.ptr != last)
        return std::nullopt;
    return v;
}

std::uint64_t newSeed()
{
    std::random_device rd;
    // Two draws fill the high and low halves of the 64-bit seed.
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

std::string methodText(DrawMethod method)
{
    switch (method) {
    case DrawMethod::Random:
        return AQ_TRANSLATE_NOOP("interchange", "Random order");
    case DrawMethod::KeepTechnicalOrder:
        return AQ_TRANSLATE_NOOP("interchange", "Technical routine's order kept");
    case DrawMethod::ReverseTechnicalStandings:
        return AQ_TRANSLATE_NOOP("interchange", "Reverse of the technical standings");
    }
    return {};
}

} // namespace interchange
