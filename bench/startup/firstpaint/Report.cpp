/*
 * Writes a run's result as tab-separated text: a header line and a value line with the same 13
 * columns. A column added to one function must go in at the same place in the other.
 */
#include "Report.h"

#include <cstdio>
#include <ostream>

namespace firstpaint {

namespace {

// Rounds to three decimals, so 12.3456 becomes "12.346"; zero counts as reached and prints
// "0.000".
std::string milliseconds(double value) {
    if (value < 0) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

template <typename Integer>
std::string count(Integer value) {
    return value < 0 ? std::string("-") : std::to_string(value);
}

} // namespace

void printHeader(std::ostream& out) {
    out << "status\tmap_ms\tfirst_damage_ms\tpaint_ms\tmaxrss_kib\texit_code\tdamage_events_to_paint\t"
           "damage_events_after_paint\twidth\theight\tpaint_hwm_kib\tidle_ms\tidle_hwm_kib\n";
}

// Width and height skip count() because their unset value is 0, not -1; they print as 0 rather
// than "-".
void printReport(std::ostream& out, const Report& report) {
    out << report.status << '\t' << milliseconds(report.mapMs) << '\t' << milliseconds(report.firstDamageMs)
        << '\t' << milliseconds(report.paintMs) << '\t' << count(report.maxResidentKiB) << '\t'
        << count(report.exitCode) << '\t' << count(report.damageEventsToPaint) << '\t'
        << count(report.damageEventsAfterPaint) << '\t' << report.width << '\t' << report.height << '\t'
        << count(report.paintPeakResidentKiB) << '\t' << milliseconds(report.idleMs) << '\t'
        << count(report.idlePeakResidentKiB) << '\n';
}

} // namespace firstpaint
