#pragma once

#include <sys/types.h>

namespace firstpaint {

// The CPU time all threads of a running process have used so far (ns), from
// /proc/PID/task/*/schedstat; -1 once it cannot be read.
long long cpuTimeNs(pid_t pid);

// The process's peak resident set so far (VmHWM in /proc/PID/status, KiB); -1 if it cannot be read.
long peakResidentKiB(pid_t pid);

} // namespace firstpaint
