#pragma once

#include <ctime>

namespace firstpaint {

// Milliseconds on CLOCK_MONOTONIC: wall-clock jumps cannot distort a timed run.
inline double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace firstpaint
