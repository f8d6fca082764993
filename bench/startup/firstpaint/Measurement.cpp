#include "Measurement.h"

#include "ChildProcess.h"
#include "Clock.h"
#include "EventLoop.h"
#include "PaintHook.h"
#include "PaintWatcher.h"
#include "PoliteClose.h"
#include "ScreenDamage.h"
#include "WindowProperties.h"
#include "XConnection.h"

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

    if (!options.onPaintCommand.empty() && runPaintHook(options.onPaintCommand, child.pid()) != 0) {
        std::cerr << "firstpaint: der --on-paint-Befehl schlug fehl\n";
    }
    if (options.lingerMs > 0) {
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
