#pragma once
// What an entries file would do to the meet, and doing it. The plan names, line by line, what
// will be added, what the meet already has (found by the station's own duplicate rules: the
// same names, letter case ignored, and the same team, in the same event and routine) and every
// line that is refused, with the reason. A file with any refused line imports nothing; a file
// without is written whole in one transaction. Importing the same file again adds nothing.

#include "i18n/Words.h"
#include "interchange/EntryLines.h"

#include <string>
#include <vector>

class CVelADOConnection;

namespace interchange {

enum class Outcome
{
    Add,
    Exists,
    Refused
};

struct PlanLine
{
    int line = 0;
    Outcome outcome = Outcome::Add;
    std::string event;
    std::string routine; // "Technical", "Free", "Technical, Free", "Roster" (translatable as
                         // AQ_TRANSLATE_NOOP("interchange", ...))
    std::string entry;   // first and last name
    std::string team;
    std::string ageGroup; // the age group the entry is given (as the event spells it)
    std::string detail;   // the reason of a refusal, or what already exists
};

struct ImportPlan
{
    std::string fileError; // the whole file is refused; `lines` is then empty
    std::vector<PlanLine> lines;
    int newEntries = 0; // draw rows to add
    int newSwimmers = 0;
    int newTeams = 0;

    int refusedLines() const;
    // Whether importing would write something and nothing is refused.
    bool canImport() const { return fileError.empty() && refusedLines() == 0 && changes() > 0; }
    int changes() const { return newEntries + newSwimmers + newTeams; }
    bool refused() const { return !fileError.empty() || refusedLines() > 0; }
};

// Reads the meet and tells what the lines would do, in the words' language. Writes nothing.
ImportPlan planImport(CVelADOConnection& c, const EntryLines& lines,
                      const i18n::Words& words = i18n::Words());

// Plans again and, when nothing is refused, writes the plan in one transaction. Returns the
// plan it acted on; `error` is empty on success (also when there was nothing to add), else the
// reason nothing was written, in the words' language.
ImportPlan importEntries(CVelADOConnection& c, const EntryLines& lines, std::string& error,
                         const i18n::Words& words = i18n::Words());

// The plan as text lines: one per file line, then a summary.
std::vector<std::string> describePlan(const ImportPlan& plan);
// "Add", "Already exists", "Refused" in the words' language.
std::string outcomeText(Outcome outcome, const i18n::Words& words = i18n::Words());
// What the plan adds, has already and refuses, in the words' language.
std::string planSummary(const ImportPlan& plan, const i18n::Words& words = i18n::Words());

} // namespace interchange
