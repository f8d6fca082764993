// The check keeps no state: the same n gives the same answer every time, and the count the caller
// passes in is replaced, never added to. The window keeps DivisionCount between clicks, so this matters.
#include "TrialDivision.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

TEST(RepeatedCheckTest, SameNumberTwiceGivesSameVerdictAndCount) {
    for (const std::uint16_t n :
         {std::uint16_t{0}, std::uint16_t{4}, std::uint16_t{32749}, std::uint16_t{32767}}) {
        SCOPED_TRACE(n);
        std::uint16_t firstCount = 0;
        std::uint16_t secondCount = 0;
        const bool firstVerdict = TrialDivision(n, firstCount);
        const bool secondVerdict = TrialDivision(n, secondCount);
        EXPECT_EQ(firstVerdict, secondVerdict);
        EXPECT_EQ(firstCount, secondCount);
    }
}

TEST(RepeatedCheckTest, LargeCountPassedInIsReplaced) {
    std::uint16_t divisionCount = 60000;
    EXPECT_TRUE(TrialDivision(7, divisionCount));
    EXPECT_EQ(divisionCount, 5);
}

TEST(RepeatedCheckTest, CountIsResetEvenWhenNoDivisionIsMade) {
    std::uint16_t divisionCount = 12345;
    EXPECT_TRUE(TrialDivision(2, divisionCount));
    EXPECT_EQ(divisionCount, 0);
}

TEST(RepeatedCheckTest, SmallCheckAfterLargeOneCountsOnlyItsOwnDivisions) {
    std::uint16_t divisionCount = 0;
    EXPECT_FALSE(TrialDivision(32767, divisionCount));
    EXPECT_EQ(divisionCount, 32765);
    EXPECT_TRUE(TrialDivision(3, divisionCount));
    EXPECT_EQ(divisionCount, 1);
}

} // namespace
