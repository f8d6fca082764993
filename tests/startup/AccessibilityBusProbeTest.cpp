// The probe of the accessibility bus before the toolkit starts, against buses of the test's own: a
// socket in a folder of the test, served by a child process that answers the authentication's
// first line as the case says (at once, late, never, by closing), or by nobody. A bus that says
// nothing is given up within the bound; one that answers within it, however late, is used; one
// where nobody listens fails by itself, as the toolkit's bridge would fail there at once. Each test
// runs in a process of its own (as CTest runs them), with no thread besides the main one: the probe
// changes the environment only then.
#include "AccessibilityBusProbe.h"

#include "DBusAddress.h"
#include "DBusMessage.h"
#include "RowName.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How a fake bus treats a client that connects.
enum class TServe {
    Never,         // listens, takes no connection and says nothing: a stopped daemon
    TakesSilently, // takes the connection, reads, says nothing
    Answers,       // answers the first line after Delay
    Closes,        // takes the connection and closes it
};

// A listening socket served by a child process, so that the test process keeps its one thread.
class TFakeBus {
public:
    TFakeBus(const std::filesystem::path& Path, TServe Serve, std::string Answer = "OK 0123456789abcdef\r\n",
             std::chrono::milliseconds Delay = 0ms)
        : path_(Path) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path_.string().copy(address.sun_path, sizeof address.sun_path - 1);
        if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0) {
            ADD_FAILURE() << "Der Socket " << path_ << " lässt sich nicht öffnen.";
            return;
        }
        if (Serve == TServe::Never) {
            return;
        }
        server_ = ::fork();
        if (server_ == 0) {
            for (;;) {
                const int client = ::accept(listener_, nullptr, nullptr);
                char start[256];
                // The NUL byte and the AUTH line come in one piece from the probe.
                const ssize_t read = client >= 0 ? ::recv(client, start, sizeof start, 0) : -1;
                if (read <= 0 || start[0] != '\0' ||
                    std::string(start + 1, static_cast<std::size_t>(read - 1)).rfind("AUTH EXTERNAL ", 0) !=
                        0) {
                    ::_exit(3);
                }
                if (Serve == TServe::Answers) {
                    std::this_thread::sleep_for(Delay);
                    (void)::send(client, Answer.data(), Answer.size(), MSG_NOSIGNAL);
                }
                if (Serve == TServe::Closes) {
                    ::close(client);
                }
            }
        }
    }
    ~TFakeBus() {
        if (server_ > 0) {
            ::kill(server_, SIGKILL);
            ::waitpid(server_, nullptr, 0);
        }
        ::close(listener_);
        std::filesystem::remove(path_);
    }
    TFakeBus(const TFakeBus&) = delete;
    TFakeBus& operator=(const TFakeBus&) = delete;

    std::string Address() const {
        return "unix:path=" + path_.string() + ",guid=0123456789abcdef0123456789abcdef";
    }
    int Listener() const { return listener_; }

private:
    std::filesystem::path path_;
    int listener_ = -1;
    pid_t server_ = -1;
};

class AccessibilityBusProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("a11y-bus-probe-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Probes Address with Bound and says how long it took.
    TAccessibilityBus Probe(const std::string& Address, std::chrono::milliseconds Bound) {
        const auto start = Clock::now();
        const TAccessibilityBus answer = ProbeAccessibilityBus(Address, start + Bound);
        took_ = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        return answer;
    }

    std::filesystem::path folder_;
    std::chrono::milliseconds took_{};
};

TEST_F(AccessibilityBusProbeTest, ADaemonThatTakesNoConnectionIsGivenUpAtTheBound) {
    const TFakeBus bus(folder_ / "bus", TServe::Never);
    EXPECT_EQ(Probe(bus.Address(), 300ms), TAccessibilityBus::Silent);
    EXPECT_GE(took_, 300ms);
    EXPECT_LT(took_, 300ms + 2s) << "Die Probe wartet über ihre Frist hinaus.";
}

TEST_F(AccessibilityBusProbeTest, ADaemonThatTakesTheConnectionButSaysNothingIsGivenUpAtTheBound) {
    const TFakeBus bus(folder_ / "bus", TServe::TakesSilently);
    EXPECT_EQ(Probe(bus.Address(), 300ms), TAccessibilityBus::Silent);
    EXPECT_GE(took_, 300ms);
    EXPECT_LT(took_, 300ms + 2s) << "Die Probe wartet über ihre Frist hinaus.";
}

