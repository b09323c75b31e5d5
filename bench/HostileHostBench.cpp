// A host's frames while 100 hostile connections on loopback send the most a packet may
// carry, over and over, of each hostile kind (bench/HostilePackets.h): member names that
// share one value of the standard string hash, as dynamic and as sealed members and in
// JSON text, JSON objects of many object-valued members and JSON nested to the limit. The
// host's receive path runs in each frame: the server (its places taken and freed as the
// connections come and go), its packet buffers, and the message router that parses JSON
// text. Reported as the 99th percentile and the longest frame (ms, wall-clock and
// processor time), to stay under 16.7.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "HostilePackets.h"
#include "mob/sockets/PacketUtils.h"
#include "mob/sockets/SocketEvent.h"
#include "mob/sockets/SocketMsgRouter.h"
#include "mob/sockets/SocketServer.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Every hostile kind, each as one packet: its head, then the body (JSON text goes as a
// string, as messages do).
Bytes hostileStream() {
    Bytes stream;
    const size_t most = qarn::PacketUtils::MAX_BODY_LENGTH;
    for (int k = 1; k <= 6; ++k) {
        const auto kind = static_cast<hostile::Body>(k);
        Bytes body;
        if (hostile::isJson(kind)) {
            auto text = hostile::body(kind, most - 8);
            body = {0x06};
            hostile::u29(body, static_cast<uint32_t>(text.size()) << 1 | 1);
            body.insert(body.end(), text.begin(), text.end());
        } else {
            body = hostile::body(kind, most - 8);
        }
        if (body.size() > most) body.resize(most);  // a cut body is refused: the rest still decode
        stream.push_back(static_cast<uint8_t>(body.size() >> 8));
        stream.push_back(static_cast<uint8_t>(body.size() & 0xFF));
        stream.insert(stream.end(), body.begin(), body.end());
    }
    return stream;
}

struct Attacker {
    int fd = -1;
    size_t at = 0;
    int waitFrames = 0;
};

void connectTo(Attacker& a, int port) {
    a.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(a.fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
    a.at = 0;
}

// Writes what the connection takes now; a connection the host closed comes back ten
// frames later.
void attack(Attacker& a, const Bytes& stream, int port) {
    if (a.fd < 0) {
        if (--a.waitFrames <= 0) connectTo(a, port);
        return;
    }
    for (int rounds = 0; rounds < 4; ++rounds) {
        ssize_t n = ::send(a.fd, stream.data() + a.at, stream.size() - a.at, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            a.at = (a.at + static_cast<size_t>(n)) % stream.size();
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINPROGRESS || errno == ENOTCONN)) return;
        ::close(a.fd);
        a.fd = -1;
        a.waitFrames = 10;
        return;
    }
}

void BM_HostFramesUnderHostileConnections(benchmark::State& state) {
    rt::Runtime runtime;
    auto* server = qarn::SocketServer::I();
    server->bind(0, "127.0.0.1");
    if (!server->connected()) return state.SkipWithError("no loopback port");
    // The router traces every message it ignores: kept out of the frames' time.
    auto previousSink = rt::Log::setSink([](std::string_view) {});
    qarn::SocketMsgRouter router;
    size_t messages = 0;
    router.json = [&messages](const rt::ObjectPtr&, const std::string&) { ++messages; };
    rt::Listener onData = [&](rt::Event& e) { router.dispatch(e.as<qarn::SocketEvent>()->getDataObject()); };
    server->addEventListener(qarn::SocketEvent::RECEIVE_DATA, onData);
    const Bytes stream = hostileStream();
    std::vector<Attacker> attackers(static_cast<size_t>(state.range(0)));
    for (auto& a : attackers) connectTo(a, server->port());

    // Wall-clock and processor time of each frame: on a busy machine the first also counts
    // the waits for a core.
    auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    std::vector<double> frameMs, frameCpuMs;
    for (auto _ : state) {
        for (int frame = 0; frame < 300; ++frame) {
            for (auto& a : attackers) attack(a, stream, server->port());
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = cpuMs();
            runtime.step();
            frameCpuMs.push_back(cpuMs() - c0);
            frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    for (auto& a : attackers)
        if (a.fd >= 0) ::close(a.fd);
    server->removeEventListener(qarn::SocketEvent::RECEIVE_DATA, onData);
    server->close();
    rt::Log::setSink(previousSink);
    std::sort(frameMs.begin(), frameMs.end());
    std::sort(frameCpuMs.begin(), frameCpuMs.end());
    state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["max_ms"] = frameMs.back();
    state.counters["p99_cpu_ms"] = frameCpuMs[frameCpuMs.size() * 99 / 100];
    state.counters["max_cpu_ms"] = frameCpuMs.back();
    state.counters["frames"] = static_cast<double>(frameMs.size());
}
BENCHMARK(BM_HostFramesUnderHostileConnections)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
