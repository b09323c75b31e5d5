// The game executable: the window (or a headless run) with the phone's entry object on the
// stage. It starts the engine behind the opening advert; when start-up has loaded
// everything the logo screen opens, then the title. Touch comes from a touch screen, or
// with --touch also from the mouse.
//
//   qarn [--scale S] [--touch]           a window, S times the stage size
//   qarn --headless N [--png out.png]    N frames without a window, then a picture
#include <charconv>
#include <climits>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "mob/launch.h"
#include "rt/HeadlessBackend.h"
#include "rt/Runtime.h"
#include "rt/WindowBackend.h"

namespace {

int usage() {
    std::cerr << "usage: qarn [--scale S] [--touch] | qarn --headless N [--png out.png]\n";
    return 2;
}

std::optional<double> number(const std::string& text) {
    try {
        size_t used = 0;
        double v = std::stod(text, &used);
        if (used == text.size() && v > 0) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// A frame count: a whole number from 1 to INT_MAX.
std::optional<int> frameCount(const std::string& text) {
    long long v = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size() || v < 1 || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

// Puts the entry object on the stage, which starts the game.
qarn::launchPtr startGame(rt::Runtime& runtime) {
    auto entry = rt::make<qarn::launch>();
    runtime.stage()->addChild(entry);
    return entry;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<int> headlessFrames;
    std::string png;
    double scale = 1;
    bool touch = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--headless" && hasValue) {
            headlessFrames = frameCount(argv[++i]);
            if (!headlessFrames) {
                std::cerr << "qarn: --headless takes a whole number of frames from 1 to " << INT_MAX << "\n";
                return 2;
            }
        } else if (arg == "--png" && hasValue) {
            png = argv[++i];
        } else if (arg == "--scale" && hasValue) {
            auto s = number(argv[++i]);
            if (!s) return usage();
            scale = *s;
        } else if (arg == "--touch") {
            touch = true;
        } else {
            return usage();
        }
    }
    if (!png.empty() && !headlessFrames) return usage();

    rt::Runtime runtime({.width = 800, .height = 600, .frameRate = 30});
    try {
        if (headlessFrames) {
            rt::HeadlessBackend headless(runtime);
            auto game = startGame(runtime);
            headless.step(*headlessFrames);
            if (!png.empty() && !headless.renderPng(png)) {
                std::cerr << "qarn: cannot write " << png << "\n";
                return 1;
            }
            return 0;
        }
        rt::WindowBackend window(runtime, {.title = "qarn", .windowScale = scale, .touchMode = touch});
        auto game = startGame(runtime);
        window.run();
    } catch (const std::exception& e) {
        std::cerr << "qarn: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
