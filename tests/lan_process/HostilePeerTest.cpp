// A host process under a hostile peer on loopback: garbage, oversized and reference-bomb
// datagrams and packets, idle and dripping connections. The host keeps running its frames,
// its memory stays near a quiet host's, and its room still admits a real guest that then
// starts the match, and plays it to its end under a crowd of hostile connections.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "LanFight.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/sockets/TraceLimit.h"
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

// What one hostile connection does: sends `greeting` once made, `repeat` every few
// milliseconds while open, and closes itself after `lifetime` (none: it waits for the host
// to close it). Either way it is made again at once.
struct Behaviour {
    Bytes greeting;
    Bytes repeat;
    std::chrono::milliseconds lifetime{0};
};
using Profile = std::function<Behaviour(size_t slot)>;

// Connections to the room, each behaving as its profile says for its slot, from a thread
// of their own, until the storm goes.
class Storm {
public:
    Storm(int port, size_t count, Profile profile)
        : thread_([this, port, count, profile = std::move(profile)] { run(port, count, profile); }) {}
    ~Storm() {
        stop_ = true;
        thread_.join();
    }
    size_t connects() const { return connects_; }

private:
    // Connects go out without waiting (as a flooding tool's do): while the system's queue
    // of the room is full, the others still come as soon as the room takes or closes one.
    void run(int port, size_t count, const Profile& profile) {
        using Clock = std::chrono::steady_clock;
        std::vector<int> fds(count, -1);
        std::vector<bool> connecting(count, false);
        std::vector<Clock::time_point> madeAt(count);
        std::vector<Behaviour> behaviours;
        for (size_t i = 0; i < count; ++i) behaviours.push_back(profile(i));
        auto drop = [&](size_t i) {
            close(fds[i]);
            fds[i] = -1;
        };
        while (!stop_) {
            const auto now = Clock::now();
            for (size_t i = 0; i < count; ++i) {
                const auto& b = behaviours[i];
                if (fds[i] >= 0 && !connecting[i] && b.lifetime.count() > 0 && now - madeAt[i] >= b.lifetime) drop(i);
                if (fds[i] < 0) {
                    fds[i] = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                    auto a = loopback(port);
                    if (connect(fds[i], reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && errno != EINPROGRESS)
                        drop(i);
                    connecting[i] = true;
                    continue;
                }
                if (!connecting[i] && !b.repeat.empty())
                    send(fds[i], b.repeat.data(), b.repeat.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            std::vector<pollfd> polled;
            for (size_t i = 0; i < count; ++i)
                polled.push_back({fds[i], static_cast<short>(connecting[i] ? POLLOUT : POLLIN), 0});
            if (poll(polled.data(), polled.size(), 5) <= 0) continue;
            for (size_t i = 0; i < count; ++i) {
                const short events = polled[i].revents;
                if (fds[i] < 0 || events == 0) continue;
                if (connecting[i]) {
                    int error = 0;
                    socklen_t length = sizeof error;
                    getsockopt(fds[i], SOL_SOCKET, SO_ERROR, &error, &length);
                    if (error != 0 || (events & (POLLERR | POLLHUP))) {
                        drop(i);
                        continue;
                    }
                    connecting[i] = false;
                    madeAt[i] = Clock::now();
                    ++connects_;
                    sendAll(fds[i], behaviours[i].greeting);
                    continue;
                }
                char buffer[4096];
                if (recv(fds[i], buffer, sizeof buffer, MSG_DONTWAIT) <= 0) drop(i);
            }
        }
        for (int fd : fds)
            if (fd >= 0) close(fd);
    }

    std::atomic<bool> stop_ = false;
    std::atomic<size_t> connects_ = 0;
    std::thread thread_;
};

// A packet of one AMF3 integer: no message of the game, so the host ignores it.
Bytes ignoredPacket() { return packet({0x04, 0x07}); }

// The lines of a process's trace log (its standard error) that hold `part`.
size_t logLines(const fs::path& storage, const std::string& part) {
    std::ifstream log(storage / "stderr.log");
    size_t n = 0;
    for (std::string line; std::getline(log, line);) n += line.find(part) != std::string::npos;
    return n;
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

// A hundred hostile connections, each made again as soon as it closes (some close
// themselves after 200 ms, so the room sees hundreds of newcomers a second): a real guest
// that comes in the middle of the storm still joins and its match starts, whatever the
// connections send; and what the host traces of them stays within its bounds.
TEST(HostilePeer, ARealGuestJoinsUnderAStormOfAHundredConnectionsOfEveryProfile) {
    using std::chrono::milliseconds;
    const Bytes junk = ignoredPacket();
    Bytes notAJoin{0x06};
    text(notAJoin, R"({"type":"NOPE","name":"x"})");
    const Bytes longAnnounced{0x7F, 0xFF, 0x09, 0x09};
    const std::pair<const char*, Profile> profiles[] = {
        {"silent, closing after 200 ms", [](size_t) { return Behaviour{{}, {}, milliseconds(200)}; }},
        {"one ignored packet each", [&](size_t) { return Behaviour{junk, {}, {}}; }},
        {"mixed",
         [&](size_t slot) {
             switch (slot % 5) {
                 case 0: return Behaviour{{}, {}, milliseconds(200)};
                 case 1: return Behaviour{junk, {}, {}};
                 case 2: return Behaviour{longAnnounced, {}, {}};
                 case 3: return Behaviour{packet(notAJoin), {}, milliseconds(300)};
                 default: return Behaviour{{}, {}, {}};
             }
         }},
    };
    for (const auto& [name, profile] : profiles) {
        SCOPED_TRACE(name);
        const int base = freshPortBase();
        const auto hostStorage = storageFor("storm-host");
        GameProcess host(with({"--headless", "3600", "--dump-state", "--lan-host", "1,60,1"}, netArgs(base)),
                         hostStorage);
        ASSERT_TRUE(host.waitFor("room_open", 60));
        const auto stormStart = Clock::now();
        bool joined = false;
        size_t connects = 0;
        {
            Storm storm(base + 2, 100, profile);
            std::this_thread::sleep_for(std::chrono::seconds(2));
            GameProcess guest(with({"--headless", "3600", "--dump-state", "--lan-join"}, netArgs(base)),
                              storageFor("storm-guest"));
            joined = guest.waitFor("match_start", 60).has_value();
            EXPECT_TRUE(joined) << "the guest never got into the room:\n" << story(guest);
            connects = storm.connects();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - stormStart).count();
        host.kill();
        EXPECT_GT(connects, 100u) << "the room closed none of the connections";
        const size_t bound = static_cast<size_t>(seconds + 2) * (qarn::TraceLimit::LINES_PER_SECOND + 1);
        EXPECT_LE(logLines(hostStorage, "SocketServer: "), bound) << connects << " connections in " << seconds << " s";
        if (!joined) break;
    }
}

// A guest whose connection the room closes before it answers the join (a room full of
// other connections, say) is told, as a refused guest is, and is not left waiting. The
// room here is a stand-in that answers the search and closes every connection at once.
TEST(HostilePeer, AGuestWhoseConnectionClosesBeforeItIsAdmittedIsToldTheJoinFailed) {
    const int base = freshPortBase();
    // The search is a broadcast: heard on every address.
    int search = socket(AF_INET, SOCK_DGRAM, 0);
    auto at = loopback(base);
    at.sin_addr.s_addr = htonl(INADDR_ANY);
    ASSERT_EQ(bind(search, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    int room = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(room, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    auto roomAt = loopback(base + 2);
    ASSERT_EQ(bind(room, reinterpret_cast<sockaddr*>(&roomAt), sizeof roomAt), 0);
    ASSERT_EQ(listen(room, 8), 0);
    std::atomic<bool> done = false;
    std::atomic<int> closed = 0;
    std::thread standIn([&] {
        while (!done) {
            pollfd polled[] = {{search, POLLIN, 0}, {room, POLLIN, 0}};
            if (poll(polled, 2, 20) <= 0) continue;
            if (polled[0].revents & POLLIN) {
                char buffer[256];
                sockaddr_in from{};
                socklen_t length = sizeof from;
                if (recvfrom(search, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length) > 0) {
                    // FIND_HOST_BACK with the room's rules, as a byte-array datagram.
                    const Bytes answer{0x02, 21, 1, 60, 1};
                    from.sin_port = htons(static_cast<uint16_t>(base + 1));
                    sendto(search, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), sizeof from);
                }
            }
            if (polled[1].revents & POLLIN)
                if (int fd = accept(room, nullptr, nullptr); fd >= 0) {
                    close(fd);
                    ++closed;
                }
        }
    });
    GameProcess guest(with({"--headless", "1800", "--dump-state", "--lan-join"}, netArgs(base)),
                      storageFor("closed-guest"));
    auto alert = guest.waitFor("alert", 60);
    done = true;
    standIn.join();
    close(search);
    close(room);
    EXPECT_GE(closed, 1) << "the guest never tried to join";
    ASSERT_TRUE(alert) << "the guest was told nothing:\n" << story(guest);
    EXPECT_EQ((*alert)["text"], "JOIN FAILED");
}

// Connections that flood the room with messages it ignores fill no log: the host writes a
// bounded number of lines a second about them and counts the rest.
TEST(HostilePeer, AFloodOfIgnoredMessagesWritesABoundedLog) {
    const int frames = 300;
    const int base = freshPortBase();
    const auto storage = storageFor("ignored-host");
    GameProcess host(with({"--headless", std::to_string(frames), "--dump-state", "--lan-host", "1,60,1"}, netArgs(base)),
                     storage);
    ASSERT_TRUE(host.waitFor("room_open", 60));
    const Bytes one = ignoredPacket();
    Bytes burst;
    for (int i = 0; i < 50; ++i) burst.insert(burst.end(), one.begin(), one.end());
    {
        Storm flood(base + 2, 7, [&](size_t) { return Behaviour{{}, burst, {}}; });
        EXPECT_EQ(host.wait(60), 0);
    }
    const size_t seconds = frames / 60 + 2;
    const size_t lines = logLines(storage, "SocketMsgRouter : message ignored");
    EXPECT_GT(lines, 0u);
    EXPECT_LE(lines, seconds * qarn::TraceLimit::LINES_PER_SECOND);
    EXPECT_GT(logLines(storage, "more lines like these left out"), 0u) << "the lines left out are not counted";
}

// Senders flooding the room search get a bounded number of answers a frame, and the room
// still answers.
TEST(HostilePeer, AFloodOfRoomSearchesIsAnsweredABoundedNumberOfTimesAFrame) {
    const int frames = 300;
    const int base = freshPortBase();
    int answers = socket(AF_INET, SOCK_DGRAM, 0);
    auto at = loopback(base + 1);
    ASSERT_EQ(bind(answers, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    GameProcess host(with({"--headless", std::to_string(frames), "--dump-state", "--lan-host", "1,60,1"}, netArgs(base)),
                     storageFor("search-host"));
    ASSERT_TRUE(host.waitFor("room_open", 60));
    std::atomic<bool> done = false;
    std::atomic<size_t> answered = 0;
    std::thread counter([&] {
        while (!done) {
            pollfd polled{answers, POLLIN, 0};
            if (poll(&polled, 1, 20) <= 0) continue;
            char buffer[256];
            while (recv(answers, buffer, sizeof buffer, MSG_DONTWAIT) > 0) ++answered;
        }
    });
    std::vector<std::thread> senders;
    for (int s = 0; s < 4; ++s)
        senders.emplace_back([&] {
            int fd = socket(AF_INET, SOCK_DGRAM, 0);
            const Bytes findHost{0x02, 20};
            while (!done) {
                for (int i = 0; i < 50; ++i) datagram(fd, base, findHost);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            close(fd);
        });
    EXPECT_EQ(host.wait(60), 0);
    done = true;
    for (auto& t : senders) t.join();
    counter.join();
    close(answers);
    EXPECT_GT(answered, 0u) << "the room stopped answering";
    EXPECT_LE(answered, static_cast<size_t>(frames * qarn::LANServerCtrl::MAX_FIND_ANSWERS_PER_FRAME));
}
