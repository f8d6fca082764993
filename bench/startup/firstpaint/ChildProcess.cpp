/*
 * Starts a program with fork and exec, learns through a pipe whether the exec worked, and later
 * collects its exit status and resource usage with wait4(). The constructor waits for the pipe's
 * answer and throws on an error. Afterwards waitUntil() and kill() both end in reapNow(), which
 * fills status_ and usage_ and sets reaped_. The exit queries depend on that flag, and it also
 * keeps a collected pid from being signalled or waited for again.
 */
#include "ChildProcess.h"

#include "Clock.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace firstpaint {

namespace {

int openPidFd(pid_t pid) {
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

// In the forked child: only async-signal-safe calls until exec. An exec failure is reported to the
// parent through a close-on-exec pipe.
[[noreturn]] void execChild(const std::vector<std::string>& command, int errorPipe) {
    setpgid(0, 0);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const auto& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    // execvp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    const int error = errno;
    [[maybe_unused]] const auto written = write(errorPipe, &error, sizeof error);
    _exit(127);
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid_ == 0) {
        close(errorPipe[0]);
        execChild(command, errorPipe[1]);
    }
    setpgid(pid_, pid_); // also here, so that kill() reaches the group whoever runs first
    // As long as the parent held its own write end open, the read below would never see end of
    // file after a successful exec.
    close(errorPipe[1]);
    pidFd_ = openPidFd(pid_);
    // The read returns 0 as soon as exec succeeds; the child's events wait in the X connection meanwhile.
    int execError = 0;
    ssize_t got = 0;
    do {
        got = read(errorPipe[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(errorPipe[0]);
    if (got > 0) {
        reapNow(0);
        throw std::runtime_error(command.front() + " lässt sich nicht starten: " + std::strerror(execError));
    }
    if (pidFd_ < 0) {
        kill();
        throw std::runtime_error(std::string("pidfd_open: ") + std::strerror(errno));
    }
}

ChildProcess::~ChildProcess() {
    if (!reaped_ && pid_ > 0) {
        kill();
    }
    if (pidFd_ >= 0) {
        close(pidFd_);
    }
}

// With WNOHANG, wait4 returns 0 while the child still runs, so reaped_ stays false; with 0 it
// blocks until the child has ended.
bool ChildProcess::reapNow(int flags) {
    pid_t result = 0;
    do {
        result = wait4(pid_, &status_, flags, &usage_);
    } while (result < 0 && errno == EINTR);
    reaped_ = result == pid_;
    return reaped_;
}

bool ChildProcess::waitUntil(double deadlineMs) {
    while (!reaped_) {
        // Tried before the deadline is checked, so even a deadline that has already passed
        // collects a child that has ended.
        if (reapNow(WNOHANG)) {
            break;
        }
        const double left = deadlineMs - monotonicMs();
        if (left <= 0) {
            return false;
        }
        pollfd watch{pidFd_, POLLIN, 0};
        // Rounded up: 0.4 ms cut to 0 would make poll return at once and the loop spin until the
        // deadline.
        poll(&watch, 1, static_cast<int>(std::ceil(left)));
    }
    return true;
}

void ChildProcess::kill() {
    if (reaped_) {
        return;
    }
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    reapNow(0);
}

bool ChildProcess::exitedNormally() const {
    return reaped_ && WIFEXITED(status_);
}

int ChildProcess::exitCode() const {
    if (!reaped_) {
        return -1;
    }
    if (WIFEXITED(status_)) {
        return WEXITSTATUS(status_);
    }
    if (WIFSIGNALED(status_)) {
        // SIGKILL is 9, so a killed child gives 137.
        return 128 + WTERMSIG(status_);
    }
    return -1;
}

} // namespace firstpaint
