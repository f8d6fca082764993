#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace firstpaint {

// What one measured run is asked to do, as given on the command line.
struct Options {
    std::string expectedTitle; // empty: the first top-level window the child maps
    double timeoutSeconds = 20.0;
    int lingerMs = 0;           // wait this long after the first complete paint before closing
    std::string onPaintCommand; // shell command run with the child's pid as $1 right after the paint
    int idleMs = 0;             // after the paint, wait until the child has been idle this long
    std::string onIdleCommand;  // shell command run with the child's pid as $1 once it is idle
    bool trace = false;         // print every damage rectangle to stderr
    bool header = false;        // print the column names before the result line
    bool columnsOnly = false;   // print the column names and run nothing
    std::vector<std::string> command;
};

// Parses argv; on a mistake returns nothing and says why in `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

void printUsage(std::ostream& out);

} // namespace firstpaint
