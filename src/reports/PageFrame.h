#pragma once
// The frame every report page shares: a header with the logo and the title, the body the report
// builds, and a fixed footer. Pages are written as these bytes, with no line breaks added.
// The frame's own bytes stay in their order; what is added for browsers (the HEAD with the
// character set, the viewport and the TITLE, the font stack, the phone and print rules, the line
// saying when the page was made) only sits between them.

#include <ctime>
#include <string>
#include <string_view>

namespace reports {

// The logo's file name, relative, so the image must lie beside the page.
inline constexpr const char* kLogoFile = "VelLogo.bmp";

// Opens the page's HEAD; the TITLE follows. The pages are ASCII (see HtmlText.h), which reads the
// same as UTF-8.
inline constexpr const char* kPageHead =
    "<HEAD><META charset=\"utf-8\">"
    "<META name=\"viewport\" content=\"width=device-width, initial-scale=1\">";

// Fonts a machine without Verdana has, Debian's first, so a page never falls back to a serif
// face. The selectors outweigh the page's own "BODY" and "TD" rules, which name Verdana alone.
// On a narrow screen each table scrolls sideways on its own instead of being cut off.
inline constexpr const char* kScreenStyle =
    "HTML BODY,BODY TD,BODY TH{font-family:Verdana,\"DejaVu Sans\",\"Liberation Sans\",Arial,"
    "sans-serif}"
    "@media screen and (max-width:640px){TABLE{display:block;max-width:100%;overflow-x:auto}}";

// Rules for printing on A4 or Letter without cutting columns. They sit inside the page's STYLE
// element between its two screen rules, which stay as they are.
inline constexpr const char* kPrintStyle =
    "@media print{@page{margin:10mm}BODY,TD,TH{font-size:7.5pt}H1{font-size:14pt}"
    "H2{font-size:11pt}IMG{max-height:18mm}TABLE{width:100%;border-collapse:collapse}"
    "TD,TH{padding:1px 2px}TR{page-break-inside:avoid}"
    "TR[BGCOLOR]{-webkit-print-color-adjust:exact;print-color-adjust:exact}}";

inline constexpr const char* kPageFooter = "</TR></Table></CENTER></Body></Html>";

// When a page was made, as its foot prints it: the local time with its offset from UTC,
// "2026-12-13 09:36:05 UTC+01:00"; empty for a time the system cannot convert.
std::string pageStamp(std::time_t when);

// The page header for a title (UTF-8; escaped here).
std::string pageHeader(std::string_view title);

// Header, body, the line "Made <madeAt>" (none when `madeAt` is empty) and footer: the bytes of
// the page file. `madeAt` comes from pageStamp; it is passed in so that a page's bytes depend on
// the caller's clock only. `made` is that line in the page's language, "%1" standing for the
// time (escaped here; the pattern is written as it is).
std::string composePage(std::string_view title, std::string_view body, std::string_view madeAt,
                        std::string_view made = "Made %1");

} // namespace reports
