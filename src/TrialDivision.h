#pragma once

#include <cstdint>

// Decides by exhaustive trial division whether n is prime: every divisor from 2 up to and including
// n - 1 (taken in 16-bit arithmetic) is tried, even after one has been found, because the window shows
// DivisionCount to the user as the work done. For n in 3..32767 that is exactly n - 2 divisions.
// Sets DivisionCount to 0 before counting, returns whether n is prime. Reads nothing but n, cannot fail,
// allocates nothing.
bool TrialDivision(std::uint16_t n, std::uint16_t& DivisionCount);
