/*
 * A thread waits for the destructor to set done_ and ends the process if the grace period runs out
 * first; otherwise the destructor joins it.
 */
#include "ExitWatchdog.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

ExitWatchdog::ExitWatchdog(int ExitCode, std::chrono::milliseconds Grace)
    : thread_([this, ExitCode, Grace] {
          std::unique_lock lock(mutex_);
          // The predicate is tested before waiting, so a notification sent earlier is not missed.
          if (finished_.wait_for(lock, Grace, [this] { return done_; })) {
              return;
          }
          std::fprintf(stderr, "%s: Qt hängt beim Beenden; das Programm endet trotzdem.\n",
                       program_invocation_short_name);
          std::fflush(nullptr);
          // Without the exit handlers: they would wait for the same threads.
          _exit(ExitCode);
      }) {
}

ExitWatchdog::~ExitWatchdog() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    thread_.join();
}
