// The match connection against a hostile or broken peer, over loopback: floods are spread
// over frames, failed and idle connections leave the host's list, and a server that ran
// out of descriptors accepts again once they are free.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <asio/io_context.hpp>

#include "Support.h"
#include "mob/sockets/PacketBudget.h"
#include "mob/sockets/PacketPump.h"
#include "mob/sockets/PacketUtils.h"
#include "mob/sockets/SocketClient.h"
#include "mob/sockets/SocketEvent.h"
#include "mob/sockets/SocketServer.h"
#include "rt/IOErrorEvent.h"
#include "rt/IoService.h"
#include "rt/Runtime.h"
#include "rt/ServerSocket.h"
#include "rt/ServerSocketConnectEvent.h"
#include "rt/Socket.h"

namespace {

using lantest::pumpFor;
using lantest::pumpUntil;
using qarn::PacketBudget;
using qarn::PacketPump;
using qarn::PacketUtils;
using qarn::SocketClient;
using qarn::SocketEvent;
using qarn::SocketServer;

// Packets whose bodies are the integers 0 .. count-1 (AMF3 integers below 128).
std::vector<uint8_t> smallPackets(int count) {
    std::vector<uint8_t> b;
    for (int i = 0; i < count; ++i) b.insert(b.end(), {0x00, 0x02, 0x04, static_cast<uint8_t>(i % 128)});
    return b;
}

class Hostile : public ::testing::Test {
protected:
    void SetUp() override {
        server->bind(0, "127.0.0.1");
        ASSERT_TRUE(server->connected());
        server->addEventListener(SocketEvent::CLIENT_CONNECT, onConnect);
        server->addEventListener(SocketEvent::CLIENT_DIS_CONNECT, onGone);
        server->addEventListener(SocketEvent::RECEIVE_DATA, onData);
    }
    void TearDown() override {
        server->removeEventListener(SocketEvent::CLIENT_CONNECT, onConnect);
        server->removeEventListener(SocketEvent::CLIENT_DIS_CONNECT, onGone);
        server->removeEventListener(SocketEvent::RECEIVE_DATA, onData);
        server->close();
    }
    rt::SocketPtr rawGuest() {
        auto s = std::make_shared<rt::Socket>();
        size_t before = accepted.size();
        s->connect("127.0.0.1", server->port());
        EXPECT_TRUE(pumpUntil(runtime, [&] { return s->connected() && accepted.size() > before; }));
        return s;
    }
    static void write(const rt::SocketPtr& s, const std::vector<uint8_t>& b) {
        s->writeBytes(b);
        s->flush();
    }

