// The game executable. Until the engine's start-up is wired in it opens the window on the
// platform's demo scene.
//
//   qarn [--scale S] [--touch]           a window, S times the stage size
//   qarn --headless N [--png out.png]    N frames without a window, then a picture
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "app/DemoScene.h"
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
            auto n = number(argv[++i]);
            if (!n) return usage();
            headlessFrames = static_cast<int>(*n);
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
    if (headlessFrames) {
        rt::HeadlessBackend headless(runtime);
        DemoScene scene(runtime);
        headless.step(*headlessFrames);
        if (!png.empty() && !headless.renderPng(png)) {
            std::cerr << "qarn: cannot write " << png << "\n";
            return 1;
        }
        return 0;
    }
    try {
        rt::WindowBackend window(runtime, {.title = "qarn", .windowScale = scale, .touchMode = touch});
        DemoScene scene(runtime);
        scene.onQuit = [&window] { window.quit(); };
        window.run();
    } catch (const std::exception& e) {
        std::cerr << "qarn: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