// A daemon that stopped with clients waiting has a full queue of connections: a client that does
// not wait for the connection itself would wait there for good.
TEST_F(AccessibilityBusProbeTest, ADaemonWhoseQueueOfConnectionsIsFullIsGivenUpAtTheBound) {
    const TFakeBus bus(folder_ / "bus", TServe::Never);
    ASSERT_EQ(::listen(bus.Listener(), 0), 0);
    std::vector<int> waiting;
    for (int i = 0; i < 4; ++i) {
        waiting.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        (folder_ / "bus").string().copy(address.sun_path, sizeof address.sun_path - 1);
        (void)::connect(waiting.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    EXPECT_EQ(Probe(bus.Address(), 300ms), TAccessibilityBus::Silent);
    EXPECT_LT(took_, 300ms + 2s) << "Die Probe wartet über ihre Frist hinaus.";
    for (const int client : waiting) {
        ::close(client);
    }
}

struct TAnswerCase {
    std::string name;
    std::string Answer;
    std::chrono::milliseconds Delay;
};

void PrintTo(const TAnswerCase& Case, std::ostream* Out) {
    *Out << Case.name;
}

class AccessibilityBusAnswerTest : public AccessibilityBusProbeTest,
                                   public ::testing::WithParamInterface<TAnswerCase> {};

TEST_P(AccessibilityBusAnswerTest, ABusThatAnswersWithinTheBoundIsUsed) {
    const TFakeBus bus(folder_ / "bus", TServe::Answers, GetParam().Answer, GetParam().Delay);
    EXPECT_EQ(Probe(bus.Address(), 1s), TAccessibilityBus::Answers);
    EXPECT_GE(took_, GetParam().Delay);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AccessibilityBusAnswerTest,
    ::testing::Values(TAnswerCase{"OK at once", "OK 0123456789abcdef0123456789abcdef\r\n", 0ms},
                      TAnswerCase{"OK after 600 ms", "OK 0123456789abcdef0123456789abcdef\r\n", 600ms},
                      TAnswerCase{"REJECTED", "REJECTED EXTERNAL DBUS_COOKIE_SHA1\r\n", 0ms},
                      TAnswerCase{"ERROR after 300 ms", "ERROR\r\n", 300ms},
                      TAnswerCase{"a line cut short", "OK 01234", 0ms}),
    RowName<TAnswerCase>);

TEST_F(AccessibilityBusProbeTest, WhereNobodyListensTheBridgeFailsByItself) {
    std::ofstream(folder_ / "file") << "no socket";
    const TFakeBus closing(folder_ / "closing", TServe::Closes);
    for (const std::string& address :
         {"unix:path=" + (folder_ / "missing").string(), "unix:path=" + (folder_ / "file").string(),
          "unix:abstract=" + (folder_ / "nobody").string(), closing.Address()}) {
        EXPECT_EQ(Probe(address, 1s), TAccessibilityBus::Refused) << address;
        EXPECT_LT(took_, 1s) << address;
    }
}

TEST_F(AccessibilityBusProbeTest, TheAddressesAreTriedInOrderUntilOneTakesTheConnection) {
    const TFakeBus bus(folder_ / "bus", TServe::Answers);
    EXPECT_EQ(Probe("unix:path=" + (folder_ / "missing").string() + ";" + bus.Address(), 1s),
              TAccessibilityBus::Answers);
}

TEST_F(AccessibilityBusProbeTest, AnAddressOfAnotherTransportIsNotProbed) {
    EXPECT_EQ(Probe("tcp:host=localhost,port=1", 1s), TAccessibilityBus::NotUsed);
    EXPECT_EQ(Probe("", 1s), TAccessibilityBus::NotUsed);
}

// The whole start, as the application calls it: the environment the toolkit's bridge reads.
class AccessibilityBusStartTest : public AccessibilityBusProbeTest {
protected:
    void SetUp() override {
        AccessibilityBusProbeTest::SetUp();
        for (const char* name : {"AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}) {
            ::unsetenv(name);
        }
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        // A platform with a bridge, here with no display to connect to.
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    // Runs the start with standard error caught; says what it wrote there.
    std::string Start() {
        ::testing::internal::CaptureStderr();
        StartWithoutSilentAccessibilityBus();
        return ::testing::internal::GetCapturedStderr();
    }
    static std::string Variable(const char* Name) {
        const char* value = std::getenv(Name);
        return value != nullptr ? value : "(nicht gesetzt)";
    }
};

TEST_F(AccessibilityBusStartTest, ASilentBusIsReplacedByOneThatFailsAtOnceAndTheUserIsToldOnce) {
    const TFakeBus bus(folder_ / "bus", TServe::Never);
    ::setenv("AT_SPI_BUS_ADDRESS", bus.Address().c_str(), 1);
    const auto start = Clock::now();
    const std::string said = Start();
    EXPECT_LT(Clock::now() - start, 1s + 1s);
    EXPECT_EQ(
        said,
        std::string(program_invocation_short_name) +
            ": Der Bus für Barrierefreiheit antwortet nicht; das Programm startet ohne Bildschirmleser.\n");
    const std::optional<std::vector<TDBusSocket>> replacement = UnixSocketsOf(Variable("AT_SPI_BUS_ADDRESS"));
    ASSERT_TRUE(replacement) << Variable("AT_SPI_BUS_ADDRESS");
    EXPECT_EQ(ProbeAccessibilityBus(Variable("AT_SPI_BUS_ADDRESS"), Clock::now() + 1s),
              TAccessibilityBus::Refused);
}

TEST_F(AccessibilityBusStartTest, ABusThatAnswersLateIsKept) {
    const TFakeBus bus(folder_ / "bus", TServe::Answers, "OK 0123456789abcdef0123456789abcdef\r\n", 500ms);
    ::setenv("AT_SPI_BUS_ADDRESS", bus.Address().c_str(), 1);
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(Variable("AT_SPI_BUS_ADDRESS"), bus.Address());
}

TEST_F(AccessibilityBusStartTest, ABusWhereNobodyListensIsLeftToTheBridge) {
    const std::string address = "unix:path=" + (folder_ / "missing").string();
    ::setenv("AT_SPI_BUS_ADDRESS", address.c_str(), 1);
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(Variable("AT_SPI_BUS_ADDRESS"), address);
}

// Without an address, a display or a session bus there is nothing to ask; on a platform without
// a bridge, or where none could start, nothing is asked, whatever the addresses. Nothing changes.
TEST_F(AccessibilityBusStartTest, WithoutAnAddressOrABridgeNothingChanges) {
    EXPECT_EQ(ProbeBridgeBus(), TAccessibilityBus::NotUsed);
    const TFakeBus bus(folder_ / "bus", TServe::Never);
    ::setenv("AT_SPI_BUS_ADDRESS", bus.Address().c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    for (const char* platform : {"offscreen", "minimal", ""}) {
        ::setenv("QT_QPA_PLATFORM", platform, 1);
        const auto start = Clock::now();
        EXPECT_EQ(Start(), "") << platform;
        EXPECT_LT(Clock::now() - start, 500ms) << platform;
        EXPECT_EQ(Variable("AT_SPI_BUS_ADDRESS"), bus.Address()) << platform;
    }
}

// A session bus that takes no connection is not the accessibility bus: the probe neither waits
// past its bound there nor names the accessibility bus for it.
TEST_F(AccessibilityBusStartTest, ASilentSessionBusIsNoSilentAccessibilityBus) {
    const TFakeBus bus(folder_ / "bus", TServe::Never);
    ::setenv("QT_QPA_PLATFORM", "wayland", 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    const auto start = Clock::now();
    EXPECT_EQ(Start(), "");
    EXPECT_LT(Clock::now() - start, 1s + 1s);
    EXPECT_EQ(Variable("AT_SPI_BUS_ADDRESS"), "(nicht gesetzt)");
}

struct TAddressCase {
    std::string name;
    std::string Address;
    std::optional<std::vector<TDBusSocket>> Sockets;
};

void PrintTo(const TAddressCase& Case, std::ostream* Out) {
    *Out << Case.name;
}

class DBusAddressTest : public ::testing::TestWithParam<TAddressCase> {};

TEST_P(DBusAddressTest, NamesTheSocketsAClientConnectsTo) {
    EXPECT_EQ(UnixSocketsOf(GetParam().Address), GetParam().Sockets);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, DBusAddressTest,
    ::testing::Values(TAddressCase{"a path with its guid", "unix:path=/run/user/1000/at-spi/bus_0,guid=0123",
                                   std::vector<TDBusSocket>{{"/run/user/1000/at-spi/bus_0", false}}},
                      TAddressCase{"an abstract name", "unix:abstract=/tmp/dbus-XyZ",
                                   std::vector<TDBusSocket>{{"/tmp/dbus-XyZ", true}}},
                      TAddressCase{"escaped bytes", "unix:path=/tmp/a%20b%2cc",
                                   std::vector<TDBusSocket>{{"/tmp/a b,c", false}}},
                      TAddressCase{"two addresses in order", "unix:path=/a;unix:abstract=b",
                                   std::vector<TDBusSocket>{{"/a", false}, {"b", true}}},
                      TAddressCase{"a broken escape", "unix:path=/tmp/a%2", std::nullopt},
                      TAddressCase{"another transport beside", "unix:path=/a;tcp:host=localhost,port=1",
                                   std::nullopt},
                      TAddressCase{"a listening address", "unix:tmpdir=/tmp", std::nullopt},
                      TAddressCase{"disabled", "disabled:", std::nullopt},
                      TAddressCase{"nothing", "", std::nullopt}),
    RowName<TAddressCase>);

// The messages of the session bus, written as a bus writes them: the header's fields each aligned
// to eight bytes, the body after the header's padding.
std::string Answer(char Order, std::uint8_t Type, std::uint32_t ReplySerial, const std::string& Signature,
                   const std::string& Body) {
    const auto word = [Order](std::uint32_t Value) {
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i) {
            bytes[static_cast<std::size_t>(Order == 'l' ? i : 3 - i)] =
                static_cast<char>((Value >> (8 * i)) & 0xff);
        }
        return bytes;
    };
    std::string fields = std::string("\x05\x01u\0", 4) + word(ReplySerial); // reply serial
    fields += std::string("\x08\x01g\0", 4) + static_cast<char>(Signature.size()) + Signature + '\0';
    std::string message = std::string{Order, static_cast<char>(Type), '\0', '\1'} +
                          word(static_cast<std::uint32_t>(Body.size())) + word(7) +
                          word(static_cast<std::uint32_t>(fields.size())) + fields;
    message.resize((message.size() + 7) / 8 * 8, '\0');
    return message + Body;
}

TEST(DBusMessageTest, ReadsTheAnswersTheProbeAsksFor) {
    for (const char order : {'l', 'B'}) {
        const auto word = [order](std::uint32_t Value) {
            std::string bytes(4, '\0');
            for (int i = 0; i < 4; ++i) {
                bytes[static_cast<std::size_t>(order == 'l' ? i : 3 - i)] =
                    static_cast<char>((Value >> (8 * i)) & 0xff);
            }
            return bytes;
        };
        const std::string address = "unix:path=/run/user/0/at-spi/bus_0";
        const std::string text =
            Answer(order, 2, 4, "s", word(static_cast<std::uint32_t>(address.size())) + address + '\0');
        ASSERT_EQ(DBusMessageLength(text), text.size()) << order;
        const std::optional<TDBusAnswer> returned = ReadDBusAnswer(text);
        ASSERT_TRUE(returned) << order;
        EXPECT_EQ(returned->Kind, TDBusAnswer::TKind::Return);
        EXPECT_EQ(returned->ReplySerial, 4u);
        EXPECT_EQ(returned->Text, address);

        const std::string truth = Answer(order, 2, 2, "v",
                                         std::string("\x01"
                                                     "b\0\0",
                                                     4) +
                                             word(1));
        const std::optional<TDBusAnswer> enabled = ReadDBusAnswer(truth);
        ASSERT_TRUE(enabled) << order;
        EXPECT_EQ(enabled->ReplySerial, 2u);
        EXPECT_EQ(enabled->Truth, true);

        const std::string error = Answer(order, 3, 3, "s", word(4) + "nein" + '\0');
        const std::optional<TDBusAnswer> refused = ReadDBusAnswer(error);
        ASSERT_TRUE(refused) << order;
        EXPECT_EQ(refused->Kind, TDBusAnswer::TKind::Error);
    }
}

TEST(DBusMessageTest, RejectsWhatIsNoMessageOrTooLong) {
    EXPECT_EQ(DBusMessageLength("GET / HTTP/1.1\r\n"), std::nullopt);
    EXPECT_EQ(DBusMessageLength(std::string("l\2\0\1\xff\xff\xff\x7f\1\0\0\0\0\0\0\0", 16)), std::nullopt);
    const std::string text = Answer('l', 2, 4, "s", std::string("\3\0\0\0abc\0", 8));
    EXPECT_FALSE(ReadDBusAnswer(text.substr(0, text.size() - 1)));
}

// A call as the probe writes it, read back by the same rules: its length, and the fields a bus
// routes it by.
TEST(DBusMessageTest, WritesACallWhoseLengthItsStartGives) {
    const std::string call = Marshalled({"org.a11y.Bus",
                                         "/org/a11y/bus",
                                         "org.freedesktop.DBus.Properties",
                                         "Get",
                                         {"org.a11y.Status", "IsEnabled"},
                                         false},
                                        2);
    EXPECT_EQ(DBusMessageLength(call), call.size());
    EXPECT_EQ(call[1], '\1'); // a method call
    EXPECT_EQ(call[2], '\2'); // which must not start a service
    EXPECT_NE(call.find(std::string("\6\1s\0\x0c\0\0\0org.a11y.Bus\0", 21)), std::string::npos);
    // Read by the reader of answers: the body's signature and its first string.
    const std::optional<TDBusAnswer> read = ReadDBusAnswer(call);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Signature, "ss");
    EXPECT_EQ(read->Text, "org.a11y.Status");
    EXPECT_TRUE(call.ends_with(std::string("\x09\0\0\0IsEnabled\0", 14)));
}

} // namespace