    rt::Runtime runtime;
    SocketServer* server = SocketServer::I();
    std::vector<rt::SocketPtr> accepted;
    std::vector<rt::SocketPtr> gone;
    std::vector<std::pair<rt::SocketPtr, rt::Value>> packets;
    rt::Listener onConnect = [this](rt::Event& e) { accepted.push_back(e.as<SocketEvent>()->clientSocket); };
    rt::Listener onGone = [this](rt::Event& e) { gone.push_back(e.as<SocketEvent>()->clientSocket); };
    rt::Listener onData = [this](rt::Event& e) {
        auto* s = e.as<SocketEvent>();
        packets.emplace_back(s->clientSocket, s->getDataObject());
    };
};

TEST_F(Hostile, AFloodOfSmallPacketsIsSpreadOverFramesInOrder) {
    auto flooder = rawGuest();
    constexpr int kCount = 3000;
    write(flooder, smallPackets(kCount));
    size_t most = 0;
    for (int frame = 0; frame < 2000 && packets.size() < kCount; ++frame) {
        size_t before = packets.size();
        runtime.step();
        most = std::max(most, packets.size() - before);
        if (packets.size() == before) usleep(1000);
    }
    ASSERT_EQ(packets.size(), static_cast<size_t>(kCount));
    EXPECT_LE(most, PacketPump::MAX_PACKETS_PER_FRAME);
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(packets[i].second.toNumber(), i % 128) << i;
    EXPECT_TRUE(gone.empty());
}

TEST_F(Hostile, FloodsOfTheLongestPacketsStayWithinTheFrameBudgetAndTheGuestGoesAhead) {
    // Every place but one floods packets of the longest body, over and over.
    size_t frameBytes = 0;
    rt::Listener count = [&](rt::Event& e) {
        frameBytes += PacketUtils::HEAD_LENGTH + e.as<SocketEvent>()->data->length();
    };
    server->addEventListener(SocketEvent::RECEIVE_DATA, count);
    std::vector<uint8_t> longest{0x7F, 0xFF};
    longest.resize(PacketUtils::HEAD_LENGTH + PacketUtils::MAX_BODY_LENGTH, 0x01);
    const size_t flooders = SocketServer::MAX_CLIENTS - 1, each = 12;
    std::vector<rt::SocketPtr> flood;
    for (size_t i = 0; i < flooders; ++i) {
        flood.push_back(rawGuest());
        for (size_t n = 0; n < each; ++n) flood.back()->writeBytes(longest);
        flood.back()->flush();
    }
    auto guest = std::make_shared<SocketClient>();
    guest->addEventListener(SocketEvent::CLIENT_CONNECT, [&] { guest->send("JOIN"); });
    rt::SocketPtr guestOnServer;
    auto isText = [](const rt::Value& v, const char* text) { return v.isString() && v.toString() == text; };
    size_t most = 0;
    int frame = 0;
    auto step = [&] {
        frameBytes = 0;
        runtime.step();
        most = std::max(most, frameBytes);
        ++frame;
        usleep(1000);
    };
    auto from = [&](auto&& who) {
        return static_cast<size_t>(std::count_if(packets.begin(), packets.end(), [&](auto& p) { return who(p.first); }));
    };
    auto floodLeft = [&] { return flooders * each - from([&](auto& s) { return s != guestOnServer; }); };
    // Once the flood is under way the real guest comes; its join goes ahead of the flood.
    while (packets.empty() && frame < 600) step();
    guest->connect("127.0.0.1", server->port());
    while (!guestOnServer && frame < 600) {
        step();
        for (auto& [from, value] : packets)
            if (isText(value, "JOIN")) guestOnServer = from;
    }
    ASSERT_TRUE(guestOnServer) << "the join never came";
    EXPECT_GT(floodLeft(), 0u) << "the join came only after the whole flood";
    // Admitted, its packets come at once.
    server->admit(guestOnServer);
    for (const char* m : {"MOVE1", "MOVE2", "MOVE3"}) guest->send(m);
    const int sent = frame;
    auto fromGuest = [&] { return from([&](auto& s) { return s == guestOnServer; }); };
    while (fromGuest() < 4 && frame < sent + 600) step();
    EXPECT_EQ(fromGuest(), 4u);
    EXPECT_LE(frame - sent, static_cast<int>(SocketServer::MAX_CLIENTS)) << "the admitted guest's packets waited";
    while (floodLeft() > 0 && frame < 2000) step();
    EXPECT_EQ(floodLeft(), 0u);
    EXPECT_TRUE(gone.empty());
    // No frame took more than its budget and the one packet that may go past it.
    EXPECT_LE(most, PacketBudget::BYTES_PER_FRAME + longest.size());
    server->removeEventListener(SocketEvent::RECEIVE_DATA, count);
}

TEST_F(Hostile, ASocketReadsABoundedNumberOfBytesAFrameAndStopsWhileUnread) {
    auto listener = std::make_shared<rt::ServerSocket>();
    rt::SocketPtr reader;
    listener->addEventListener(rt::Event::CONNECT,
                               [&](rt::Event& e) { reader = e.as<rt::ServerSocketConnectEvent>()->socket; });
    ASSERT_TRUE(listener->bind(0, "127.0.0.1") && listener->listen());
    auto writer = std::make_shared<rt::Socket>();
    writer->connect("127.0.0.1", listener->localPort());
    ASSERT_TRUE(pumpUntil(runtime, [&] { return reader && writer->connected(); }));
    const std::vector<uint8_t> lots(400000, 0x01);
    write(writer, lots);

    // Nobody reads: the unread bytes stop growing near kMaxUnread.
    size_t mostGrowth = 0;
    for (int frame = 0; frame < 60; ++frame) {
        size_t before = reader->bytesAvailable();
        runtime.step();
        mostGrowth = std::max(mostGrowth, reader->bytesAvailable() - before);
        usleep(500);
    }
    EXPECT_LE(mostGrowth, rt::Socket::kMaxReadPerFrame);
    EXPECT_GE(reader->bytesAvailable(), rt::Socket::kMaxUnread);
    EXPECT_LE(reader->bytesAvailable(), rt::Socket::kMaxUnread + rt::Socket::kMaxReadPerFrame);

    // Read every frame: everything comes, a bounded amount a frame.
    size_t taken = 0;
    for (int frame = 0; frame < 2000 && taken < lots.size(); ++frame) {
        taken += reader->readBytes().size();
        runtime.step();
        EXPECT_LE(reader->bytesAvailable(), rt::Socket::kMaxReadPerFrame);
        if (reader->bytesAvailable() == 0) usleep(500);
    }
    EXPECT_EQ(taken + reader->readBytes().size(), lots.size());
}

TEST_F(Hostile, AConnectionThatFailsLeavesTheListAndIsReportedGone) {
    auto guest = rawGuest();
    auto onServer = accepted[0];
    // The system's report of a broken connection (a time-out on the wire, say).
    onServer->dispatchEvent(std::make_shared<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, "Connection timed out"));
    EXPECT_EQ(gone, std::vector<rt::SocketPtr>{onServer});
    EXPECT_TRUE(server->clients().empty());
    // A new guest gets the freed place.
    auto next = rawGuest();
    EXPECT_EQ(server->clients().size(), 1u);
}

