/*
 * Exercises the UDP calls of rt::CommunicateExtension by name, over loopback. An Endpoint wraps
 * one extension context and records each announced datagram with its sender, keeping other status
 * events apart. The fixture gives two listening endpoints, host and guest, on one runtime. Calls
 * return their success at once, while datagrams and failure reports come as status events in later
 * frames, so the tests pump before checking them. The last test goes on using a context whose
 * runtime has ended.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "Pump.h"
#include "rt/ByteArray.h"
#include "rt/CommunicateExtension.h"
#include "rt/IoService.h"
#include "rt/Runtime.h"
#include "rt/StatusEvent.h"

using nettest::pumpFor;
using nettest::pumpUntil;

namespace {

std::shared_ptr<rt::ByteArray> bytes(std::vector<uint8_t> b) { return std::make_shared<rt::ByteArray>(std::move(b)); }

// Byte i is i + 1 modulo 256, so counting(3) is 1, 2, 3. A shorter result is a prefix of a longer
// one, which lets a cut datagram be compared with counting(50).
std::vector<uint8_t> counting(size_t n) {
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i + 1);
    return b;
}

// One communication context with everything it announced. Each datagram's bytes are
// fetched inside the announcement's handler, as the game does.
struct Endpoint {
    Endpoint() : context(rt::ExtensionContext::create(rt::CommunicateExtension::ID)) {
        context->addEventListener(rt::StatusEvent::STATUS, [this](rt::Event& e) {
            auto* s = e.as<rt::StatusEvent>();
            if (s->code == rt::CommunicateExtension::UDP_RECEIVE_MESSAGE) {
                // Pushed together with the bytes, so levels[i] is the sender of datagrams[i].
                levels.push_back(s->level);
                datagrams.push_back(context->call("getUdpCacheData").as<rt::ByteArray>()->bytes());
            } else {
                others.push_back(s->code + " " + s->level);
            }
        });
    }
    // Listens on a free port of this machine, trying a few. Each test process starts in a
    // block of ports of its own, as CTest runs the tests side by side.
    int listen() {
        // Shared by all endpoints of the process. A pid of 1234 starts at 20000 + 1234 * 10 =
        // 32340, and the next pid ten ports higher.
        static int next = 20000 + static_cast<int>(::getpid() % 4000) * 10;
        for (int tries = 0; tries < 50; ++tries, ++next)
            if (context->call("udpListen", {next}).toBool()) return port = next++;
        ADD_FAILURE() << "no free UDP port";
        return 0;
    }
    rt::Value send(const std::vector<uint8_t>& b, int to) {
        return context->call("udpSend", {"127.0.0.1", to, bytes(b)});
    }
    rt::ExtensionContextPtr context;
    int port = 0;
    std::vector<std::string> levels;
    std::vector<std::vector<uint8_t>> datagrams;
    std::vector<std::string> others;
};

class UdpTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.listen();
        guest.listen();
    }
    // Must stay ahead of the endpoints, whose constructors create contexts: this way the runtime
    // exists before them and is destroyed after them.
    rt::Runtime runtime;
    Endpoint host;
    Endpoint guest;
};

TEST_F(UdpTest, EachDatagramIsAnnouncedWithItsSenderAndItsOwnBytes) {
    const std::vector<std::vector<uint8_t>> sent{{20, 1, 2, 3}, {21}, counting(40)};
    for (auto& d : sent) EXPECT_TRUE(guest.send(d, host.port).toBool());
    ASSERT_TRUE(pumpUntil(runtime, [&] { return host.datagrams.size() == sent.size(); }));
    EXPECT_EQ(host.datagrams, sent);
    // The level reads "address,port", and the port is the one the guest listens on, so a reply can
    // be sent straight back to it.
    for (auto& level : host.levels) EXPECT_EQ(level, "127.0.0.1," + std::to_string(guest.port));
    // Outside an announcement there is nothing to fetch.
    EXPECT_EQ(host.context->call("getUdpCacheData").as<rt::ByteArray>()->length(), 0u);

    // And back, to the port the datagram came from.
    EXPECT_TRUE(host.send({9, 9}, guest.port).toBool());
    ASSERT_TRUE(pumpUntil(runtime, [&] { return guest.datagrams.size() == 1; }));
    EXPECT_EQ(guest.levels[0], "127.0.0.1," + std::to_string(host.port));
}

TEST_F(UdpTest, DatagramsLongerThanTheReceiveBufferAreCut) {
    ASSERT_TRUE(host.context->call("setUdpReceiveBufferLength", {50}).toBool());
    ASSERT_TRUE(host.context->call("setUdpReceiveTimeout", {10}).toBool());
    // Lengths on both sides of the limit of 50: 49 and 50 arrive whole, 51 and 200 as their first
    // 50 bytes. Four announcements for four sends show that the cut-off rest is not announced
    // separately.
    const size_t lengths[] = {49, 50, 51, 200};
    for (size_t n : lengths) guest.send(counting(n), host.port);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return host.datagrams.size() == std::size(lengths); }));
    for (size_t i = 0; i < std::size(lengths); ++i) {
        SCOPED_TRACE(lengths[i]);
        EXPECT_EQ(host.datagrams[i], counting(std::min<size_t>(lengths[i], 50)));
    }
}

TEST_F(UdpTest, UnlistenStopsReceivingUntilListeningAgain) {
    ASSERT_TRUE(host.context->call("udpUnListen").toBool());
    guest.send({1}, host.port);
    pumpFor(runtime);
    EXPECT_TRUE(host.datagrams.empty());

    ASSERT_TRUE(host.context->call("udpListen", {host.port}).toBool());
    guest.send({2}, host.port);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return host.datagrams.size() == 1; }));
    // The first datagram is {2}: {1}, sent while nobody listened, is not delivered late.
    EXPECT_EQ(host.datagrams[0], std::vector<uint8_t>{2});

    // A listener that stops listening from inside an announcement gets no more of them.
    host.context->addEventListener(rt::StatusEvent::STATUS, [&](rt::Event&) { host.context->call("udpUnListen"); });
    // Both are sent before a frame runs. Announcing {3} brings the count to 2 and stops the
    // listening, so {4} must stay unannounced through the extra frames.
    guest.send({3}, host.port);
    guest.send({4}, host.port);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return host.datagrams.size() == 2; }));
    pumpFor(runtime);
    EXPECT_EQ(host.datagrams.size(), 2u);

    ASSERT_TRUE(guest.context->call("udpDispose").toBool());
    host.context->call("udpListen", {host.port});
    host.send({5}, guest.port);
    pumpFor(runtime);
    EXPECT_TRUE(guest.datagrams.empty());
}

TEST_F(UdpTest, BroadcastGoesToTheConfiguredAddress) {
    auto& io = runtime.service<rt::IoService>();
    EXPECT_EQ(io.broadcastAddress(), "255.255.255.255");
    // Pointing broadcasts at loopback keeps them on this machine and lets the host receive them.
    io.setBroadcastAddress("127.0.0.1");
    // Also from a context that does not listen.
    Endpoint quiet;
    EXPECT_TRUE(quiet.context->call("udpSendBoardcast", {host.port, bytes({20, 7})}).toBool());
    EXPECT_TRUE(guest.context->call("udpSendBoardcast", {host.port, bytes({21, 8})}).toBool());
    ASSERT_TRUE(pumpUntil(runtime, [&] { return host.datagrams.size() == 2; }));
    EXPECT_EQ(host.datagrams[0], (std::vector<uint8_t>{20, 7}));
    // Only the second sender can be checked, as quiet has no listening port to compare with.
    EXPECT_EQ(host.levels[1], "127.0.0.1," + std::to_string(guest.port));
}

TEST_F(UdpTest, NativeFailuresAreReportedOnALaterFrame) {
    Endpoint other;
    EXPECT_FALSE(other.context->call("udpListen", {host.port}).toBool());
    EXPECT_FALSE(other.context->call("udpSend", {"not an address", host.port, bytes({1})}).toBool());
    // An empty value in place of the bytes counts as a failed send: it returns false and is
    // reported later, like the two failures above.
    EXPECT_FALSE(other.context->call("udpSend", {"127.0.0.1", host.port, rt::Value()}).toBool());
    EXPECT_TRUE(other.others.empty());
    ASSERT_TRUE(pumpUntil(runtime, [&] { return other.others.size() == 3; }));
    for (auto& line : other.others) EXPECT_EQ(line.rfind("JAVA_ERROR ", 0), 0u) << line;
    // Missing arguments are a script error thrown by the call itself, not a status event.
    EXPECT_THROW(other.context->call("udpSend", {"127.0.0.1"}), rt::ScriptError);
}

TEST(UdpLifetime, ContextsThatOutliveTheirRuntimeAreClosedSafely) {
    rt::ExtensionContextPtr context;
    {
        rt::Runtime runtime;
        context = rt::ExtensionContext::create(rt::CommunicateExtension::ID);
        Endpoint probe;
        probe.listen();
        context->call("udpListen", {probe.port + 1});
        context->call("udpSend", {"127.0.0.1", probe.port, bytes({1})});
    }
    // Without a runtime the context still accepts calls but they return false; only after
    // dispose() does a call throw.
    EXPECT_FALSE(context->call("udpListen", {0}).toBool());
    EXPECT_FALSE(context->call("udpSend", {"127.0.0.1", 9, bytes({1})}).toBool());
    context->dispose();
    EXPECT_THROW(context->call("udpUnListen"), rt::ScriptError);
}

}  // namespace
