#include "ReferenceRemainderLoop.h"

// Out of line and in its own file like the check, so both are measured as a call the compiler
// cannot see into from the benchmark loop.
[[gnu::noinline]] std::uint32_t ReferenceRemainderLoop(std::uint16_t n) {
    std::uint32_t remainderSum = 0;
    for (std::uint16_t d = 2; d < n; ++d) {
        remainderSum += static_cast<std::uint32_t>(n % d);
    }
    return remainderSum;
}
