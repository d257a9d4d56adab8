#include "reports/PageFrame.h"

#include "reports/HtmlText.h"

namespace reports {

std::string pageHeader(std::string_view title)
{
    std::string header;
    header.reserve(512);
    header += "<HTML>";
    header += "<STYLE>BODY {font-family:verdana; font-size:11px;}";
    header += kPrintStyle;
    header += "TD {font-family:verdana; font-size:11px;}</STYLE>";
    header += "<BODY><Table><TR>";
    header += "<TD Align=LEFT><IMG SRC=\"";
    header += kLogoFile;
    header += "\"></TD>";
    header += "<TD Align=LEFT WIDTH=80%><H1>";
    header += htmlEscape(title);
    header += "</H1></TD>";
    header += "</TR><TR><CENTER></Table>";
    return header;
}

std::string composePage(std::string_view title, std::string_view body)
{
    std::string page = pageHeader(title);
    page.reserve(page.size() + body.size() + 64);
    page += body;
    page += kPageFooter;
    return page;
}

} // namespace reports
