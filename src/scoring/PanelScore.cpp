/*
 * Computes a panel's trimmed-mean score and which judges' marks that trimming removes, both
 * through one shared trimming routine. trimmed fills a working list whose slots remember their
 * original judge, blanks the slots beyond N, removes the extremes and returns the divisor.
 * ComputePanelScore sums what remains; DroppedMarks flags every judge whose slot left the list.
 * marksOfPanel reads a stored row's nine marks into the same array form.
 */
#include "scoring/PanelScore.h"

namespace scoring {

namespace {

// The working list shrinks as marks are removed; later slots shift down.
struct WorkList
{
    PanelMarks values{};
    int size = 0;
    // Shifted in step with values on each removal, so DroppedMarks can still tell which judges
    // survived.
    std::array<int, kMaxJudges> judge{0, 1, 2, 3, 4, 5, 6, 7, 8}; // 0-based judge of each slot

    void removeAt(int index)
    {
        for (int k = index; k + 1 < size; ++k) {
            values[k] = values[k + 1];
            judge[k] = judge[k + 1];
        }
        --size;
    }

    void removeHighest()
    {
        // The strict > keeps the first of equal marks in judge order; with no mark above -1.0,
        // found stays -1 and nothing is removed.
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
        // The >= 0.0 test skips missing marks, so a missing mark is never taken as the lowest;
        // with no mark present, nothing is removed.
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

// The working list after the trimming of N; the divisor, 0 for N outside 3..9.
int trimmed(const PanelMarks& marks, int judges, WorkList& list)
{
    if (judges < 3 || judges > kMaxJudges)
        return 0;
    // Slots beyond N are "no mark" even when a caller left an old value there.
    list = WorkList{marks, kMaxJudges};
    for (int k = judges; k < kMaxJudges; ++k)
        list.values[k] = -1.0;
    if (judges >= 4 && judges <= 7) {
        list.removeHighest();
        list.removeLowest();
        return judges - 2;
    }
    if (judges >= 8) {
        list.removeHighest();
        list.removeHighest();
        list.removeLowest();
        list.removeLowest();
        return judges - 4;
    }
    // Only N = 3 reaches here: nothing is removed and the divisor is 3.
    return 3;
}

} // namespace

double ComputePanelScore(const PanelMarks& marks, int judges)
{
    WorkList list;
    const int divisor = trimmed(marks, judges, list);
    if (divisor == 0)
        return 0.0;
    double sum = 0.0;
    for (int k = 0; k < list.size; ++k) {
        // Missing marks stay in the list but add nothing, while the divisor still counts them: N =
        // 5 with marks 8, 7, -1, 6, 9 drops 9 and 6 and leaves 8, 7, -1, giving 15 / 3 x 5 = 25.
        if (list.values[k] >= 0.0)
            sum += list.values[k];
    }
    return sum / divisor * 5.0;
}

std::array<bool, kMaxJudges> DroppedMarks(const PanelMarks& marks, int judges)
{
    std::array<bool, kMaxJudges> dropped{};
    WorkList list;
    if (trimmed(marks, judges, list) == 0)
        return dropped;
    // Every judge within N starts as dropped and is cleared if its slot survived; a missing mark
    // is never removed, so it stays false.
    for (int j = 0; j < judges; ++j)
        dropped[static_cast<size_t>(j)] = true;
    for (int k = 0; k < list.size; ++k)
        dropped[static_cast<size_t>(list.judge[static_cast<size_t>(k)])] = false;
    return dropped;
}

PanelMarks marksOfPanel(const tagDRAWREC& row, int panel)
{
    PanelMarks marks;
    // row.judge takes a 1-based judge number; the array is 0-based.
    for (int judge = 1; judge <= kMaxJudges; ++judge)
        marks[judge - 1] = row.judge(panel, judge);
    return marks;
}

} // namespace scoring
