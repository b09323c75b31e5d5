#pragma once
// A copy of the built game run as its own process for the two-process LAN tests: headless,
// its own storage folder, its standard output read line by line as JSON (--dump-state),
// bounded in time, and killed when the test lets go of it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "nlohmann/json.hpp"

namespace lanprocess {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

class GameProcess {
public:
    // `prefix` runs the game through another command (a network namespace's `ip netns exec`).
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& storage,
                const std::vector<std::string>& prefix = {}) {
        std::filesystem::create_directories(storage);
        const std::string log = (storage / "stderr.log").string();
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        std::vector<std::string> argv = prefix;
        argv.push_back(std::string(QARN_APP_DIR) + "/qarn");
        argv.insert(argv.end(), args.begin(), args.end());
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0) dup2(err, 2);
            close(out[0]);
            if (chdir(QARN_APP_DIR) != 0) _exit(126);
            setenv("QARN_STORAGE", storage.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The child's leak report would only repeat the engine suites' own.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            std::vector<char*> cargs;
            for (auto& a : argv) cargs.push_back(a.data());
            cargs.push_back(nullptr);
            execvp(cargs[0], cargs.data());
            _exit(127);
        }
        close(out[1]);
        fd_ = out[0];
        fcntl(fd_, F_SETFL, O_NONBLOCK);
    }
    ~GameProcess() {
        kill();
        if (fd_ >= 0) close(fd_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The first line whose "event" is `event` (also one read before), waiting at most
    // `seconds`; none when the time runs out or the process ends without it.
    std::optional<Json> waitFor(const std::string& event, double seconds) {
        return waitFor([&event](const Json& l) { return l.value("event", "") == event; }, seconds);
    }
    // The first "screen" line naming that screen.
    std::optional<Json> waitForScreen(const std::string& name, double seconds) {
        return waitFor([&name](const Json& l) { return l.value("event", "") == "screen" && l.value("name", "") == name; },
                       seconds);
    }
    std::optional<Json> waitFor(const std::function<bool(const Json&)>& match, double seconds) {
        const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        for (;;) {
            for (auto& l : lines)
                if (match(l)) return l;
            if (Clock::now() >= until || !read(until)) return std::nullopt;
        }
    }
    // The exit code once the process ends within `seconds`; -1 (and the process killed)
    // otherwise.
    int wait(double seconds) {
        waitFor("\x01never", seconds);
        if (status_) return *status_;
        kill();
        return -1;
    }
    void kill() {
        if (status_ || pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int st = 0;
        waitpid(pid_, &st, 0);
        status_ = -1;
    }
    std::vector<Json> lines;

private:
    // Reads what is there, waiting until `until`; false once the output has ended.
    bool read(Clock::time_point until) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0) return true;
        char buf[4096];
        ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n > 0) {
            partial_.append(buf, static_cast<size_t>(n));
            for (size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
                auto line = partial_.substr(0, nl);
                partial_.erase(0, nl + 1);
                auto j = Json::parse(line, nullptr, false);
                if (!j.is_discarded()) lines.push_back(std::move(j));
            }
            return true;
        }
        if (n < 0 && errno == EAGAIN) return true;
        int st = 0;
        waitpid(pid_, &st, 0);
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        return false;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string partial_;
    std::optional<int> status_;
};

// Whether nothing on the machine holds the UDP ports base and base + 1 or the TCP port
// base + 2 at this moment.
inline bool portsFree(int base) {
    for (int i = 0; i < 3; ++i) {
        const int fd = socket(AF_INET, i < 2 ? SOCK_DGRAM : SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_ANY);
        at.sin_port = htons(static_cast<uint16_t>(base + i));
        const bool bound = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
        if (fd >= 0) close(fd);
        if (!bound) return false;
    }
    return true;
}

// Ports of one test: distinct per test process and per use, so suites can run side by side;
// below the system's ephemeral range, where the copies' own sending sockets take theirs; and
// free when chosen (a taken one moves the test on to the next process slot).
inline int freshPortBase() {
    static int next = 0;
    const int use = next++ % 5;
    for (int slot = 0; slot < 600; ++slot) {
        const int base = 20000 + static_cast<int>((getpid() + slot) % 600) * 20 + use * 4;
        if (portsFree(base)) return base;
    }
    return 20000 + static_cast<int>(getpid() % 600) * 20 + use * 4;
}

// The LAN options of both copies for one test.
inline std::vector<std::string> netArgs(int base, const std::string& broadcast = "127.255.255.255") {
    return {"--udp-server-port", std::to_string(base), "--udp-client-port", std::to_string(base + 1),
            "--tcp-port",        std::to_string(base + 2), "--broadcast", broadcast};
}

// A fresh, empty folder for one process's saved files, named by the test's process.
inline std::filesystem::path storageFor(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("qarn-lan-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    return dir;
}

// `a` followed by `b`: a command line put together from its parts.
inline std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace lanprocess
