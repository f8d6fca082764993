#include "Measurement.h"

#include "ChildProcess.h"
#include "Clock.h"
#include "EventLoop.h"
#include "PaintHook.h"
#include "PaintWatcher.h"
#include "PoliteClose.h"
#include "ProcessStats.h"
#include "ScreenDamage.h"
#include "WindowProperties.h"
#include "XConnection.h"

#include <algorithm>
#include <deque>
#include <iostream>

namespace firstpaint {

namespace {

const char* statusBeforePaint(WaitResult result) {
    switch (result) {
    case WaitResult::ChildEnded:
        return "ended-before-paint";
    case WaitResult::Failed:
        return "window-lost";
    case WaitResult::TimedOut:
        return "timeout";
    case WaitResult::Reached:
        break;
    }
    return "ok";
}

void copyTimes(const PaintWatcher& watcher, Report& report) {
    report.mapMs = watcher.mapMs();
    report.firstDamageMs = watcher.firstDamageMs();
    report.paintMs = watcher.paintMs();
    report.damageEventsToPaint = watcher.painted() ? watcher.damageEventsToPaint() : -1;
    report.damageEventsAfterPaint = watcher.painted() ? watcher.damageEventsAfterPaint() : -1;
    report.width = watcher.width();
    report.height = watcher.height();
}

void copyEnd(const ChildProcess& child, Report& report) {
    report.exitCode = child.exitCode();
    report.maxResidentKiB = child.reaped() ? child.maxResidentKiB() : -1;
}

// Waits, handing X events on, until the child has used less than a twentieth of the last `quietMs`
// on the CPU (all its threads): the work it queued behind the first paint is done and the window is
// idle. Returns the end of its last busy moment (a sampling step with more than a tenth of it on
// the CPU) in ms from `startMs`, or -1 if the child did not fall idle by the deadline or ended.
// The kernel's peak figure lags behind the resident set and may even read lower later on, so the
// peak is the largest figure read at any step, in `peakKiB`.
double waitUntilIdle(const XConnection& connection, ChildProcess& child, PaintWatcher& watcher,
                     double startMs, int quietMs, double deadlineMs, long& peakKiB) {
    constexpr double stepMs = 5;
    struct Sample {
        double ms;
        long long cpuNs;
    };
    std::deque<Sample> samples{{monotonicMs(), cpuTimeNs(child.pid())}};
    double lastBusyMs = samples.back().ms;
    for (;;) {
        const WaitResult waited =
            runEventsUntil(connection, child, watcher, [] { return false; }, monotonicMs() + stepMs);
        if (waited == WaitResult::ChildEnded || waited == WaitResult::Failed) {
            return -1;
        }
        const Sample now{monotonicMs(), cpuTimeNs(child.pid())};
        if (now.cpuNs < 0) {
            return -1;
        }
        peakKiB = std::max(peakKiB, peakResidentKiB(child.pid()));
        const Sample& previous = samples.back();
        if (static_cast<double>(now.cpuNs - previous.cpuNs) / 1e6 > (now.ms - previous.ms) / 10) {
            lastBusyMs = now.ms;
        }
        samples.push_back(now);
        while (samples.size() > 2 && samples[1].ms <= now.ms - quietMs) {
            samples.pop_front();
        }
        const Sample& oldest = samples.front();
        if (now.ms - oldest.ms >= quietMs &&
            static_cast<double>(now.cpuNs - oldest.cpuNs) / 1e6 < quietMs / 20.0) {
            return lastBusyMs - startMs;
        }
        if (now.ms > deadlineMs) {
            return -1;
        }
    }
}

} // namespace

Report measure(const Options& options) {
    const double timeoutMs = options.timeoutSeconds * 1e3;
    XConnection connection;
    Display* display = connection.display();
    // Both set up before the fork: every window the child maps and every pixel it draws is reported.
    XSelectInput(display, connection.root(), SubstructureNotifyMask);
    const ScreenDamage screenDamage(connection);

    const double startMs = monotonicMs();
    ChildProcess child(options.command);
    PaintWatcher watcher(connection, child.pid(), options.expectedTitle, options.trace, startMs);
    Report report;

    const WaitResult painted =
        runEventsUntil(connection, child, watcher, [&] { return watcher.painted(); }, startMs + timeoutMs);
    if (painted != WaitResult::Reached) {
        report.status = statusBeforePaint(painted);
        if (!watcher.failure().empty()) {
            std::cerr << "firstpaint: " << watcher.failure() << '\n';
        }
        copyTimes(watcher, report);
        child.kill();
        copyEnd(child, report);
        return report;
    }

    report.paintPeakResidentKiB = peakResidentKiB(child.pid());
    if (!options.onPaintCommand.empty() && runPaintHook(options.onPaintCommand, child.pid()) != 0) {
        std::cerr << "firstpaint: der --on-paint-Befehl schlug fehl\n";
    }
    if (options.idleMs > 0) {
        long peakKiB = report.paintPeakResidentKiB;
        report.idleMs = waitUntilIdle(connection, child, watcher, startMs, options.idleMs,
                                      monotonicMs() + timeoutMs, peakKiB);
        if (report.idleMs < 0) {
            report.status = "not-idle";
            child.kill();
        } else {
            report.idlePeakResidentKiB = std::max(peakKiB, peakResidentKiB(child.pid()));
            if (!options.onIdleCommand.empty() && runPaintHook(options.onIdleCommand, child.pid()) != 0) {
                std::cerr << "firstpaint: der --on-idle-Befehl schlug fehl\n";
            }
        }
    }
    if (options.lingerMs > 0 && report.status == "ok") {
        const WaitResult lingered = runEventsUntil(
            connection, child, watcher, [] { return false; }, monotonicMs() + options.lingerMs);
        if (lingered == WaitResult::ChildEnded) {
            report.status = "ended-before-close";
        }
    }
    copyTimes(watcher, report);
    if (report.status == "ok") {
        if (!acceptsDeleteWindow(display, watcher.target())) {
            report.status = "no-wm-delete-window";
            child.kill();
        } else {
            askToClose(display, watcher.target());
            if (!child.waitUntil(monotonicMs() + timeoutMs)) {
                report.status = "timeout-closing";
                child.kill();
            }
        }
    } else {
        child.waitUntil(monotonicMs());
    }
    copyEnd(child, report);
    if (report.status == "ok" && report.exitCode != 0) {
        report.status = "exit-code";
    }
    return report;
}

} // namespace firstpaint
