/*
 * Builds an event's age groups from its name slots and assigns rows to them by exact name match,
 * with the open group always last.
 */
#include "scoring/AgeGroups.h"

namespace scoring {

std::vector<AgeGroup> makeAgeGroups(const std::array<std::string, kAgeGroupCount>& names)
{
    std::vector<AgeGroup> groups;
    for (const std::string& name : names) {
        if (!name.empty())
            groups.push_back(AgeGroup{name, {}});
    }
    // Added even when every name is empty, so a row with an empty age group always finds a group.
    groups.push_back(AgeGroup{});
    return groups;
}

int findAgeGroup(const std::vector<AgeGroup>& groups, std::string_view ageGroup)
{
    for (std::size_t k = 0; k < groups.size(); ++k) {
        if (groups[k].name == ageGroup)
            return static_cast<int>(k);
    }
    return -1;
}

std::vector<AgeGroup> groupByAgeGroup(const std::array<std::string, kAgeGroupCount>& names,
                                      const std::vector<tagDRAWREC>& rows)
{
    return groupByAgeGroup(
        names, rows, [](const tagDRAWREC& row) -> const std::string& { return row.ageGroup; });
}

} // namespace scoring
