#include "reports/PageCells.h"

#include "reports/HtmlText.h"
#include "scoring/MarkText.h"
#include "scoring/Numbers.h"

namespace reports {

std::string NameCellText(const tagDRAWREC& row)
{
    return HtmlEscape(row.lastName) + ", " + HtmlEscape(row.firstName);
}

std::string JudgeCell(double award)
{
    const std::string text = scoring::FormatFixed(award, 0, 1);
    if (scoring::ReadLeadingNumber(text) >= 0.0)
        return "<TD ALIGN=CENTER>" + text + "</TD>";
    return "<TD ALIGN=CENTER>--</TD>";
}

int ShownJudges(int judges)
{
    return judges >= 3 && judges <= kMaxJudges ? judges : 0;
}

std::string ScoreText(double value)
{
    return scoring::FormatScore(value);
}

} // namespace reports
