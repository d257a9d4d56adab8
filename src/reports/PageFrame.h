#pragma once
// The frame every report page shares: a header with the logo and the title, the body the report
// builds, and a fixed footer. Pages are written as these bytes, with no line breaks added.

#include <string>
#include <string_view>

namespace reports {

// The logo's file name, relative, so the image must lie beside the page.
inline constexpr const char* kLogoFile = "VelLogo.bmp";

// Rules for printing on A4 or Letter without cutting columns. They sit inside the page's STYLE
// element between its two screen rules, which stay as they are.
inline constexpr const char* kPrintStyle =
    "@media print{@page{margin:10mm}BODY,TD,TH{font-size:7.5pt}H1{font-size:14pt}"
    "H2{font-size:11pt}IMG{max-height:18mm}TABLE{width:100%;border-collapse:collapse}"
    "TD,TH{padding:1px 2px}TR{page-break-inside:avoid}"
    "TR[BGCOLOR]{-webkit-print-color-adjust:exact;print-color-adjust:exact}}";

inline constexpr const char* kPageFooter = "</TR></Table></CENTER></Body></Html>";

// The page header for a title (UTF-8; escaped here).
std::string pageHeader(std::string_view title);

// Header, body and footer: the bytes of the page file.
std::string composePage(std::string_view title, std::string_view body);

} // namespace reports
