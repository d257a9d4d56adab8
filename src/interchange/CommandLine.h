#pragma once
// The import, export and draw verbs on the command line: `aquavox import FILE` and the others
// run the same classes as the window's commands, without a window, on the same meet file. A
// verb does nothing while a station holds the meet: it takes the station's lock first.

#include <optional>
#include <ostream>

namespace interchange {

// Runs the verb named by argv[1] when it is one of these; none when it is not (the caller
// goes on). The exit code: 0 done, 1 refused (nothing written), 2 usage or the meet unavailable.
std::optional<int> runCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace interchange
