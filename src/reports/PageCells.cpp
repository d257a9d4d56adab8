/*
 * Produces cell text for report bodies: escaped or plain names, team member lists, judge awards as
 * HTML cells or paper text, and scores.
 */
#include "reports/PageCells.h"

#include "reports/HtmlText.h"
#include "scoring/EntryNames.h"
#include "scoring/MarkText.h"
#include "scoring/Numbers.h"

namespace reports {

std::string nameCellText(const tagDRAWREC& row)
{
    return htmlEscape(scoring::listName(row.lastName, row.firstName));
}

std::string printName(const tagDRAWREC& row)
{
    // Unlike nameCellText this is not escaped, so it is for paper output only.
    return row.firstName.empty() ? row.lastName : row.lastName + ", " + row.firstName;
}

std::string membersText(const TeamMembers& members, int affilId)
{
    const auto found = members.find(affilId);
    if (found == members.end())
        return {};
    std::string text;
    for (const std::string& name : found->second)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

std::string judgeCell(double award)
{
    const std::string text = scoring::formatFixed(award, 0, 1);
    // The award is judged by its formatted text, so a mark of -1 prints "-1.0", reads as negative
    // and becomes "--".
    if (scoring::readLeadingNumber(text) >= 0.0)
        return "<TD ALIGN=CENTER>" + text + "</TD>";
    return "<TD ALIGN=CENTER>--</TD>";
}

std::string judgeText(double award)
{
    const std::string text = scoring::formatFixed(award, 0, 1);
    return scoring::readLeadingNumber(text) >= 0.0 ? text : std::string("--");
}

int shownJudges(int judges)
{
    // Counts outside 3..kMaxJudges give no judge columns, e.g. 2 judges gives 0 and 5 gives 5.
    return judges >= 3 && judges <= kMaxJudges ? judges : 0;
}

std::string scoreText(double value)
{
    return scoring::FormatScore(value);
}

} // namespace reports
