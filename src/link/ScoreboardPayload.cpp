// The "0067" scoreboard page: header, entry, marks, score summary, next entry, standings.

#include "link/FixedFormat.h"
#include "link/NameRules.h"
#include "link/PayloadFields.h"
#include "link/Payloads.h"
#include "scoring/Competitor.h"
#include "scoring/EntrySummary.h"
#include "scoring/Numbers.h"
#include "scoring/Weights.h"

namespace consolelink {
namespace {

// A bonus of 4 bytes, then five figures of 7 bytes each: 4 + 5 × 7 = 39.
constexpr std::size_t kSummarySize = 39;

const char* eventTypeWord(int eventType)
{
    // Combination is tested before the range check, so it gets its own word; an unknown type gives
    // an empty string, which is written as five blanks.
    if (eventType == kCombination) {
        return "Combo";
    }
    if (eventType >= 0 && eventType < kEventTypeCount) {
        return kEventTypeNames[static_cast<std::size_t>(eventType)];
    }
    return "";
}

void appendPlace(std::string& out, int place)
{
    // Zero or a negative place means none, and the four bytes are filled with spaces so the layout
    // stays fixed.
    if (place > 0) {
        appendRight(out, formatInt(place, 4), 4);
    } else {
        out.append(4, ' ');
    }
}

// The row of the routine being run among the entry's rows (the last one read), or null.
const tagDRAWREC* routineRow(const ScoreboardInput& in)
{
    const tagDRAWREC* found = nullptr;
    for (const scoring::RoutineRow& e : in.entryRows) {
        // There is no early return, so when several rows carry the routine being run, the last one
        // read is kept.
        if (e.routine == in.routineState) {
            found = &e.draw;
        }
    }
    return found;
}

// Bonus, current routine, and the weighted figures, technical, free and total parts.
void appendSummary(std::string& out, const ScoreboardInput& in)
{
    // With no rows the summary is 39 blanks, and computeEntrySummary is not called.
    if (in.entryRows.empty()) {
        out.append(kSummarySize, ' ');
        return;
    }
    const scoring::EntrySummary s =
        scoring::computeEntrySummary(in.entryRows, in.routineState, in.setup);
    appendRight(out, scoring::formatFixed(s.bonus, 4, 2), 4);
    for (double v : {s.current, s.figures, s.technical, s.free, s.total}) {
        appendRight(out, scoring::formatFixed(v, 7, 3), 7);
    }
}

const tagDRAWREC* findRoutineRow(const ScoreboardInput& in, const tagRankRec& rank)
{
    // Without a fold function, the match is left to sameCompetitor.
    if (!in.nameFold) {
        for (const tagDRAWREC& r : in.routineRows) {
            if (scoring::sameCompetitor(r, rank)) {
                return &r;
            }
        }
        return nullptr;
    }
    // The rank's names are folded once, and each candidate row's names are folded on every
    // comparison; the affiliation id must match exactly.
    const std::string first = in.nameFold(rank.firstName);
    const std::string last = in.nameFold(rank.lastName);
    for (const tagDRAWREC& r : in.routineRows) {
        if (r.affilId == rank.affilId && in.nameFold(r.firstName) == first &&
            in.nameFold(r.lastName) == last) {
            return &r;
        }
    }
    return nullptr;
}

void appendStandings(std::string& out, const ScoreboardInput& in)
{
    std::size_t lines = 0;
    for (const tagRankRec& rank : in.ranks) {
        // Ranks past the tenth are dropped, and the loop breaks before any byte of an eleventh
        // line is written.
        if (lines == kStandingLines) {
            break;
        }
        if (const tagDRAWREC* row = findRoutineRow(in, rank)) {
            appendRight(out, formatInt(row->drawNumber, 4), 4);
        } else {
            // A ranked competitor with no row for the routine still gets a line, with its draw
            // number left blank.
            out.append(4, ' ');
        }
        appendText(out, entryName(rank.firstName, rank.lastName, in.settings.nameDisplay), 20);
        appendText(
            out, teamName(findAffiliation(in.affiliations, rank.affilId), in.settings.teamDisplay),
            20);
        appendText(out, rank.ageGroup, 8);
        appendRight(out,
                    scoring::formatFixed(
                        scoring::overallTotal(rank.figures, rank.technical, rank.free), 7, 3),
                    7);
        ++lines;
    }
    // Missing lines are padded so the page keeps its size: three ranks give (10 - 3) × 59 = 413
    // spaces.
    out.append((kStandingLines - lines) * kStandingLineSize, ' ');
}

} // namespace

int scoreboardEntryRoutine(int pageCode)
{
    return pageCode >= 11 && pageCode <= 13 ? kTechRoutine : kFreeRoutine;
}

std::string buildScoreboardData(const ScoreboardInput& in)
{
    std::string out;
    // The field widths add to 934: header 30 + 5 + 9, place 4, entry 52, 59 spaces, panels 86,
    // penalties 4, summary 39, next place 4, next entry 52, and standings 590.
    out.reserve(kScoreboardSize);
    appendText(out, in.setup.title, 30);
    appendText(out, eventTypeWord(in.setup.eventType), 5);
    appendText(out, in.routineState == kFreeRoutine ? "Free" : "Technical", 9);
    appendPlace(out, in.entryPlace);
    appendEntryBlock(out, in.entry ? &*in.entry : nullptr, in.settings, in.affiliations);
    out.append(59, ' ');
    appendPanels(out, in.boxes);
    // Each of three cases fills the four penalty bytes: the routine row's penalties, 0.0 when rows
    // exist but none is for this routine, or blanks when there are no rows.
    if (const tagDRAWREC* r = routineRow(in)) {
        appendRight(out, scoring::formatFixedNoNegativeZero(scoring::rowPenalties(*r), 4, 1), 4);
    } else if (!in.entryRows.empty()) {
        // The entry has no row for the routine being run: the sum of no penalties.
        appendRight(out, scoring::formatFixedNoNegativeZero(0.0, 4, 1), 4);
    } else {
        out.append(4, ' ');
    }
    appendSummary(out, in);
    appendPlace(out, in.nextPlace);
    // Without a positive place the next entry is blanked, even when its row was read.
    if (in.nextPlace > 0) {
        // A next row that cannot be read still has a place: number 0, texts blank.
        appendEntryBlock(out, in.next ? &*in.next : nullptr, in.settings, in.affiliations);
    } else {
        out.append(kEntryBlockSize, ' ');
    }
    appendStandings(out, in);
    return out;
}

} // namespace consolelink
