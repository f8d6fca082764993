#pragma once

#include <optional>
#include <string>
#include <vector>

// A socket that a D-Bus server listens on, as a client connects to it: a path in the file system
// or a name in the abstract namespace.
struct TDBusSocket {
    std::string Name;
    bool Abstract = false;

    bool operator==(const TDBusSocket&) const = default;
};

// The sockets a D-Bus server address names ("unix:path=/run/user/1000/bus,guid=…"; several
// addresses separated by ';', tried in that order; values percent-escaped), as the D-Bus
// protocol describes them. Nothing when the address names another transport as well (tcp,
// unixexec, autolaunch, …) or is no address a client could connect to: such a bus is not probed.
std::optional<std::vector<TDBusSocket>> UnixSocketsOf(const std::string& Address);
