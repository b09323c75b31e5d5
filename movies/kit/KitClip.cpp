#include "KitClip.h"

#include <memory>

#include "HitBox.h"
#include "rt/Array.h"
#include "rt/ScriptError.h"

namespace kit {

KitClip::KitClip(int totalFrames) : MovieClip(totalFrames) {
    // One script per frame runs the frame's steps, after the frame's drawing.
    for (int f = 1; f <= totalFrames; ++f) frame(f, [this, f] { enterFrame(f); });
    method("kitCheck", [this] {
        auto out = rt::make<rt::Array>();
        for (auto& line : timelineProblems()) out->items.emplace_back(line);
        return rt::Value(out);
    });
}

void KitClip::jumpsTo(const std::string& labelName) { jumps_.insert(labelName); }

void KitClip::names(const std::string& childName) { named_.insert(childName); }

std::vector<std::string> KitClip::timelineProblems() const {
    std::vector<std::string> out;
    for (const auto& l : jumps_)
        if (!hasLabel(l)) out.push_back("jump to missing label " + l);
    for (const auto& n : named_)
        if (!placed_.contains(n)) out.push_back("child " + n + " is named but never placed");
    for (const auto& [childName, build] : builds_)
        if (auto clip = std::dynamic_pointer_cast<KitClip>(build()))
            for (const auto& line : clip->timelineProblems()) out.push_back(childName + ": " + line);
    return out;
}

size_t KitClip::stepCount(int frameNumber) const {
    auto it = steps_.find(frameNumber);
    return it == steps_.end() ? 0 : it->second.size();
}

void KitClip::labels(std::initializer_list<std::pair<int, std::string>> table) {
    for (const auto& [f, text] : table) label(f, text);
}

rt::MovieClip::Placement& KitClip::place(int from, int to, std::string childName,
                                         std::function<rt::DisplayObjectPtr()> build) {
    placed_.insert(childName);
    builds_.emplace_back(childName, build);
    return MovieClip::place(from, to, std::move(childName), std::move(build));
}

rt::MovieClip::Placement& KitClip::hitBox(const std::string& id, int from, int to, const rt::Rectangle& area) {
    double w = area.width, h = area.height;
    return place(from, to, id, [w, h] { return std::make_shared<HitBox>(w, h); }).at(area.x, area.y);
}

void KitClip::add(int frameNumber, Step step) {
    if (frameNumber < 1 || frameNumber > totalFrames())
        throw rt::ScriptError("frame table: frame " + std::to_string(frameNumber) + " is outside 1.." +
                              std::to_string(totalFrames()));
    steps_[frameNumber].push_back(std::move(step));
}

void KitClip::enterFrame(int frameNumber) {
    paintFrame(frameNumber);
    auto it = steps_.find(frameNumber);
    if (it == steps_.end()) return;
    for (const auto& step : it->second) step();
}

}  // namespace kit
