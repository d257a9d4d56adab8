#pragma once
// Small record makers for the report tests.

#include "data/Records.h"

#include <initializer_list>
#include <string>

namespace reporttest {

inline tagDRAWREC Row(const std::string& first, const std::string& last, int affilId,
                      const std::string& ageGroup, double technical = 0.0, double artistic = 0.0)
{
    tagDRAWREC r;
    r.firstName = first;
    r.lastName = last;
    r.affilId = affilId;
    r.ageGroup = ageGroup;
    r.technical = technical;
    r.artistic = artistic;
    return r;
}

// Sets the awards of judges 1, 2, ... of a panel (0 or 1).
inline void SetAwards(tagDRAWREC& r, int panel, std::initializer_list<double> awards)
{
    int judge = 1;
    for (const double award : awards)
        r.judge(panel, judge++) = award;
}

} // namespace reporttest
