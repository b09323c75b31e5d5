#pragma once
// Frames for socket tests: runs frames until a condition holds, pausing a millisecond
// between frames so that loopback traffic can arrive. Bounded in frames, so a test that
// waits for something that never comes fails after about a second.
#include <chrono>
#include <functional>
#include <thread>

#include "rt/Runtime.h"

namespace nettest {

inline bool pumpUntil(rt::Runtime& runtime, const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        runtime.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Frames that let anything in flight arrive, for checks that something did not happen.
inline void pumpFor(rt::Runtime& runtime, int frames = 30) {
    pumpUntil(runtime, [] { return false; }, frames);
}

}  // namespace nettest
