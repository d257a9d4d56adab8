#pragma once
// Age-group grouping of the by-rank reports: the event's non-empty AGE1..AGE9 names in order,
// then the open age group (empty name).

#include "data/Records.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scoring {

struct AgeGroup
{
    std::string name;              // empty for the open age group
    std::vector<std::size_t> rows; // positions in the list given, in list order

    bool isOpen() const { return name.empty(); }
};

// The groups of an event, all still without rows: one per non-empty name, then the open group.
std::vector<AgeGroup> makeAgeGroups(const std::array<std::string, kAgeGroupCount>& names);

// Index of the first group whose name equals ageGroup exactly (case-sensitive); an empty age group
// falls in the open group; -1 when no group has that name.
int findAgeGroup(const std::vector<AgeGroup>& groups, std::string_view ageGroup);

// Puts each row of a list (already in report order) into its group, keeping list order inside a
// group. A row whose age group is none of the event's is left out of every group. Groups without
// rows are returned too; the reports skip them.
template <typename Row, typename AgeOf>
std::vector<AgeGroup> groupByAgeGroup(const std::array<std::string, kAgeGroupCount>& names,
                                      const std::vector<Row>& rows, AgeOf ageOf)
{
    std::vector<AgeGroup> groups = makeAgeGroups(names);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int group = findAgeGroup(groups, ageOf(rows[k]));
        if (group >= 0)
            groups[static_cast<std::size_t>(group)].rows.push_back(k);
    }
    return groups;
}

// Draw-order rows by their AGE_GROUP (the routine reports by rank).
std::vector<AgeGroup> groupByAgeGroup(const std::array<std::string, kAgeGroupCount>& names,
                                      const std::vector<tagDRAWREC>& rows);

} // namespace scoring
