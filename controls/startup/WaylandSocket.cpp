/*
 * Connects to the socket for real and closes it at once, so a socket file left behind by a
 * compositor that has ended does not count as reachable.
 */
#include "WaylandSocket.h"

#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

bool WaylandReachable(const std::string& Display, const std::string& RuntimeDir) {
    if (Display.empty()) {
        return false;
    }
    const std::string path = Display.front() == '/' ? Display : RuntimeDir + "/" + Display;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too: where sun_path has 108 bytes, a path of 107 still passes.
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) {
        return false;
    }
    const bool connected =
        ::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(connection);
    return connected;
}
