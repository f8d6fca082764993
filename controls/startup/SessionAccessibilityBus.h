#pragma once

#include <chrono>
#include <string>

// What the session bus says about the accessibility bus, asked as the toolkit's bridge asks when
// no address is given otherwise (on Wayland, or where the X server's root window names none): is
// accessibility switched on (org.a11y.Status IsEnabled or ScreenReaderEnabled, or the toolkit told
// to connect always), and if so, where is the bus (org.a11y.Bus GetAddress). Nothing is started
// that does not run: the calls ask the bus not to start the accessibility bus's launcher.
struct TSessionAccessibilityBus {
    enum class TAnswer {
        NotUsed, // no session bus, no launcher, or accessibility switched off: the bridge connects to none
        Address, // the bridge connects to Address
        Silent,  // the launcher, which the bridge asks and waits for without a bound, did not answer in time
    };
    TAnswer Answer = TAnswer::NotUsed;
    std::string Address;
};

// Asks the session bus at SessionAddress; AlwaysOn says the toolkit connects whether accessibility is
// switched on or not (QT_LINUX_ACCESSIBILITY_ALWAYS_ON).
TSessionAccessibilityBus AskSessionBus(const std::string& SessionAddress, bool AlwaysOn,
                                       std::chrono::steady_clock::time_point Deadline);
