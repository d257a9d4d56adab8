#pragma once
// The text rules of the mark and score boxes. Every text that reaches a mark box, a penalty list
// or a panel-score box goes through one of these, whether typed, received from a judge's console
// or formatted from a stored value.

#include <string>
#include <string_view>

namespace scoring {

// What a box shows after its text rule, and the value it holds (-1.0 when the text is empty).
// A refused text keeps the text as typed, holds no value (-1.0) and says why in `refusal`.
struct BoxText
{
    std::string text;
    double value = -1.0;
    std::string refusal;

    bool refused() const { return !refusal.empty(); }
};

// Why a mark text is refused.
inline constexpr const char* kMarkNotANumber = "not a number";
inline constexpr const char* kMarkOutOfRange = "not a mark from 0 to 10";

// Mark rule, by the length L of the text (counted in characters, so a multi-byte UTF-8 letter is
// one character and is never cut in half):
//   first character "."   -> unchanged
//   L = 1                 -> text + ".0"                      (7 -> 7.0)
//   L = 2                 -> "10.0" for 10, else a point after the first digit (75 -> 7.5)
//   L = 3                 -> unchanged with a point, else "10.0"   (9.5 stays, 100 -> 10.0)
//   L = 4                 -> "10.0" stays, else the first character (9.75 -> 9)
//   L = 0 or L >= 5       -> the first character (empty stays empty)
// Points are removed before the L = 1 and L = 2 cases. Blanks around the text are dropped and a
// comma counts as a point (9,5 is 9.5). Only a number is taken: digits with at most one point;
// anything else ("NaN", "inf", "-5", "1e5", letters) is refused, and so is a pointed number above
// 10 (10.5). Digits alone are the rule's own shorthand and keep it: 12 gives 1.2, 100 gives 10.0.
// The same rule serves a typed mark, a console's mark, a stored mark and a penalty list.
BoxText NormalizeMarkText(std::string_view in);

// Score rule: no point -> text + ".000" (41 -> 41.000), except four or five digits and nothing
// else, which are thousandths (4125 -> 4.125); a leading point -> unchanged; otherwise the
// digits D without points are read as thousandths by their count k: 1 -> 0.00D, 2 -> 0.0D,
// 3 -> 0.D, 4 -> one digit before the point, 5 -> two digits before it, else unchanged
// (4.05 -> 0.405, 40.000 stays). An empty text stays empty (value -1.0), so a cleared box stays
// cleared instead of reading ".000".
BoxText NormalizeTotalText(std::string_view in);

// A stored mark shown again: "%2.1f" through the mark rule (7.5 -> 7.5, 10.0 -> 10.0); a
// missing mark (below 0, stored as -1) shows as an empty box.
std::string FormatStoredMark(double mark);
// A stored panel score or routine total shown again: "%5.3f" through the score rule.
// Neither this nor FormatScore ever shows "-0.000": a score that rounds to zero shows 0.000.
std::string FormatStoredTotal(double score);
// A score in the rank tab, the reports and the score boxes: "%.3f".
std::string FormatScore(double score);
// A stored penalty shown again: "%2.1f" (1.5 -> 1.5).
std::string formatPenalty(double penalty);

} // namespace scoring
