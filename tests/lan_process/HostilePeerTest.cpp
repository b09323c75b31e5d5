// A host process under a hostile peer on loopback: garbage, oversized and reference-bomb
// datagrams and packets, idle and dripping connections. The host keeps running its frames,
// its memory stays near a quiet host's, and its room still admits a real guest that then
// starts the match, and plays it to its end under a crowd of hostile connections.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "LanFight.h"
#include "support/CollidingNames.h"

using namespace lanprocess;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

void u29(Bytes& b, uint32_t v) {
    if (v < 0x80) {
        b.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
        b.insert(b.end(), {static_cast<uint8_t>(0x80 | (v >> 7)), static_cast<uint8_t>(v & 0x7F)});
    } else {
        b.insert(b.end(), {static_cast<uint8_t>(0x80 | (v >> 14)), static_cast<uint8_t>(0x80 | ((v >> 7) & 0x7F)),
                           static_cast<uint8_t>(v & 0x7F)});
    }
}

// Nested two-element arrays whose second element refers back to the first: a few hundred
// bytes that describe 2^depth leaves.
Bytes arrayBomb(int depth) {
    Bytes b;
    for (int d = 0; d < depth - 1; ++d) b.insert(b.end(), {0x09, 0x05, 0x01});
    b.insert(b.end(), {0x09, 0x05, 0x01, 0x04, 0x01, 0x04, 0x01});
    for (int d = depth - 2; d >= 0; --d) b.insert(b.end(), {0x09, static_cast<uint8_t>((d + 1) << 1)});
    return b;
}

// One long string and thousands of references to it, filling a packet.
Bytes stringBomb() {
    Bytes b{0x09};
    const uint32_t count = 15000;
    u29(b, count << 1 | 1);
    b.push_back(0x01);
    b.push_back(0x06);
    u29(b, 400 << 1 | 1);
    b.insert(b.end(), 400, 'x');
    for (uint32_t i = 1; i < count; ++i) b.insert(b.end(), {0x06, 0x00});
    return b;
}

void text(Bytes& b, const std::string& s) {
    u29(b, static_cast<uint32_t>(s.size()) << 1 | 1);
    b.insert(b.end(), s.begin(), s.end());
}

// An object whose dynamic members' names all share one value of the standard string hash,
// filling a packet.
Bytes collidingMembers() {
    Bytes b{0x0A, 0x0B, 0x01};
    for (const auto& name : testsupport::collidingNames(1600)) {
        text(b, name);
        b.insert(b.end(), {0x04, 0x01});
    }
    b.push_back(0x01);
    return b;
}

// A message text of JSON whose thousands of members are objects themselves.
Bytes jsonObjectMembers() {
    std::string json = "{";
    for (int i = 0; json.size() < 32000; ++i) json += (i ? ",\"" : "\"") + std::to_string(i) + "\":{}";
    json += "}";
    Bytes b{0x06};
    text(b, json);
    return b;
}

