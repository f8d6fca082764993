#include "SessionAccessibilityBus.h"

#include "BoundedDBusConnection.h"
#include "DBusAddress.h"
#include "DBusMessage.h"

#include <cstdint>
#include <map>
#include <optional>

namespace {

using TAnswer = TSessionAccessibilityBus::TAnswer;

enum TSerial : std::uint32_t { Hello = 1, IsEnabled, ScreenReaderEnabled, GetAddress };

TDBusMethodCall LauncherCall(std::string Interface, std::string Member, std::vector<std::string> Arguments) {
    return {"org.a11y.Bus",    "/org/a11y/bus",      std::move(Interface),
            std::move(Member), std::move(Arguments), false};
}

TDBusMethodCall StatusProperty(std::string Name) {
    return LauncherCall("org.freedesktop.DBus.Properties", "Get", {"org.a11y.Status", std::move(Name)});
}

// Reads messages until the answer to the call with Serial comes; the others (the bus's signals,
// answers read before) are kept in Answers.
class TAnswers {
public:
    explicit TAnswers(TBoundedDBusConnection& Connection) : connection_(Connection) {}

    // The answer to the call with Serial, or nothing when none came (TimedOut says whether for want
    // of time).
    std::optional<TDBusAnswer> To(std::uint32_t Serial) {
        while (!answers_.contains(Serial)) {
            std::string start;
            std::string rest;
            TBoundedDBusConnection::TRead read = connection_.Read(DBusMessageStart, start);
            const std::optional<std::size_t> length =
                read == TBoundedDBusConnection::TRead::Done ? DBusMessageLength(start) : std::nullopt;
            if (length) {
                read = connection_.Read(*length - DBusMessageStart, rest);
            }
            timedOut_ = read == TBoundedDBusConnection::TRead::None;
            const std::optional<TDBusAnswer> answer = length && read == TBoundedDBusConnection::TRead::Done
                                                          ? ReadDBusAnswer(start + rest)
                                                          : std::nullopt;
            if (!answer) {
                return std::nullopt;
            }
            if (answer->Kind != TDBusAnswer::TKind::Other) {
                answers_[answer->ReplySerial] = *answer;
            }
        }
        return answers_[Serial];
    }
    bool TimedOut() const { return timedOut_; }

private:
    TBoundedDBusConnection& connection_;
    std::map<std::uint32_t, TDBusAnswer> answers_;
    bool timedOut_ = false;
};

} // namespace

TSessionAccessibilityBus AskSessionBus(const std::string& SessionAddress, bool AlwaysOn,
                                       std::chrono::steady_clock::time_point Deadline) {
    const std::optional<std::vector<TDBusSocket>> sockets = UnixSocketsOf(SessionAddress);
    if (!sockets) {
        return {};
    }
    TBoundedDBusConnection connection(*sockets, Deadline);
    std::string line;
    if (connection.Authenticate(line) != TBoundedDBusConnection::TRead::Done || !line.starts_with("OK ")) {
        return {}; // a session bus that does not take us is not the accessibility bus's matter
    }
    // The calls go out together; the bus answers them in order.
    std::string calls =
        "BEGIN\r\n" +
        Marshalled({"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", {}},
                   Hello);
    if (!AlwaysOn) {
        calls += Marshalled(StatusProperty("IsEnabled"), IsEnabled) +
                 Marshalled(StatusProperty("ScreenReaderEnabled"), ScreenReaderEnabled);
    }
    if (!connection.Send(calls)) {
        return {};
    }
    TAnswers answers(connection);
    if (!answers.To(Hello)) {
        return {};
    }
    if (!AlwaysOn) {
        // The bus itself answers with an error at once when no launcher runs; the launcher answers the
        // properties, and a launcher that does not answer keeps the toolkit waiting as long.
        const std::optional<TDBusAnswer> enabled = answers.To(IsEnabled);
        const std::optional<TDBusAnswer> screenReader = answers.To(ScreenReaderEnabled);
        if (!enabled || !screenReader) {
            return {answers.TimedOut() ? TAnswer::Silent : TAnswer::NotUsed, {}};
        }
        if (enabled->Truth != true && screenReader->Truth != true) {
            return {};
        }
    }
    if (!connection.Send(Marshalled(LauncherCall("org.a11y.Bus", "GetAddress", {}), GetAddress))) {
        return {};
    }
    const std::optional<TDBusAnswer> address = answers.To(GetAddress);
    if (!address) {
        return {answers.TimedOut() ? TAnswer::Silent : TAnswer::NotUsed, {}};
    }
    if (address->Kind != TDBusAnswer::TKind::Return || !address->Text || address->Text->empty()) {
        return {};
    }
    return {TAnswer::Address, *address->Text};
}