TEST_F(Hostile, IdleAndDrippingConnectionsDoNotLockTheGuestOut) {
    std::vector<rt::SocketPtr> idle;
    for (size_t i = 0; i + 1 < SocketServer::MAX_CLIENTS; ++i) idle.push_back(rawGuest());
    // One announces a long packet and drips a byte now and then.
    auto dripper = rawGuest();
    write(dripper, {0x7F, 0xFF});
    ASSERT_EQ(server->clients().size(), SocketServer::MAX_CLIENTS);

    // The real guest: the dripper, whose packet is longer than any join, makes room; the
    // idle ones may still be guests about to join. The join arrives.
    auto guest = std::make_shared<SocketClient>();
    std::vector<rt::Value> answers;
    guest->addEventListener(SocketEvent::RECEIVE_DATA,
                            [&](rt::Event& e) { answers.push_back(e.as<SocketEvent>()->getDataObject()); });
    guest->addEventListener(SocketEvent::CLIENT_CONNECT, [&] { guest->send("JOIN"); });
    guest->connect("127.0.0.1", server->port());
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !packets.empty(); }));
    auto guestOnServer = packets[0].first;
    EXPECT_EQ(packets[0].second.toString(), "JOIN");
    EXPECT_EQ(gone, std::vector<rt::SocketPtr>{accepted[SocketServer::MAX_CLIENTS - 1]});
    server->admit(guestOnServer);
    server->send(guestOnServer, "JOIN_BACK");
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].toString(), "JOIN_BACK");

    // Past the handshake time the connections that never joined are closed; the guest stays.
    int frames = static_cast<int>(SocketServer::HANDSHAKE_TIMEOUT_MS / (1000.0 / 30)) + 30;
    for (int i = 0; i < frames; ++i) {
        if (i % 10 == 0 && dripper->connected()) write(dripper, {0x00});
        runtime.step();
    }
    EXPECT_EQ(server->clients(), std::vector<rt::SocketPtr>{guestOnServer});
    EXPECT_EQ(gone.size(), SocketServer::MAX_CLIENTS);
    EXPECT_TRUE(pumpUntil(runtime, [&] { return !dripper->connected(); }));
    EXPECT_TRUE(guest->isConnected());
}

TEST_F(Hostile, NewcomersPushOutTheConnectionsAlreadyHeardBeforeOneStillWaiting) {
    // The first place: a guest whose join has not come through yet.
    auto waiting = rawGuest();
    std::vector<rt::SocketPtr> heard;
    for (size_t i = 1; i < SocketServer::MAX_CLIENTS; ++i) {
        heard.push_back(rawGuest());
        write(heard.back(), smallPackets(1));
    }
    ASSERT_TRUE(pumpUntil(runtime, [&] { return packets.size() == SocketServer::MAX_CLIENTS - 1; }));
    auto newcomer = rawGuest();
    EXPECT_EQ(gone, std::vector<rt::SocketPtr>{accepted[1]}) << "the oldest connection heard makes room";
    auto clients = server->clients();
    EXPECT_NE(std::find(clients.begin(), clients.end(), accepted[0]), clients.end());
}

