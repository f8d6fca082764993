#pragma once

#include "ChildProcess.h"
#include "PaintWatcher.h"
#include "XConnection.h"

#include <functional>

namespace firstpaint {

enum class WaitResult { Reached, ChildEnded, Failed, TimedOut };

// Hands X events to the watcher until `reached()` holds, the watcher fails, the child ends or the
// deadline (CLOCK_MONOTONIC ms) passes. Each event is timestamped when it is read.
WaitResult runEventsUntil(const XConnection& connection, ChildProcess& child, PaintWatcher& watcher,
                          const std::function<bool()>& reached, double deadlineMs);

} // namespace firstpaint
