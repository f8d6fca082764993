/*
 * Turns a D-Bus address string into the Unix sockets a client would try, in their written order.
 * The string is cut at semicolons into entries, each entry at commas into pairs, and only the
 * values of the pairs that name a place are unescaped. The result is all or nothing: one entry
 * that cannot be read discards the whole list.
 */
#include "DBusAddress.h"

#include <string_view>

namespace {

// -1 lies outside 0 to 15, so a bad digit stays distinct from a zero.
int HexDigit(char Digit) {
    if (Digit >= '0' && Digit <= '9') {
        return Digit - '0';
    }
    if (Digit >= 'a' && Digit <= 'f') {
        return Digit - 'a' + 10;
    }
    if (Digit >= 'A' && Digit <= 'F') {
        return Digit - 'A' + 10;
    }
    return -1;
}

// A value with its "%XX" escapes resolved, or nothing when an escape is broken.
std::optional<std::string> Unescaped(std::string_view Value) {
    std::string text;
    for (std::size_t i = 0; i < Value.size(); ++i) {
        if (Value[i] != '%') {
            text += Value[i];
            continue;
        }
        // Both digits must lie inside the value: "a%20" passes (1 + 2 < 4), "a%2" does not.
        if (i + 2 >= Value.size()) {
            return std::nullopt;
        }
        const int high = HexDigit(Value[i + 1]);
        const int low = HexDigit(Value[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "%2f" gives 2 * 16 + 15 = 47, a slash. The result is not scanned again, so "%25" yields
        // a plain percent sign.
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

// The socket of one address ("unix:key=value,…"), or nothing.
std::optional<TDBusSocket> SocketOf(std::string_view Address) {
    constexpr std::string_view unix = "unix:";
    if (!Address.starts_with(unix)) {
        return std::nullopt;
    }
    Address.remove_prefix(unix.size());
    // Stays empty when no pair names a place, which the caller treats like an unreadable entry.
    std::optional<TDBusSocket> socket;
    while (!Address.empty()) {
        const std::size_t comma = Address.find(',');
        const std::string_view pair = Address.substr(0, comma);
        // Without the npos test, npos + 1 would wrap to 0 and the last pair would be read forever.
        Address = comma == std::string_view::npos ? std::string_view() : Address.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view key = pair.substr(0, equals);
        if (key != "path" && key != "abstract") {
            continue; // guid and the keys of listening addresses say nothing about where to connect
        }
        const std::optional<std::string> value = Unescaped(pair.substr(equals + 1));
        if (socket || !value || value->empty()) {
            return std::nullopt; // two places, or none readable: not an address to connect to
        }
        socket = TDBusSocket{*value, key == "abstract"};
    }
    return socket;
}

} // namespace

std::optional<std::vector<TDBusSocket>> UnixSocketsOf(const std::string& Address) {
    std::vector<TDBusSocket> sockets;
    std::string_view rest = Address;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view one = rest.substr(0, semicolon);
        rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        // A trailing or doubled semicolon is harmless.
        if (one.empty()) {
            continue;
        }
        const std::optional<TDBusSocket> socket = SocketOf(one);
        if (!socket) {
            return std::nullopt;
        }
        sockets.push_back(*socket);
    }
    // A returned list therefore holds at least one socket.
    if (sockets.empty()) {
        return std::nullopt;
    }
    return sockets;
}
