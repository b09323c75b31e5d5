#pragma once
// Small fixtures of the timeline tests: a clip whose timeline the test lays out, and a
// capture of the trace log.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Log.h"
#include "rt/MovieClip.h"
#include "support/TraceCapture.h"

namespace fixture {

// A clip that records the frames whose scripts ran.
struct Clip : rt::MovieClip {
    RT_CLASS("test::Clip")
    explicit Clip(int frames = 10, bool recordEveryFrame = true) : MovieClip(frames) {
        if (recordEveryFrame)
            for (int f = 1; f <= frames; ++f) frame(f, [this, f] { log.push_back(std::to_string(f)); });
    }
    using MovieClip::frame;
    using MovieClip::label;
    using MovieClip::place;

    std::string joined() const {
        std::string out;
        for (auto& s : log) out += (out.empty() ? "" : " ") + s;
        return out;
    }
    std::vector<std::string> log;
};

using testsupport::TraceCapture;

}  // namespace fixture
