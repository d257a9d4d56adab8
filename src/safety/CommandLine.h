#pragma once
// The station's verbs without a window, on the same meet file (and, to change it, the same
// lock): "aquavox backup [DIR]", "aquavox check", "aquavox restore FILE", "aquavox --help".

#include <ostream>
#include <string>
#include <vector>

namespace safety {

// True when the arguments (without the program name) start with a word (a verb, known or not)
// or ask for the help or the version: the window is not started.
bool isCommandLine(const std::vector<std::string>& args);

// Runs the verb on the meet file at `databasePath`; the exit code (0 on success). Results go to
// `out`, reasons to `err`.
int runCommandLine(const std::vector<std::string>& args, const std::string& databasePath,
                   std::ostream& out, std::ostream& err);

} // namespace safety
