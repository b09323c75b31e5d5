// The game executable: the window (or a headless run) with the phone's entry object on the
// stage. It starts the engine behind the opening advert; when start-up has loaded
// everything the logo screen opens, then the title. Touch comes from a touch screen, or
// with --touch also from the mouse. AppOptions::USAGE lists the options: the window's
// scale, a headless run with a picture, the LAN ports and broadcast address, and the
// scripted runs (a LAN walk, a key file, a seed, JSON state lines) that tests drive.
#include <chrono>
#include <exception>
#include <iostream>
#include <thread>

#include "app/AppOptions.h"
#include "app/LanWalk.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/launch.h"
#include "rt/Capabilities.h"
#include "rt/HeadlessBackend.h"
#include "rt/Random.h"
#include "rt/Runtime.h"
#include "rt/WindowBackend.h"

namespace {

// Puts the entry object on the stage, which starts the game.
qarn::launchPtr startGame(rt::Runtime& runtime) {
    auto entry = rt::make<qarn::launch>();
    runtime.stage()->addChild(entry);
    return entry;
}

void applyNet(const qarn::AppOptions& o) {
    auto& net = qarn::LANGameCtrl::I()->net;
    if (o.udpServerPort) net.udpServerPort = *o.udpServerPort;
    if (o.udpClientPort) net.udpClientPort = *o.udpClientPort;
    if (o.tcpPort) net.tcpPort = *o.tcpPort;
    if (o.broadcast) net.broadcastAddress = *o.broadcast;
}

// The LAN sockets close while the transport they run on still exists.
struct LanSocketsClosed {
    ~LanSocketsClosed() {
        qarn::LANClientCtrl::I()->dispose();
        qarn::LANServerCtrl::I()->stopServer();
    }
};

// The headless frames; a LAN walk keeps the frame rate in real time, so that the other
// copy of the game and the network see the pace a window would give.
int runHeadless(rt::Runtime& runtime, const qarn::AppOptions& o) {
    rt::HeadlessBackend headless(runtime);
    // A key file stands for a keyboard: the game then hands out its keyboard devices, the
    // players' keys of the settings, which in a LAN match feed the local side's LAN device.
    if (!o.keys.empty()) runtime.service<rt::Capabilities>().hasKeyboard = true;
    LanSocketsClosed lanClosed;
    auto game = startGame(runtime);
    qarn::LanWalk walk(headless, o);
    const bool paced = o.lanHost || o.lanJoin;
    const auto period = std::chrono::microseconds(1000000 / 30);
    auto next = std::chrono::steady_clock::now();
    for (int f = 0; f < *o.headlessFrames; ++f) {
        walk.beforeFrame(f);
        headless.step();
        walk.afterFrame(f);
        if (paced) {
            next += period;
            std::this_thread::sleep_until(next);
        }
    }
    walk.finish(*o.headlessFrames);
    if (!o.png.empty() && !headless.renderPng(o.png)) {
        std::cerr << "qarn: cannot write " << o.png << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = qarn::AppOptions::parse(argc, argv);
    if (!options.error.empty()) {
        std::cerr << "qarn: " << options.error << "\n" << qarn::AppOptions::USAGE;
        return 2;
    }
    if (options.help) {
        std::cout << qarn::AppOptions::USAGE;
        return 0;
    }
    applyNet(options);
    if (options.seed) rt::seedRandom(*options.seed);

    rt::Runtime runtime({.width = 800, .height = 600, .frameRate = 30});
    try {
        if (options.headlessFrames) return runHeadless(runtime, options);
        rt::WindowBackend window(runtime, {.title = "qarn", .windowScale = options.scale, .touchMode = options.touch});
        LanSocketsClosed lanClosed;
        auto game = startGame(runtime);
        window.run();
    } catch (const std::exception& e) {
        std::cerr << "qarn: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