Bytes packet(const Bytes& body) {
    Bytes b{static_cast<uint8_t>(body.size() >> 8), static_cast<uint8_t>(body.size() & 0xFF)};
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

void datagram(int fd, int port, const Bytes& b) {
    auto a = loopback(port);
    sendto(fd, b.data(), b.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
}

// A connection to the host's room; -1 when it cannot connect.
int connectTo(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    auto a = loopback(port);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void sendAll(int fd, const Bytes& b) {
    size_t off = 0;
    while (off < b.size()) {
        ssize_t n = send(fd, b.data() + off, b.size() - off, MSG_NOSIGNAL);
        if (n <= 0) return;
        off += static_cast<size_t>(n);
    }
}

}  // namespace

TEST(HostilePeer, TheHostKeepsItsFramesAndItsMemoryAndItsRoomStillAdmitsTheGuest) {
    const int frames = 1200;
    const int base = freshPortBase();
    const int quietBase = freshPortBase();
    GameProcess host(with({"--headless", std::to_string(frames), "--dump-state", "--lan-host", "1,60,1"}, netArgs(base)),
                     storageFor("hostile-host"));
    GameProcess quiet(
        with({"--headless", std::to_string(frames), "--dump-state", "--lan-host", "1,60,1"}, netArgs(quietBase)),
        storageFor("hostile-quiet"));
    ASSERT_TRUE(host.waitFor("room_open", 60));

    const int udpPort = base, tcpPort = base + 2;
    int udp = socket(AF_INET, SOCK_DGRAM, 0);
    std::mt19937 random(7);
    for (int i = 0; i < 400; ++i) {
        Bytes junk(1 + random() % 1400);
        for (auto& c : junk) c = static_cast<uint8_t>(random());
        datagram(udp, udpPort, junk);
    }
    for (int i = 0; i < 20; ++i) datagram(udp, udpPort, Bytes(60000, 0x09));
    datagram(udp, udpPort, {20});  // a FIND_HOST, answered to the guest port
    datagram(udp, udpPort, arrayBomb(60));
    datagram(udp, udpPort, stringBomb());

    std::vector<int> conns;
    auto open = [&] {
        int fd = connectTo(tcpPort);
        EXPECT_GE(fd, 0);
        if (fd >= 0) conns.push_back(fd);
        return fd;
    };
    Bytes junk(4000);
    for (auto& c : junk) c = static_cast<uint8_t>(random());
    sendAll(open(), junk);
    int over = open();
    sendAll(over, {0x7F, 0xFF});
    sendAll(over, Bytes(32767, 0x09));
    sendAll(open(), packet(arrayBomb(60)));
    sendAll(open(), packet(stringBomb()));
    // Bodies that once made decoding quadratic, over and over.
    const Bytes colliding = packet(collidingMembers()), members = packet(jsonObjectMembers());
    int slow = open();
    for (int i = 0; i < 20; ++i) sendAll(slow, i % 2 ? colliding : members);
    for (int i = 0; i < 6; ++i) open();  // idle: never a JOIN
    // A drip: a packet of 100 bytes announced, one byte every 100 ms.
    int drip = open();
    sendAll(drip, {0x00, 0x64});
    for (int i = 0; i < 30; ++i) {
        sendAll(drip, {0x09});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    // The room still admits a real guest, and the match starts.
    GameProcess guest(with({"--headless", std::to_string(frames), "--dump-state", "--lan-join"}, netArgs(base)),
                      storageFor("hostile-guest"));
    EXPECT_TRUE(guest.waitFor("match_start", 90)) << "the guest never got into the attacked room";
    EXPECT_TRUE(host.waitFor("match_start", 30));
    for (int fd : conns) close(fd);
    close(udp);
    guest.kill();

    ASSERT_EQ(host.wait(120), 0);
    ASSERT_EQ(quiet.wait(120), 0);
    auto attacked = host.waitFor("final", 0);
    auto calm = quiet.waitFor("final", 0);
    ASSERT_TRUE(attacked && calm);
    EXPECT_EQ((*attacked)["frames"], frames);
    const long long grown = (*attacked)["maxRssKb"].get<long long>() - (*calm)["maxRssKb"].get<long long>();
    EXPECT_LT(grown, 64 * 1024) << "the attacked host grew by " << grown << " KB over a quiet one";
}

// A room under 100 hostile connections, each fed the bodies that once made decoding slow
// for as long as the match lasts: a real guest still gets in and the two copies play the
// fight in step to its end.
TEST(HostilePeer, AGuestJoinsARoomUnderAHundredHostileConnectionsAndPlaysItsMatch) {
    const int base = freshPortBase();
    const auto hostStorage = storageFor("crowd-host");
    const auto guestStorage = storageFor("crowd-guest");
    GameProcess host(matchArgs("2,60,1", hostStorage, base), hostStorage);
    ASSERT_TRUE(host.waitFor("room_open", 60));

    std::vector<int> conns;
    for (int i = 0; i < 100; ++i)
        if (int fd = connectTo(base + 2); fd >= 0) conns.push_back(fd);
    EXPECT_EQ(conns.size(), 100u);
    std::atomic<bool> done = false;
    std::thread flood([&] {
        const Bytes bodies[] = {packet(collidingMembers()), packet(jsonObjectMembers())};
        for (size_t round = 0; !done; ++round) {
            for (size_t i = 0; i < conns.size() && !done; ++i) {
                const Bytes& b = bodies[(round + i) % 2];
                send(conns[i], b.data(), b.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });

    GameProcess guest(matchArgs("", guestStorage, base), guestStorage);
    const bool started = guest.waitFor("match_start", 90) && host.waitFor("match_start", 30);
    const bool ended = started && host.waitFor("fight_end", FIGHT_SECONDS) && guest.waitFor("fight_end", 30);
    done = true;
    flood.join();
    for (int fd : conns) close(fd);
    ASSERT_TRUE(started) << "the guest never got into the crowded room";
    ASSERT_TRUE(ended) << "host:\n" << story(host) << "guest:\n" << story(guest);
    expectSameFight(host, guest);
}
