#pragma once

#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace firstpaint {

// The measured program: forked and exec'd in a process group of its own, watched through a pidfd,
// reaped with wait4() so that its peak resident memory can be read from the rusage.
class ChildProcess {
public:
    // Starts `command` (searched on PATH). Its stdout goes to our stderr so that our stdout carries
    // nothing but the result line. Throws std::runtime_error if it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Becomes readable once the child has ended.
    int exitFd() const { return pidFd_; }

    // Reaps the child if it has ended by `deadlineMs` (CLOCK_MONOTONIC); false on timeout.
    bool waitUntil(double deadlineMs);
    // SIGKILL to the child's whole process group, then reaps it.
    void kill();

    bool reaped() const { return reaped_; }
    bool exitedNormally() const;
    // The exit code, or 128 + signal number when a signal ended it.
    int exitCode() const;
    long maxResidentKiB() const { return usage_.ru_maxrss; }

private:
    bool reapNow(int flags);

    pid_t pid_ = -1;
    int pidFd_ = -1;
    bool reaped_ = false;
    int status_ = 0;
    rusage usage_{};
};

} // namespace firstpaint
