// The watchdog that the application sets while the toolkit goes down: a process whose teardown hangs
// still ends, soon and with the exit code the program meant, and says why; one whose teardown ends in
// time is left alone, also after the watchdog's time would have run out.

#include "ExitWatchdog.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

class ExitWatchdogDeathTest : public ::testing::Test {
protected:
    // The watchdog is a thread: the child process starts afresh rather than forking one with threads.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ExitWatchdogDeathTest, EndsATeardownThatHangsWithTheExitCodeMeant) {
    EXPECT_EXIT(
        {
            const ExitWatchdog watchdog(7, 100ms);
            std::this_thread::sleep_for(60s); // a teardown that does not end
        },
        ::testing::ExitedWithCode(7), "Qt hängt beim Beenden");
}

TEST_F(ExitWatchdogDeathTest, LeavesATeardownThatEndedInTimeAlone) {
    EXPECT_EXIT(
        {
            {
                const ExitWatchdog watchdog(7, 100ms);
            }
            std::this_thread::sleep_for(400ms);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
