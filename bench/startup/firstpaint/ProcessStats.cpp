/*
 * Reads a process's CPU time and peak memory as text from /proc, opening the files afresh at each
 * call, so no state is kept and a running process can be polled.
 */
#include "ProcessStats.h"

#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>

namespace firstpaint {

long long cpuTimeNs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* directory = opendir(tasks.c_str());
    if (directory == nullptr) {
        return -1;
    }
    long long total = 0;
    while (const dirent* entry = readdir(directory)) {
        // Skips "." and ".."; the other entries are named by thread id.
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        // A thread that ended after readdir listed it yields no number here and adds nothing.
        if (schedstat >> onCpu) {
            total += onCpu;
        }
    }
    closedir(directory);
    return total;
}

long peakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // Extraction after the six characters of "VmHWM:" skips the padding and stops at the
            // unit, so "VmHWM:   5120 kB" gives 5120.
            std::istringstream fields(line.substr(6));
            long kib = -1;
            fields >> kib;
            return kib;
        }
    }
    return -1;
}

} // namespace firstpaint
