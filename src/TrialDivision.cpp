#include "TrialDivision.h"

// noinline keeps the check a real call even if the project is ever built with link-time optimisation,
// so that neither the program nor the benchmark can have it folded into a constant for a known n.
[[gnu::noinline]] bool TrialDivision(std::uint16_t n, std::uint16_t& DivisionCount) {
    DivisionCount = 0;
    bool IsPrime = true;

    // The last divisor wraps like the 16-bit number it is: n = 0 gives 65535, n = 1 gives 0.
    const auto lastDivisor = static_cast<std::uint16_t>(n - 1);

    // The loop counter runs in 32 bits: a 16-bit one would wrap from 65535 back to 0 and never pass a
    // last divisor of 65535, so n = 0 would loop for ever. The division itself stays 16 bits wide (d
    // never exceeds 65535), which lets the compiler use the cheaper 16-bit divide instruction.
    for (std::uint32_t d = 2; d <= lastDivisor; ++d) {
        const auto divisor = static_cast<std::uint16_t>(d);
        if (n % divisor == 0) {
            IsPrime = false;
        }
        // At most 65534 divisions (n = 0), so the 16-bit count cannot overflow.
        ++DivisionCount;
    }
    return IsPrime;
}