// A storm of newcomers that say nothing cannot push out a guest that came before them and
// has yet to send its join: the room closes the connections it has given up on (a packet
// delivered and not admitted, then one announced longer than a join, then silence past
// the first words' time) and keeps the newcomers that may still join beside the others,
// up to MAX_CONNECTIONS; beyond that one is refused at once.
TEST_F(Hostile, AStormOfNewcomersCannotPushOutAGuestBeforeItsJoin) {
    auto guest = rawGuest();
    auto junk = rawGuest();
    write(junk, smallPackets(1));
    auto lengthy = rawGuest();
    write(lengthy, {0x7F, 0xFF, 0x09});
    ASSERT_TRUE(pumpUntil(runtime, [&] { return packets.size() == 1; }));
    const auto guestOnServer = accepted[0];

    // Connections made as fast as the system completes them, a frame for every few dozen
    // (while the frames stand still the system's queue fills).
    std::vector<int> storm;
    auto connectRaw = [&](size_t count) {
        std::vector<int> fds;
        for (size_t i = 0; i < count; ++i) {
            if (i % 32 == 31) runtime.step();
            int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(static_cast<uint16_t>(server->port()));
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
            fds.push_back(fd);
            storm.push_back(fd);
        }
        return fds;
    };
    const size_t first = 3 * SocketServer::MAX_CLIENTS;
    connectRaw(first);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return accepted.size() == 3 + first; }));
    EXPECT_EQ(gone, (std::vector<rt::SocketPtr>{accepted[1], accepted[2]})) << "the junk, then the long packet";
    EXPECT_EQ(server->clients().size(), 1 + first);
    write(guest, {0x00, 0x05, 0x06, 0x09, 'J', 'O', 'I', 'N'});
    ASSERT_TRUE(pumpUntil(runtime, [&] { return packets.size() == 2; }));
    EXPECT_EQ(packets[1].first, guestOnServer);
    server->admit(guestOnServer);

    // Silent past the first words' time, the storm is given up on: the next newcomer makes
    // room down to fewer than MAX_CLIENTS, and the admitted guest stays.
    pumpFor(runtime, static_cast<int>(SocketServer::FIRST_WORDS_MS / (1000.0 / 30)) + 2);
    connectRaw(1);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return accepted.size() == 4 + first; }));
    EXPECT_EQ(gone.size(), 2 + first - (SocketServer::MAX_CLIENTS - 2));
    EXPECT_EQ(server->clients().size(), SocketServer::MAX_CLIENTS);
    EXPECT_EQ(server->clients().front(), guestOnServer);

    // Newcomers that may still join fill the room up to MAX_CONNECTIONS, beside the guest
    // and the last newcomer; later ones are closed at once, unreported.
    const size_t before = accepted.size();
    const auto last = connectRaw(SocketServer::MAX_CONNECTIONS + 4);
    pumpFor(runtime, 10);
    EXPECT_EQ(server->clients().size(), SocketServer::MAX_CONNECTIONS);
    EXPECT_EQ(server->clients().front(), guestOnServer);
    EXPECT_EQ(accepted.size() - before, SocketServer::MAX_CONNECTIONS - 2);
    size_t closed = 0;
    for (int fd : last) {
        char byte = 0;
        closed += ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
    }
    EXPECT_EQ(closed, last.size() - (SocketServer::MAX_CONNECTIONS - 2));
    for (int fd : storm) ::close(fd);
}

TEST_F(Hostile, AllPlacesAdmittedRefuseANewcomerAtOnce) {
    std::vector<rt::SocketPtr> guests;
    for (size_t i = 0; i < SocketServer::MAX_CLIENTS; ++i) {
        guests.push_back(rawGuest());
        server->admit(accepted.back());
    }
    auto late = std::make_shared<rt::Socket>();
    late->connect("127.0.0.1", server->port());
    pumpFor(runtime, 20);
    EXPECT_EQ(accepted.size(), SocketServer::MAX_CLIENTS);
    EXPECT_TRUE(gone.empty());
    EXPECT_FALSE(late->connected());
}

// Lowers the process's descriptor limit to what is open now, so that the next accept fails;
// puts everything back when it goes.
class DescriptorsUsedUp {
public:
    DescriptorsUsedUp() {
        getrlimit(RLIMIT_NOFILE, &saved_);
        int probe = ::dup(0);
        rlimit low = saved_;
        low.rlim_cur = static_cast<rlim_t>(probe + 4);
        ::close(probe);
        setrlimit(RLIMIT_NOFILE, &low);
        for (int i = 0; i < 64; ++i) {
            int fd = ::open("/dev/null", O_RDONLY);
            if (fd < 0) break;
            fillers_.push_back(fd);
        }
    }
    ~DescriptorsUsedUp() { release(); }
    void release() {
        for (int fd : fillers_) ::close(fd);
        fillers_.clear();
        setrlimit(RLIMIT_NOFILE, &saved_);
    }

private:
    rlimit saved_{};
    std::vector<int> fillers_;
};

TEST_F(Hostile, AcceptingGoesOnAfterTheProcessRanOutOfDescriptors) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' checks open descriptors of their own and fail while none are left.
    GTEST_SKIP() << "needs a build without sanitizers";
#endif
    int raw = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(raw, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(server->port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool closed = false;
    rt::Listener onClose = [&] { closed = true; };
    server->addEventListener(SocketEvent::CLOSE, onClose);
    // While the descriptors are used up only the event loop runs.
    auto& loop = runtime.service<rt::IoService>().context();
    {
        DescriptorsUsedUp full;
        // The system completes the connection; the server cannot take it yet.
        ASSERT_EQ(::connect(raw, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        for (int i = 0; i < 30; ++i) {
            loop.poll();
            usleep(10000);
        }
        full.release();
    }
    EXPECT_TRUE(accepted.empty());
    EXPECT_TRUE(pumpUntil(runtime, [&] { return accepted.size() == 1; }));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(server->connected());
    server->removeEventListener(SocketEvent::CLOSE, onClose);
    ::close(raw);
}

}  // namespace
