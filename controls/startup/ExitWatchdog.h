#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends the process with ExitCode when it is still alive Grace after the watchdog was set, unless the
// watchdog has been destroyed by then. The application sets one while the toolkit goes down after
// its last window has closed: Qt's Wayland client (seen with Qt 6.4 and 6.8) can deadlock there,
// its event thread waiting in libwayland for a read that will never come while the main thread
// waits for that thread, and the process would stay behind forever with its window gone. The
// process then ends as the user asked, with the exit code the program meant, and says so on
// standard error.
class ExitWatchdog {
public:
    ExitWatchdog(int ExitCode, std::chrono::milliseconds Grace);
    ~ExitWatchdog();

    ExitWatchdog(const ExitWatchdog&) = delete;
    ExitWatchdog& operator=(const ExitWatchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread thread_;
};
