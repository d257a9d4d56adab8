#include "scoring/PanelScore.h"

namespace scoring {

namespace {

// The working list shrinks as marks are removed; later slots shift down.
struct WorkList
{
    PanelMarks values{};
    int size = 0;

    void removeAt(int index)
    {
        for (int k = index; k + 1 < size; ++k)
            values[k] = values[k + 1];
        --size;
    }

    void removeHighest()
    {
        double best = -1.0;
        int found = -1;
        for (int k = 0; k < size; ++k) {
            if (values[k] > best) {
                best = values[k];
                found = k;
            }
        }
        if (found >= 0)
            removeAt(found);
    }

    void removeLowest()
    {
        double best = 99.0;
        int found = -1;
        for (int k = 0; k < size; ++k) {
            if (values[k] < best && values[k] >= 0.0) {
                best = values[k];
                found = k;
            }
        }
        if (found >= 0)
            removeAt(found);
    }
};

} // namespace

double ComputePanelScore(const PanelMarks& marks, int judges)
{
    if (judges < 3 || judges > kMaxJudges)
        return 0.0;
    // Slots beyond N are "no mark" even when a caller left an old value there.
    WorkList list{marks, kMaxJudges};
    for (int k = judges; k < kMaxJudges; ++k)
        list.values[k] = -1.0;
    int divisor = 3;
    if (judges >= 4 && judges <= 7) {
        list.removeHighest();
        list.removeLowest();
        divisor = judges - 2;
    } else if (judges >= 8) {
        list.removeHighest();
        list.removeHighest();
        list.removeLowest();
        list.removeLowest();
        divisor = judges - 4;
    }
    double sum = 0.0;
    for (int k = 0; k < list.size; ++k) {
        if (list.values[k] >= 0.0)
            sum += list.values[k];
    }
    return sum / divisor * 5.0;
}

PanelMarks marksOfPanel(const tagDRAWREC& row, int panel)
{
    PanelMarks marks;
    for (int judge = 1; judge <= kMaxJudges; ++judge)
        marks[judge - 1] = row.judge(panel, judge);
    return marks;
}

} // namespace scoring
