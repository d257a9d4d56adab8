/*
 * Places the eighteen indicator records in two rows of nine, then copies a status string onto
 * their entered flags.
 */
#include "link/JudgeStatus.h"

#include <algorithm>
#include <initializer_list>

namespace consolelink {

void layoutJudgeStatus(JudgeStatusRecords& records, int judgesPerPanel)
{
    constexpr int kPerRow = kJudgeStatusSlots / 2;
    for (int i = 0; i < kPerRow; ++i) {
        const int inUse = i < judgesPerPanel ? 1 : 0;
        // A slot and its twin in the second row share a column; i = 2 gives x = 117 for slots 2
        // and 11, while the device fields are left as they were.
        for (tagJUDGESTATUSREC* r : {&records[i], &records[i + kPerRow]}) {
            r->x = 9 + 54 * i;
            r->entered = 0;
            r->inUse = inUse;
        }
        records[i].y = 142;
        records[i + kPerRow].y = 230;
    }
}

void applyJudgeStatus(JudgeStatusRecords& records, std::string_view status, int panels)
{
    constexpr std::size_t kPerRow = kJudgeStatusSlots / 2;
    const std::size_t n = std::min(status.size(), records.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int entered = status[i] != '0' ? 1 : 0;
        records[i].entered = entered;
        // With one panel, the second row mirrors the first row's characters.
        if (panels == 1 && i < kPerRow) {
            records[i + kPerRow].entered = entered;
        }
    }
}

} // namespace consolelink
