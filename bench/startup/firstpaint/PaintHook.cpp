/*
 * Runs a shell command in a forked process and blocks until it ends; a failed fork or death by a
 * signal gives -1.
 */
#include "PaintHook.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace firstpaint {

int runPaintHook(const std::string& command, pid_t child) {
    const std::string script = command + " \"$1\"";
    const std::string pid = std::to_string(child);
    const pid_t hook = fork();
    if (hook < 0) {
        return -1;
    }
    if (hook == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        // "firstpaint" fills $0, which makes the pid $1. Exit code 127 below means the shell could
        // not be started.
        execl("/bin/sh", "sh", "-c", script.c_str(), "firstpaint", pid.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    while (waitpid(hook, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace firstpaint
