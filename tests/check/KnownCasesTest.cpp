// Verdict and division count for the numbers that show what the check must do: small cases, squares
// that a square-root bound would stop early on, the ends of the range and the 16-bit wrap-arounds.
#include "TrialDivision.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct KnownCase {
    const char* name;
    std::uint16_t n;
    bool isPrime;
    std::uint16_t divisionCount;
    const char* why;
};

// Shown when a row fails, so the message says what the row proves.
void PrintTo(const KnownCase& row, std::ostream* out) {
    *out << "n = " << row.n << ": " << row.why;
}

class KnownCasesTest : public ::testing::TestWithParam<KnownCase> {};

TEST_P(KnownCasesTest, GivesVerdictAndDivisionCount) {
    const KnownCase& row = GetParam();
    std::uint16_t divisionCount = 0;
    const bool isPrime = TrialDivision(row.n, divisionCount);
    EXPECT_EQ(isPrime, row.isPrime);
    EXPECT_EQ(divisionCount, row.divisionCount);
}

const KnownCase knownCases[] = {
    {"Three_OneDivision_IsPrime", 3, true, 1, "3 % 2 is the only division"},
    {"Four_DivisorFoundAtOnce_ThreeStillTried", 4, false, 2, "4 % 2 == 0, yet 4 % 3 is still made"},
    {"Five_SmallPrime", 5, true, 3, "2, 3 and 4 leave a remainder"},
    {"Nine_ThreeSquared", 9, false, 7, "every divisor from 2 to 8"},
    {"TwentyFive_FiveSquared", 25, false, 23, "every divisor from 2 to 24"},
    {"Square179_CountGoesPastTheRoot", 32041, false, 32039,
     "32041 = 179 * 179; a square-root bound would stop at 179"},
    {"LargestPrimeInRange", 32749, true, 32747, "no divisor from 2 to 32748"},
    {"UpperEnd_7x31x151_NotPrime", 32767, false, 32765, "32767 = 7 * 31 * 151"},
    {"Zero_LastDivisorWrapsTo65535_Ends", 0, false, 65534, "0 - 1 wraps to 65535; every d divides 0"},
    {"One_LastDivisorZero_NoDivision", 1, true, 0, "1 - 1 = 0, below the first divisor 2"},
    {"Two_LastDivisorOne_NoDivision", 2, true, 0, "2 - 1 = 1, below the first divisor 2"},
    {"LargestSixteenBitPrime", 65521, true, 65519, "no divisor from 2 to 65520"},
    {"LargestSixteenBitValue_NotPrime", 65535, false, 65533, "65535 = 3 * 5 * 17 * 257"},
};

// The row's own name, so that a failing test says which case broke. (A lambda here would shadow the
// macro's own parameter name.)
std::string RowName(const ::testing::TestParamInfo<KnownCase>& row) {
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(TrialDivision, KnownCasesTest, ::testing::ValuesIn(knownCases), RowName);

} // namespace
