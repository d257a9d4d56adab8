/*
 * Builds the bytes of a report page. pageHeader escapes the title once and writes it into both the
 * TITLE and the H1, around the shared HEAD, style rules and logo cell. composePage appends the
 * body, an optional made line and the footer. pageStamp supplies the time text for that line.
 */
#include "reports/PageFrame.h"

#include "reports/HtmlText.h"

namespace reports {

std::string pageStamp(std::time_t when)
{
    std::tm local{};
#ifdef _WIN32
    // A time the C library cannot convert gives an empty stamp, so composePage then writes no made
    // line.
    if (localtime_s(&local, &when) != 0)
        return {};
#else
    if (!localtime_r(&when, &local))
        return {};
#endif
    char text[40];
    if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0)
        return {};
    std::string stamp = text;
    char offset[8];
    // "+0100" from strftime becomes "UTC+01:00", which reads the same in every country.
    if (std::strftime(offset, sizeof offset, "%z", &local) == 5) {
        // Only a five-character %z result such as "+0100" gets the suffix; any other result leaves
        // the local time without an offset.
        stamp += " UTC";
        stamp.append(offset, 3);
        stamp += ':';
        stamp.append(offset + 3, 2);
    }
    return stamp;
}

std::string pageHeader(std::string_view title)
{
    const std::string escapedTitle = htmlEscape(title);
    std::string header;
    header.reserve(1024);
    header += "<HTML>";
    header += kPageHead;
    header += "<TITLE>";
    header += escapedTitle;
    header += "</TITLE>";
    header += "<STYLE>BODY {font-family:verdana; font-size:11px;}";
    header += kScreenStyle;
    header += kPrintStyle;
    header += "TD {font-family:verdana; font-size:11px;}</STYLE>";
    header += "</HEAD>";
    header += "<BODY><Table><TR>";
    header += "<TD Align=LEFT><IMG SRC=\"";
    header += kLogoFile;
    header += "\"></TD>";
    header += "<TD Align=LEFT WIDTH=80%><H1>";
    header += escapedTitle;
    header += "</H1></TD>";
    header += "</TR><TR><CENTER></Table>";
    return header;
}

std::string composePage(std::string_view title, std::string_view body, std::string_view madeAt,
                        std::string_view made)
{
    std::string page = pageHeader(title);
    page.reserve(page.size() + body.size() + madeAt.size() + 64);
    page += body;
    if (!madeAt.empty()) {
        page += "<P><SMALL>";
        // Only the first "%1" is replaced, and at + 2 skips the marker. A pattern without it gets
        // the time after a space ("Made" gives "Made 2026-12-13 09:36:05"). Each piece is escaped
        // on its own, so the pattern and the time are escaped alike.
        const std::size_t at = made.find("%1");
        if (at == std::string_view::npos) {
            page += htmlEscape(made);
            page += ' ';
            page += htmlEscape(madeAt);
        } else {
            page += htmlEscape(made.substr(0, at));
            page += htmlEscape(madeAt);
            page += htmlEscape(made.substr(at + 2));
        }
        page += "</SMALL></P>";
    }
    page += kPageFooter;
    return page;
}

} // namespace reports
