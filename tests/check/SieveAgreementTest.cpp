// Every number the user can pick, checked against a sieve of Eratosthenes that shares no code with
// the check: the verdict must agree and the count must be n - 2.
#include "TrialDivision.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr std::uint16_t smallestChoice = 3;
constexpr std::uint16_t largestChoice = 32767;

// isPrime[k] for k in 0..limit.
std::vector<bool> SieveOfEratosthenes(std::size_t limit) {
    std::vector<bool> isPrime(limit + 1, true);
    isPrime[0] = false;
    isPrime[1] = false;
    for (std::size_t p = 2; p * p <= limit; ++p) {
        if (isPrime[p]) {
            for (std::size_t multiple = p * p; multiple <= limit; multiple += p) {
                isPrime[multiple] = false;
            }
        }
    }
    return isPrime;
}

TEST(SieveAgreementTest, SieveFindsThe3512PrimesBelow32768) {
    // A known figure, so that a broken sieve cannot make the comparison below pass.
    const std::vector<bool> isPrime = SieveOfEratosthenes(largestChoice);
    std::size_t primes = 0;
    for (const bool prime : isPrime) {
        primes += prime ? 1U : 0U;
    }
    EXPECT_EQ(primes, 3512U);
}

TEST(SieveAgreementTest, EveryChoiceAgreesWithSieveAndMakesNMinusTwoDivisions) {
    const std::vector<bool> isPrime = SieveOfEratosthenes(largestChoice);
    int mismatches = 0;
    for (std::uint32_t n = smallestChoice; n <= largestChoice; ++n) {
        const auto number = static_cast<std::uint16_t>(n);
        std::uint16_t divisionCount = 0;
        const bool verdict = TrialDivision(number, divisionCount);
        if (verdict != isPrime[n] || divisionCount != n - 2) {
            ADD_FAILURE() << "n = " << n << ": verdict " << verdict << " (sieve " << isPrime[n]
                          << "), divisions " << divisionCount << " (expected " << n - 2 << ")";
            // A systematic fault would otherwise print thirty thousand lines.
            if (++mismatches == 10) {
                FAIL() << "stopped after 10 mismatches";
            }
        }
    }
}

} // namespace
