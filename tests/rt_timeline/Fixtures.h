#pragma once
// Small fixtures of the timeline tests: a clip whose timeline the test lays out, and a
// capture of the trace log.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Log.h"
#include "rt/MovieClip.h"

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

class TraceCapture {
public:
    TraceCapture() {
        old_ = rt::Log::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~TraceCapture() { rt::Log::setSink(std::move(old_)); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    bool contains(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
    }
    std::vector<std::string> lines;

private:
    rt::Log::Sink old_;
};

}  // namespace fixture
