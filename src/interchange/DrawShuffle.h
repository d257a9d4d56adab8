#pragma once
// The random start order from a seed. The same seed gives the same order on every machine and
// build: the generator is std::mt19937_64 (its output is fixed by the C++ standard) and the
// shuffle and the bounded draw are written here, not left to a library whose algorithm may
// differ. Pure: no Qt, no database.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace interchange {

enum class DrawMethod
{
    Random,                   // every entry drawn at random
    KeepTechnicalOrder,       // free routine: the technical routine's order
    ReverseTechnicalStandings // free routine: the lowest technical total first, the best last
};

// What the draw knows of one entry of the routine being drawn.
struct DrawEntry
{
    std::optional<int> technicalOrder;    // its DRAW_ORDER in the technical routine
    std::optional<double> technicalTotal; // its scored technical routine total
};

// 0..n-1 shuffled (Fisher-Yates) by the generator seeded with `seed`.
std::vector<std::size_t> shuffledIndices(std::size_t n, std::uint64_t seed);

// The new order as indices into `entries`. Entries the method cannot place (no technical row,
// not scored) are drawn at random: before the ranked ones when reversing the standings, after
// the ordered ones when keeping the technical order. Ties are broken by the random draw.
std::vector<std::size_t> drawOrder(const std::vector<DrawEntry>& entries, DrawMethod method,
                                   std::uint64_t seed);

// A seed as typed: a whole number from 0 to 18446744073709551615, blanks around it allowed.
std::optional<std::uint64_t> parseSeed(const std::string& text);
// A fresh seed from the system's random source.
std::uint64_t newSeed();

// The method as the draw record stores it, in English (a window shows it translated in the
// context "interchange").
std::string methodText(DrawMethod method);

} // namespace interchange
