#pragma once

#include <string>
#include <sys/types.h>

namespace firstpaint {

// Runs `/bin/sh -c 'COMMAND "$1"'` with the measured child's pid as $1 and waits for it, e.g. to
// have a profiler dump its counters at the moment of the first paint. Returns the shell's exit code.
int runPaintHook(const std::string& command, pid_t child);

} // namespace firstpaint
