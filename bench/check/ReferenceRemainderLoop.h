#pragma once

#include <cstdint>

// The bare cost the check is measured against: n % d for every d from 2 to n - 1, nothing else.
// Returns the sum of the remainders so that no division can be dropped.
std::uint32_t ReferenceRemainderLoop(std::uint16_t n);
