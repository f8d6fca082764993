#pragma once

#include <iosfwd>
#include <string>

namespace firstpaint {

// One run's outcome; times in ms from just before the fork, negative when not reached.
struct Report {
    std::string status = "ok";
    double mapMs = -1;
    double firstDamageMs = -1;
    double paintMs = -1;
    long maxResidentKiB = -1;
    int exitCode = -1;
    int damageEventsToPaint = -1;
    int damageEventsAfterPaint = -1;
    int width = 0;
    int height = 0;
    long paintPeakResidentKiB = -1; // VmHWM right after the first complete paint
    double idleMs = -1;             // the end of the child's last busy moment before it fell idle
    long idlePeakResidentKiB = -1;  // VmHWM once idle: the peak over the whole start
};

// The column names, tab-separated, in the order printReport writes them.
void printHeader(std::ostream& out);
// One tab-separated line; "-" for what was not reached.
void printReport(std::ostream& out, const Report& report);

} // namespace firstpaint
