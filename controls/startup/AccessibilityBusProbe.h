#pragma once

#include <chrono>
#include <string>

// A hung accessibility bus must not keep the window from appearing.
//
// The toolkit's AT-SPI bridge is made when the first widget asks whether assistive technology is
// active (the first text of a control does). It takes the bus's address from AT_SPI_BUS_ADDRESS,
// else on X11 from the root window's AT_SPI_BUS property, else from the session bus (org.a11y.Bus
// GetAddress, once accessibility is switched on), and connects to it at once, on the main thread,
// waiting for the bus's answers without any bound. A bus whose daemon is alive but does not run
// takes the connection and never answers: the window never appears. The toolkit has no setting
// that bounds the wait and no switch that turns the bridge off at run time.
//
// So before the toolkit starts, the start asks the same bus the same way, with a short bound: the
// first line of the D-Bus authentication, to which any answer shows that the bus is alive. A bus
// that answers, however slowly within the bound, is used as ever.

// What the bridge would meet at a bus.
enum class TAccessibilityBus {
    NotUsed, // no address it would connect to now, or one this probe cannot read
    Answers, // answered in time: the bridge connects as ever
    Refused, // nothing listens there: the bridge fails at once by itself
    Silent,  // took the connection (or its launcher the call) and said nothing in time
};

// How the bus at Address (a D-Bus address) answers the first line of the authentication by Deadline.
TAccessibilityBus ProbeAccessibilityBus(const std::string& Address,
                                        std::chrono::steady_clock::time_point Deadline);

// How the bus answers that the bridge would take, found as it finds it, within one second.
TAccessibilityBus ProbeBridgeBus();

// Before the toolkit starts and before the process has a second thread: when the bridge's bus is
// silent, points AT_SPI_BUS_ADDRESS (the variable the bridge reads first) at an address that fails
// at once, and says once on standard error, in German, that the program starts without it. Only
// the screen reader is lost for this run.
void StartWithoutSilentAccessibilityBus();
