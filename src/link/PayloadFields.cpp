#include "link/PayloadFields.h"

#include "scoring/MarkText.h"

#include "link/FixedFormat.h"
#include "link/NameRules.h"
#include "link/Windows1252.h"

namespace consolelink {

void appendText(std::string& out, std::string_view text, std::size_t width)
{
    appendLeft(out, utf8ToWindows1252(text), width);
}

void appendEntryBlock(std::string& out, const tagDRAWREC* row, const TimerSettings& settings,
                      const std::vector<tagAFFILREC>& affiliations)
{
    if (row == nullptr) {
        // A row that cannot be read: its number is 0 and its texts empty.
        appendRight(out, formatInt(0, 4), 4);
        out.append(kEntryBlockSize - 4, ' ');
        return;
    }
    appendRight(out, formatInt(row->drawNumber, 4), 4);
    appendText(out, entryName(row->firstName, row->lastName, settings.nameDisplay), 20);
    appendText(out, teamName(findAffiliation(affiliations, row->affilId), settings.teamDisplay),
               20);
    appendText(out, row->ageGroup, 8);
}

void appendPanels(std::string& out, const MarkBoxTexts& boxes)
{
    for (int panel = 0; panel < kMaxPanels; ++panel) {
        for (const std::string& mark : boxes.marks[panel]) {
            // A text the mark rule refuses (shown in its box so it can be retyped) is no mark:
            // the consoles and the scoreboard get a blank slot, never the typed letters.
            const bool refused = scoring::NormalizeMarkText(mark).refused();
            appendRight(out, refused ? std::string() : utf8ToWindows1252(mark), 4); // "%4.4s"
        }
        // "%7s": a longer text is cut so the frame keeps its declared length.
        appendRight(out, utf8ToWindows1252(boxes.results[panel]), 7);
    }
}

} // namespace consolelink
