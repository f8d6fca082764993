#include "BoundedDBusConnection.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

enum class TConnect { Connected, Refused, Full };

// One non-blocking attempt to connect Socket to Address.
TConnect ConnectOnce(int Socket, const TDBusSocket& Address) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a NUL byte and is as long as it is, without a closing NUL.
    const std::size_t offset = Address.Abstract ? 1 : 0;
    if (offset + Address.Name.size() >= sizeof(address.sun_path)) {
        return TConnect::Refused;
    }
    std::memcpy(address.sun_path + offset, Address.Name.data(), Address.Name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               Address.Name.size() + (Address.Abstract ? 0 : 1));
    if (::connect(Socket, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        return TConnect::Connected;
    }
    // A listening socket whose queue of connections nobody takes from is full: a blocking client
    // would wait there until the server takes one.
    return errno == EAGAIN || errno == EINPROGRESS ? TConnect::Full : TConnect::Refused;
}

} // namespace

TBoundedDBusConnection::TBoundedDBusConnection(const std::vector<TDBusSocket>& Sockets, TDeadline Deadline)
    : deadline_(Deadline) {
    for (const TDBusSocket& address : Sockets) {
        socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket_ < 0) {
            return;
        }
        TConnect result = ConnectOnce(socket_, address);
        // A full queue may empty while we wait: a busy server takes connections again soon, a stopped
        // one never does.
        while (result == TConnect::Full && std::chrono::steady_clock::now() + 5ms < deadline_) {
            std::this_thread::sleep_for(5ms);
            result = ConnectOnce(socket_, address);
        }
        if (result == TConnect::Connected) {
            state_ = TState::Open;
            return;
        }
        ::close(socket_);
        socket_ = -1;
        if (result == TConnect::Full) {
            state_ = TState::Silent;
            return;
        }
    }
}

TBoundedDBusConnection::~TBoundedDBusConnection() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

bool TBoundedDBusConnection::WaitFor(short Events) const {
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
        if (left <= 0ms) {
            return false;
        }
        pollfd watched{socket_, Events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

bool TBoundedDBusConnection::Send(std::string_view Bytes) {
    if (state_ != TState::Open) {
        return false;
    }
    while (!Bytes.empty()) {
        const ssize_t sent = ::send(socket_, Bytes.data(), Bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            Bytes.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && errno == EAGAIN) {
            if (!WaitFor(POLLOUT)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

TBoundedDBusConnection::TRead TBoundedDBusConnection::Fill() {
    if (state_ != TState::Open) {
        return TRead::None;
    }
    for (;;) {
        char chunk[4096];
        const ssize_t received = ::recv(socket_, chunk, sizeof chunk, 0);
        if (received > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(received));
            return TRead::Done;
        }
        if (received == 0) {
            return TRead::Closed;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN || !WaitFor(POLLIN)) {
            return TRead::None;
        }
    }
}

TBoundedDBusConnection::TRead TBoundedDBusConnection::Authenticate(std::string& Line) {
    // EXTERNAL names the user by the decimal digits of the id, each written as two hex digits.
    std::string start("\0AUTH EXTERNAL ", 15);
    for (const char digit : std::to_string(::geteuid())) {
        constexpr char hex[] = "0123456789abcdef";
        start += hex[static_cast<unsigned char>(digit) >> 4];
        start += hex[static_cast<unsigned char>(digit) & 15];
    }
    start += "\r\n";
    if (!Send(start)) {
        return TRead::Closed; // a fresh connection that takes not even this is broken, not slow
    }
    std::size_t end;
    while ((end = buffer_.find("\r\n")) == std::string::npos) {
        if (const TRead read = Fill(); read != TRead::Done) {
            // An answer cut short is an answer all the same.
            if (!buffer_.empty()) {
                break;
            }
            return read;
        }
    }
    Line = buffer_.substr(0, end);
    buffer_.erase(0, end == std::string::npos ? buffer_.size() : end + 2);
    return TRead::Done;
}

TBoundedDBusConnection::TRead TBoundedDBusConnection::Read(std::size_t Count, std::string& Bytes) {
    while (buffer_.size() < Count) {
        if (const TRead read = Fill(); read != TRead::Done) {
            return read;
        }
    }
    Bytes = buffer_.substr(0, Count);
    buffer_.erase(0, Count);
    return TRead::Done;
}
