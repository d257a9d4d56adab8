#pragma once
// Text copied into a report page. Pages are pure ASCII whatever the names hold, so any browser
// shows them the same whatever character set it assumes (the page declares UTF-8, which ASCII
// is part of).

#include <string>
#include <string_view>

namespace reports {

// UTF-8 text as HTML character data: & < > " become entities, every character outside ASCII a
// decimal numeric reference (&#233;). Bytes that are not valid UTF-8 and control characters other
// than tab, line feed and carriage return become the replacement character (&#65533;), so no input
// can change the page's markup.
std::string htmlEscape(std::string_view utf8);

} // namespace reports
