#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Just enough of the D-Bus message format for the few calls with which a client asks the session
// bus about the accessibility bus: method calls with string arguments, and the answers to them.

// A method call, written in this machine's byte order.
struct TDBusMethodCall {
    std::string Destination;
    std::string Path;
    std::string Interface;
    std::string Member;
    std::vector<std::string> Arguments; // each of type string
    // Whether the bus may start the destination's service to answer: a call that only asks what
    // runs already must not start anything.
    bool StartService = true;
};
std::string Marshalled(const TDBusMethodCall& Call, std::uint32_t Serial);

// The fixed start of every message, from which its whole length is known.
constexpr std::size_t DBusMessageStart = 16;
// The whole length of the message that Start (DBusMessageStart bytes) begins, or nothing when it is
// no message of the D-Bus format this reads or longer than any answer asked for here.
std::optional<std::size_t> DBusMessageLength(std::string_view Start);

// What a message that answers a call says.
struct TDBusAnswer {
    enum class TKind { Return, Error, Other };
    TKind Kind = TKind::Other;
    std::uint32_t ReplySerial = 0; // the serial of the call answered, 0 for a signal
    std::string Signature;         // of the body
    // The body's first value when it is a string ("s"), or a variant holding a boolean ("v" with
    // "b") as Properties.Get returns it.
    std::optional<std::string> Text;
    std::optional<bool> Truth;
};
// Reads a whole message, as long as DBusMessageLength said; nothing when it is malformed.
std::optional<TDBusAnswer> ReadDBusAnswer(std::string_view Message);
