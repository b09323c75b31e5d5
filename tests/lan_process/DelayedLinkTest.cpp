// Two copies of the game in two network namespaces made by the test, joined by a virtual
// wire that delays each direction by 60 ms with 30 ms of jitter (a VDE hub on one tap and
// a wire filter plugged onto the other). The host and the guest still find each other
// across the delayed link, agree on the rules, pick and play the whole fight in step. Runs only where the machine lets the test make namespaces and the VDE tools are
// installed; skipped with the reason otherwise.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "LanFight.h"

using namespace lanprocess;
namespace fs = std::filesystem;

namespace {

bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// The namespaces, taps, hub and wire of one test, taken down again when it ends.
class DelayedLink {
public:
    DelayedLink() : tag_(std::to_string(getpid())), dir_(fs::temp_directory_path() / ("qarn-vde-" + tag_)) {}
    ~DelayedLink() {
        if (wireInput_ >= 0) close(wireInput_);
        if (wire_ > 0) {
            kill(wire_, SIGKILL);
            waitpid(wire_, nullptr, 0);
        }
        std::ifstream pid(dir_ / "hub.pid");
        if (int hub = 0; pid >> hub && hub > 0) kill(hub, SIGKILL);
        run("ip netns del " + host());
        run("ip netns del " + guest());
        fs::remove_all(dir_);
    }
    std::string host() const { return "qarnlan-h-" + tag_; }
    std::string guest() const { return "qarnlan-g-" + tag_; }

    // Empty when the link is up; otherwise why it could not be made.
    std::string make(int delayMs, int jitterMs) {
        if (geteuid() != 0) return "making network namespaces needs root";
        for (const char* tool : {"ip", "vde_switch", "wirefilter"})
            if (!run(std::string("command -v ") + tool)) return std::string(tool) + " is not installed";
        fs::create_directories(dir_);
        for (auto& [ns, address] : {std::pair{host(), "10.77.0.1/24"}, std::pair{guest(), "10.77.0.2/24"}}) {
            if (!run("ip netns add " + ns)) return "cannot make the namespace " + ns;
            if (!run("ip netns exec " + ns + " ip link set lo up") ||
                !run("ip netns exec " + ns + " ip tuntap add tap0 mode tap") ||
                !run("ip netns exec " + ns + " ip addr add " + address + " broadcast 10.77.0.255 dev tap0") ||
                !run("ip netns exec " + ns + " ip link set tap0 up"))
                return "cannot make the tap device in " + ns;
        }
        const std::string sock = (dir_ / "hub").string();
        if (!run("ip netns exec " + host() + " vde_switch --daemon --hub --tap tap0 --sock " + sock + " --pidfile " +
                 (dir_ / "hub.pid").string() + " </dev/null"))
            return "vde_switch did not start";
        for (int i = 0; i < 50 && !fs::exists(sock + "/ctl"); ++i) usleep(100000);
        // The wire reads its console from standard input: it gets a pipe that stays open.
        int in[2];
        if (pipe(in) != 0) return "pipe";
        wire_ = fork();
        if (wire_ == 0) {
            dup2(in[0], 0);
            int log = open((dir_ / "wire.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (log >= 0) {
                dup2(log, 1);
                dup2(log, 2);
            }
            const std::string delay = std::to_string(delayMs) + "+" + std::to_string(jitterMs);
            execlp("ip", "ip", "netns", "exec", guest().c_str(), "wirefilter", "-v", (sock + ":tap://tap0").c_str(),
                   "-d", delay.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        wireInput_ = in[1];
        // The wire plugs in at once; the game's own search retries until the link carries.
        usleep(500000);
        int st = 0;
        if (waitpid(wire_, &st, WNOHANG) == wire_) {
            wire_ = -1;
            return "wirefilter ended at once";
        }
        return "";
    }

private:
    std::string tag_;
    fs::path dir_;
    pid_t wire_ = -1;
    int wireInput_ = -1;
};

}  // namespace

TEST(DelayedLink, HostAndGuestInTwoNamespacesPlayTheFightInStepAcrossADelayedJitteryWire) {
    DelayedLink link;
    if (auto why = link.make(60, 30); !why.empty()) GTEST_SKIP() << "no delayed link here: " << why;
    const auto net = netArgs(freshPortBase(), "10.77.0.255");
    const auto hostStorage = storageFor("wire-host");
    const auto guestStorage = storageFor("wire-guest");
    const std::string frames = std::to_string(FIGHT_FRAMES);
    GameProcess host(with({"--headless", frames, "--dump-state", "--lan-host", "2,60,1", "--keys",
                           writeFightKeys(hostStorage, true).string()},
                          net),
                     hostStorage, {"ip", "netns", "exec", link.host()});
    GameProcess guest(with({"--headless", frames, "--dump-state", "--lan-join", "--keys",
                            writeFightKeys(guestStorage, false).string()},
                           net),
                      guestStorage, {"ip", "netns", "exec", link.guest()});
    // The wire is in the way: a connection to the room takes a delayed round trip (at least
    // 60 ms) more than one refused on the guest's own loopback.
    ASSERT_TRUE(host.waitFor("room_open", 60));
    auto connectMs = [&](const std::string& address, const std::string& port) {
        const auto before = Clock::now();
        run("ip netns exec " + link.guest() + " bash -c 'exec 3<>/dev/tcp/" + address + "/" + port + "'");
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - before).count();
    };
    const auto local = connectMs("127.0.0.1", net[5]);
    const auto across = connectMs("10.77.0.1", net[5]);
    EXPECT_GE(across - local, 40) << "the connection did not cross the delaying wire: " << across << " ms against "
                                  << local << " ms";
    auto hostStart = host.waitFor("match_start", 90);
    auto guestStart = guest.waitFor("match_start", 90);
    ASSERT_TRUE(hostStart && guestStart) << "the two copies never started a match across the wire";
    EXPECT_EQ((*guestStart)["mode"], 2);
    EXPECT_EQ((*guestStart)["time"], 60);
    EXPECT_EQ((*guestStart)["hp"], 1);
    // The keys cross the wire late and unevenly; the lock-step still gives both the same fight.
    ASSERT_TRUE(host.waitFor("fight_end", FIGHT_SECONDS) && guest.waitFor("fight_end", 30))
        << "host:\n" << story(host) << "guest:\n" << story(guest) << "\nthe fight never ended on both sides";
    expectSameFight(host, guest);
}
