#pragma once

#include "DBusAddress.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A client's connection to a D-Bus server in which no step waits past one deadline. The toolkit's
// D-Bus library waits for a server's answers without any bound, and a server that is alive but does
// not run (a stopped process) takes connections and never answers; this connection finds out.
class TBoundedDBusConnection {
public:
    using TDeadline = std::chrono::steady_clock::time_point;

    enum class TState {
        Open,    // connected to one of the sockets
        Refused, // nothing listens on any of them: a client fails there at once
        Silent,  // a server listens but took no connection before the deadline (its queue is full)
    };

    // Connects to the first of the sockets that takes the connection, in order, as a D-Bus client
    // tries the addresses of a server.
    TBoundedDBusConnection(const std::vector<TDBusSocket>& Sockets, TDeadline Deadline);
    ~TBoundedDBusConnection();
    TBoundedDBusConnection(const TBoundedDBusConnection&) = delete;
    TBoundedDBusConnection& operator=(const TBoundedDBusConnection&) = delete;

    TState State() const { return state_; }

    enum class TRead {
        Done,   // what was asked for came
        Closed, // the server closed the connection first
        None,   // nothing (or not all) came before the deadline, or the connection failed
    };

    // Sends the first line of the authentication, a NUL byte and AUTH EXTERNAL with this process's
    // user id, and reads the server's first line into Line (without its "\r\n"): "OK <guid>",
    // "REJECTED …" or whatever it says.
    TRead Authenticate(std::string& Line);
    // Sends all of Bytes; false when the connection failed or the deadline passed first.
    bool Send(std::string_view Bytes);
    // Reads exactly Count bytes into Bytes.
    TRead Read(std::size_t Count, std::string& Bytes);

private:
    // Waits until the socket is ready for Events (poll's flags) or the deadline passes.
    bool WaitFor(short Events) const;
    // Reads what the server sent so far into buffer_, waiting for at least one byte.
    TRead Fill();

    TDeadline deadline_;
    int socket_ = -1;
    TState state_ = TState::Refused;
    std::string buffer_;
};
