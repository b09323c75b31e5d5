/*
 * Runs rt::Socket and rt::ServerSocket against each other over loopback, stepping an rt::Runtime
 * until the expected events or bytes have arrived. A Recorder hooked on a socket collects what it
 * reports, and the fixture wraps accepted sockets in Recorders as well, so a test can compare both
 * ends of a connection. Socket events come out of runtime.step(), so checks for arrival follow a
 * pump, while checks placed before one show that nothing was delivered early. The last two tests
 * build their own runtime, one to face a raw listener that does not accept, the other to end the
 * runtime before its sockets.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Pump.h"
#include "rt/IOErrorEvent.h"
#include "rt/Runtime.h"
#include "rt/ServerSocket.h"
#include "rt/ServerSocketConnectEvent.h"
#include "rt/Socket.h"

using nettest::pumpFor;
using nettest::pumpUntil;

namespace {

std::vector<uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

// What one socket reported, in order.
struct Recorder {
    // The listeners capture this and are not removed, so a Recorder must stay at one address while
    // its socket can still dispatch. The tests keep it as a local or behind a unique_ptr, where
    // growth of the accepted vector moves only the pointer.
    explicit Recorder(const rt::SocketPtr& s) : socket(s) {
        for (const char* type : {rt::Event::CONNECT, rt::Event::CLOSE, rt::Event::IO_ERROR})
            s->addEventListener(type, [this](rt::Event& e) {
                events.push_back(e.type());
                // The cast gives null for connect and close, so errorText is set only by a
                // failure.
                if (auto* io = e.as<rt::IOErrorEvent>()) errorText = io->text;
            });
        s->addEventListener(rt::Socket::SOCKET_DATA, [this](rt::Event&) {
            ++chunks;
            auto b = socket->readBytes();
            received.insert(received.end(), b.begin(), b.end());
        });
    }
    rt::SocketPtr socket;
    std::vector<std::string> events;
    std::vector<uint8_t> received;
    std::string errorText;
    int chunks = 0;
};

class TcpTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_shared<rt::ServerSocket>();
        server->addEventListener(rt::Event::CONNECT, [this](rt::Event& e) {
            // Wrapping the socket inside the event attaches the listeners before control returns
            // to the runtime, so the first data cannot be announced unheard.
            accepted.push_back(std::make_unique<Recorder>(e.as<rt::ServerSocketConnectEvent>()->socket));
        });
        // Port 0 lets the system pick a free port, which localPort() then reports; test processes
        // running side by side do not collide.
        ASSERT_TRUE(server->bind(0, "127.0.0.1"));
        ASSERT_TRUE(server->listen());
        ASSERT_GT(server->localPort(), 0);
    }

    // A client connected to the server, and the server's side of it.
    std::unique_ptr<Recorder> connectClient() {
        auto client = std::make_unique<Recorder>(std::make_shared<rt::Socket>());
        // Tests may connect several clients, so the wait needs one more accepted socket than
        // before, not just a non-empty list. Both ends are awaited because they may learn of the
        // connection in different frames. The check is an EXPECT since ASSERT cannot be used in a
        // function that returns a value.
        size_t before = accepted.size();
        client->socket->connect("127.0.0.1", server->localPort());
        EXPECT_TRUE(pumpUntil(runtime, [&] { return client->socket->connected() && accepted.size() > before; }));
        return client;
    }

    // Declared first and so destroyed last, after the accepted sockets and the server. TcpLifetime
    // covers the opposite order.
    rt::Runtime runtime;
    std::shared_ptr<rt::ServerSocket> server;
    std::vector<std::unique_ptr<Recorder>> accepted;
};

TEST_F(TcpTest, ConnectsAndCarriesDataBothWaysOnLaterFrames) {
    auto client = connectClient();
    ASSERT_EQ(accepted.size(), 1u);
    auto& peer = *accepted[0];
    EXPECT_EQ(client->events, std::vector<std::string>{"connect"});
    EXPECT_TRUE(peer.socket->connected());
    EXPECT_EQ(client->socket->remoteAddress(), "127.0.0.1");
    EXPECT_EQ(client->socket->remotePort(), server->localPort());
    EXPECT_EQ(peer.socket->remoteAddress(), "127.0.0.1");
    // The two ends mirror each other: the port the server side sees as remote is the client's
    // local one.
    EXPECT_EQ(peer.socket->remotePort(), client->socket->localPort());

    auto hello = bytesOf("hello");
    client->socket->writeBytes(hello);
    client->socket->flush();
    // Nothing is delivered outside a frame's Input phase.
    EXPECT_TRUE(peer.received.empty());
    ASSERT_TRUE(pumpUntil(runtime, [&] { return peer.received.size() == hello.size(); }));
    EXPECT_EQ(peer.received, hello);

    auto world = bytesOf("world!");
    peer.socket->writeBytes(world);
    peer.socket->flush();
    ASSERT_TRUE(pumpUntil(runtime, [&] { return client->received.size() == world.size(); }));
    EXPECT_EQ(client->received, world);
}

TEST_F(TcpTest, WritesSplitOverFramesAndReadsArriveWholeAndInOrder) {
    auto client = connectClient();
    auto& peer = *accepted[0];
    // A framed packet flushed in three pieces, one cut inside its 2-byte length field.
    std::vector<uint8_t> packet{0x00, 0x05, 'S', 'Y', 'N', 'C', '!'};
    // The pairs are start and end offsets, giving pieces of 1, 3 and 3 bytes: 00, then 05 S Y,
    // then N C !.
    for (auto [from, to] : {std::pair{0, 1}, {1, 4}, {4, 7}}) {
        client->socket->writeBytes(std::span(packet).subspan(from, to - from));
        client->socket->flush();
        pumpFor(runtime, 3);
    }
    ASSERT_TRUE(pumpUntil(runtime, [&] { return peer.received.size() == packet.size(); }));
    EXPECT_EQ(peer.received, packet);
    // TCP keeps no message boundaries, so neighbouring pieces may merge; the frames pumped between
    // flushes make at least two reads the expectation, not exactly three.
    EXPECT_GE(peer.chunks, 2);

    // Far more than one read takes, flushed while earlier flushes are still on their way.
    std::vector<uint8_t> big(300000);
    // The i / 251 term keeps the pattern from repeating every 256 bytes: byte 0 is 0, but byte 256
    // is 1792 + 1, which is 1 after the cast. A lost or doubled block therefore shows in the
    // comparison.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7 + i / 251);
    peer.received.clear();
    peer.chunks = 0;
    // Five writes of 60000 bytes with no frame between them, so the runtime gets no step in which
    // to drain one before the next.
    for (size_t at = 0; at < big.size(); at += 60000) {
        client->socket->writeBytes(std::span(big).subspan(at, std::min<size_t>(60000, big.size() - at)));
        client->socket->flush();
    }
    // Waiting for at least the full size lets surplus bytes end the wait and fail in the
    // comparison below.
    ASSERT_TRUE(pumpUntil(runtime, [&] { return peer.received.size() >= big.size(); }, 2000));
    EXPECT_EQ(peer.received, big);
    EXPECT_GT(peer.chunks, 1);
}

TEST_F(TcpTest, ClosingTellsOnlyThePeerAndFlushedBytesStillArrive) {
    struct Case {
        const char* closer;
        bool closeAll;
    };
    // The closeAll case must stay last: it also stops the listener, so no later case could
    // connect.
    for (auto c : {Case{"client", false}, Case{"server side", false}, Case{"server side", true}}) {
        SCOPED_TRACE(std::string(c.closer) + (c.closeAll ? " by closeAll" : ""));
        auto client = connectClient();
        auto& peer = *accepted.back();
        bool clientCloses = std::string(c.closer) == "client";
        Recorder& closer = clientCloses ? *client : peer;
        Recorder& other = clientCloses ? peer : *client;

        // More than the system buffers hold, so some of it is still queued here at the close.
        std::vector<uint8_t> last(8 << 20);
        for (size_t i = 0; i < last.size(); ++i) last[i] = static_cast<uint8_t>(i % 253);
        closer.socket->writeBytes(last);
        closer.socket->flush();
        if (c.closeAll)
            server->closeAll();
        else
            closer.socket->close();
        // The closing side counts as disconnected at once, even though its queued bytes still have
        // to go out.
        EXPECT_FALSE(closer.socket->connected());

        // No frame runs between seeing the close and comparing the bytes, so this also requires
        // the close event to come after the last of the data.
        ASSERT_TRUE(pumpUntil(runtime, [&] { return !other.events.empty() && other.events.back() == "close"; }));
        // Compared inside EXPECT_TRUE so that a failure prints two sizes and not 8 MiB of bytes.
        EXPECT_TRUE(other.received == last) << other.received.size() << " of " << last.size() << " bytes";
        EXPECT_FALSE(other.socket->connected());
        // The side that closed hears nothing of its own close.
        EXPECT_EQ(std::count(closer.events.begin(), closer.events.end(), "close"), 0);
        // The address of the connection that ended stays known.
        EXPECT_EQ(other.socket->remoteAddress(), "127.0.0.1");
        if (c.closeAll) {
            EXPECT_FALSE(server->listening());
            break;
        }
    }
}

TEST_F(TcpTest, AListenerThatClosesTheSocketStopsItsEvents) {
    auto client = connectClient();
    auto& peer = *accepted[0];
    int chunks = 0;
    peer.socket->addEventListener(rt::Socket::SOCKET_DATA, [&](rt::Event&) {
        ++chunks;
        peer.socket->close();
    });
    client->socket->writeBytes(bytesOf("one"));
    client->socket->flush();
    ASSERT_TRUE(pumpUntil(runtime, [&] { return chunks == 1; }));
    client->socket->writeBytes(bytesOf("two"));
    client->socket->flush();
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !client->events.empty() && client->events.back() == "close"; }));
    EXPECT_EQ(chunks, 1);
    // Empty for two reasons: an accepted socket is announced by the server and reports no connect
    // of its own, and its own close() raises no close event.
    EXPECT_EQ(peer.events, std::vector<std::string>{});
}

TEST_F(TcpTest, WritingWhileNotConnectedDoesNothing) {
    auto client = std::make_unique<Recorder>(std::make_shared<rt::Socket>());
    client->socket->writeBytes(bytesOf("early"));
    client->socket->flush();
    client->socket->connect("127.0.0.1", server->localPort());
    // Still connecting: these go nowhere either.
    client->socket->writeBytes(bytesOf("soon"));
    client->socket->flush();
    ASSERT_TRUE(pumpUntil(runtime, [&] { return client->socket->connected() && !accepted.empty(); }));
    client->socket->writeBytes(bytesOf("now"));
    client->socket->flush();
    // Three bytes are enough to stop, and the frames after this give any stray "early" or "soon"
    // time to turn up before the exact comparison.
    ASSERT_TRUE(pumpUntil(runtime, [&] { return accepted[0]->received.size() >= 3; }));
    pumpFor(runtime, 5);
    EXPECT_EQ(accepted[0]->received, bytesOf("now"));
    EXPECT_TRUE(client->events == std::vector<std::string>{"connect"});
}

TEST_F(TcpTest, FailuresAreEventsNotCrashes) {
    // Binding a port that another socket listens on.
    auto second = std::make_shared<rt::ServerSocket>();
    std::string bindError;
    second->addEventListener(rt::Event::IO_ERROR, [&](rt::Event& e) { bindError = e.as<rt::IOErrorEvent>()->text; });
    // A failed bind reports within the call: bindError is checked below without a frame having
    // run.
    EXPECT_FALSE(second->bind(server->localPort(), "127.0.0.1"));
    EXPECT_FALSE(second->bound());
    EXPECT_NE(bindError.find(std::to_string(server->localPort())), std::string::npos) << bindError;
    EXPECT_FALSE(second->listen());
    EXPECT_FALSE(second->bind(0, "no.such.address"));

    // Connecting to a port nobody listens on, and to something that is not an address.
    int freedPort = server->localPort();
    server->close();
    for (const char* host : {"127.0.0.1", "not an address"}) {
        SCOPED_TRACE(host);
        Recorder client(std::make_shared<rt::Socket>());
        client.socket->connect(host, freedPort);
        // Unlike bind, connect reports nothing before a frame runs, not even for a host that is no
        // address, so callers can rely on the error arriving later.
        EXPECT_TRUE(client.events.empty());
        ASSERT_TRUE(pumpUntil(runtime, [&] { return !client.events.empty(); }));
        EXPECT_EQ(client.events, std::vector<std::string>{"ioError"});
        EXPECT_FALSE(client.errorText.empty());
        EXPECT_FALSE(client.socket->connected());
    }
}

TEST(TcpTimeout, AConnectionThatNeverCompletesFailsAfterTheTimeout) {
    rt::Runtime runtime;
    // A listener that never accepts and has room for one waiting connection: the
    // handshake of the next one is never answered.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    // The zeroed address leaves the port at 0, so the system chooses one; getsockname below writes
    // it back into the same structure.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&at), size), 0);
    ASSERT_EQ(::listen(fd, 0), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size), 0);
    int port = ntohs(at.sin_port);

    // The kernel completes this handshake without any accept call, which uses up the one waiting
    // place.
    Recorder first(std::make_shared<rt::Socket>());
    first.socket->connect("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return first.socket->connected(); }));

    Recorder waiting(std::make_shared<rt::Socket>());
    waiting.socket->setTimeout(150);
    // Taken before connect, so the measured time cannot come out shorter than a timeout that was
    // kept in full.
    auto start = std::chrono::steady_clock::now();
    waiting.socket->connect("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !waiting.events.empty(); }, 2000));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    EXPECT_EQ(waiting.events, std::vector<std::string>{"ioError"});
    EXPECT_EQ(waiting.errorText, "connection timed out");
    ::close(fd);
}

TEST(TcpLifetime, SocketsThatOutliveTheirRuntimeAreClosedSafely) {
    std::shared_ptr<rt::Socket> client;
    std::shared_ptr<rt::Socket> peer;
    std::shared_ptr<rt::ServerSocket> server;
    {
        rt::Runtime runtime;
        server = std::make_shared<rt::ServerSocket>();
        server->addEventListener(rt::Event::CONNECT,
                                 [&](rt::Event& e) { peer = e.as<rt::ServerSocketConnectEvent>()->socket; });
        ASSERT_TRUE(server->bind(0, "127.0.0.1") && server->listen());
        client = std::make_shared<rt::Socket>();
        client->connect("127.0.0.1", server->localPort());
        ASSERT_TRUE(pumpUntil(runtime, [&] { return client->connected() && peer; }));
        client->writeBytes(bytesOf("pending"));
        // No frame follows this flush, so the runtime ends right after bytes were handed over.
        client->flush();
    }
    EXPECT_FALSE(client->connected());
    client->writeBytes(bytesOf("ignored"));
    client->flush();
    // With the runtime gone, writing, flushing and connecting must all return quietly and leave
    // the socket unconnected.
    client->connect("127.0.0.1", 1);
    EXPECT_FALSE(client->connected());
    client.reset();
    peer.reset();
    server.reset();
}

}  // namespace
