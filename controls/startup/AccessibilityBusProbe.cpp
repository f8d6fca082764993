#include "AccessibilityBusProbe.h"

#include "BoundedDBusConnection.h"
#include "DBusAddress.h"
#include "RootWindowBusProperty.h"
#include "SessionAccessibilityBus.h"

#include <QLibraryInfo>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace {

using namespace std::chrono_literals;

// The whole probe's bound: far above what a bus that runs takes to answer (a fraction of a
// millisecond) and still a start a user waits for.
constexpr auto Bound = 1s;

// An address on which a D-Bus client fails at once: /dev/null is never a socket.
constexpr char FailingAddress[] = "unix:path=/dev/null";

std::string Environment(const char* Name) {
    const char* value = std::getenv(Name);
    return value != nullptr ? value : "";
}

enum class TPlatform {
    X11,     // the bridge reads the root window's property, then asks the session bus
    Wayland, // the bridge asks the session bus (Wayland, and any other platform with a bridge)
    None,    // no bridge: the offscreen and minimal platforms, or none that could start
};

// Whether the toolkit's Wayland platform plugin is installed where the toolkit looks for plugins.
bool WaylandPluginInstalled() {
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) / "platforms";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with("libqwayland")) {
            return true;
        }
    }
    return false;
}

// The platform the toolkit starts with: the first it is told to try; else Wayland where a
// compositor is named and the toolkit's Wayland plugin is installed (without it the toolkit goes
// through the X server), else X11 where a display is named.
TPlatform ToolkitPlatform() {
    const std::string requested = Environment("QT_QPA_PLATFORM");
    if (!requested.empty()) {
        const std::string_view first = std::string_view(requested).substr(0, requested.find_first_of(";:"));
        if (first == "xcb") {
            return TPlatform::X11;
        }
        return first == "offscreen" || first.starts_with("minimal") ? TPlatform::None : TPlatform::Wayland;
    }
    if (!Environment("WAYLAND_DISPLAY").empty() && WaylandPluginInstalled()) {
        return TPlatform::Wayland;
    }
    return Environment("DISPLAY").empty() ? TPlatform::None : TPlatform::X11;
}

// The session bus's address as the D-Bus library finds it: the variable, else the runtime folder's
// "bus". Never a bus it would have to start.
std::string SessionBusAddress() {
    if (const std::string address = Environment("DBUS_SESSION_BUS_ADDRESS"); !address.empty()) {
        return address;
    }
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    return runtime.empty() ? "" : "unix:path=" + runtime + "/bus";
}

// How many threads the process has, from the kernel's account of it.
int ThreadCount() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("Threads:")) {
            return std::atoi(line.c_str() + 8);
        }
    }
    return 0; // unknown: the caller takes it for more than one
}

} // namespace

TAccessibilityBus ProbeAccessibilityBus(const std::string& Address,
                                        std::chrono::steady_clock::time_point Deadline) {
    const std::optional<std::vector<TDBusSocket>> sockets = UnixSocketsOf(Address);
    if (!sockets) {
        return TAccessibilityBus::NotUsed;
    }
    TBoundedDBusConnection connection(*sockets, Deadline);
    switch (connection.State()) {
    case TBoundedDBusConnection::TState::Refused:
        return TAccessibilityBus::Refused;
    case TBoundedDBusConnection::TState::Silent:
        return TAccessibilityBus::Silent;
    case TBoundedDBusConnection::TState::Open:
        break;
    }
    std::string line;
    switch (connection.Authenticate(line)) {
    case TBoundedDBusConnection::TRead::Done:
        return TAccessibilityBus::Answers;
    case TBoundedDBusConnection::TRead::Closed:
        return TAccessibilityBus::Refused;
    case TBoundedDBusConnection::TRead::None:
        break;
    }
    return TAccessibilityBus::Silent;
}

TAccessibilityBus ProbeBridgeBus() {
    const auto deadline = std::chrono::steady_clock::now() + Bound;
    const TPlatform platform = ToolkitPlatform();
    if (platform == TPlatform::None) {
        return TAccessibilityBus::NotUsed;
    }
    if (const std::string address = Environment("AT_SPI_BUS_ADDRESS"); !address.empty()) {
        return ProbeAccessibilityBus(address, deadline);
    }
    if (platform == TPlatform::X11) {
        if (const std::string address = RootWindowBusProperty(); !address.empty()) {
            return ProbeAccessibilityBus(address, deadline);
        }
    }
    const TSessionAccessibilityBus session = AskSessionBus(
        SessionBusAddress(), std::getenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != nullptr, deadline);
    switch (session.Answer) {
    case TSessionAccessibilityBus::TAnswer::NotUsed:
        return TAccessibilityBus::NotUsed;
    case TSessionAccessibilityBus::TAnswer::Silent:
        return TAccessibilityBus::Silent;
    case TSessionAccessibilityBus::TAnswer::Address:
        break;
    }
    return ProbeAccessibilityBus(session.Address, deadline);
}

void StartWithoutSilentAccessibilityBus() {
    if (ProbeBridgeBus() != TAccessibilityBus::Silent) {
        return;
    }
    // Changing the environment is safe only while no other thread may read it.
    if (ThreadCount() != 1) {
        return;
    }
    ::setenv("AT_SPI_BUS_ADDRESS", FailingAddress, 1);
    std::fprintf(
        stderr,
        "%s: Der Bus für Barrierefreiheit antwortet nicht; das Programm startet ohne Bildschirmleser.\n",
        program_invocation_short_name);
    std::fflush(stderr);
}
