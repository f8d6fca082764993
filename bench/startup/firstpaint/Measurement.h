#pragma once

#include "Options.h"
#include "Report.h"

namespace firstpaint {

// One run: start the command, time its window to the first complete paint, close it politely, reap it.
// Throws std::runtime_error when the run cannot even begin (no display, command not found).
Report measure(const Options& options);

} // namespace firstpaint
