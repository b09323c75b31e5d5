#include "rt/Runtime.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "rt/DisplayObject.h"
#include "rt/Log.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"

namespace rt {

namespace {
Runtime*& currentSlot() {
    static Runtime* r = nullptr;
    return r;
}
}  // namespace

Runtime::Runtime(Options o) : stage_(std::make_shared<Stage>(o.width, o.height, o.frameRate)), previous_(currentSlot()) {
    currentSlot() = this;
}

Runtime::~Runtime() {
    // Listeners and fields may hold objects that point back at each other: break those
    // links, then drop the services newest first.
    auto listeners = std::move(frameListeners_);
    frameListeners_.clear();
    for (auto& l : listeners)
        if (l.held) l.held->removeAllListeners();
    listeners.clear();
    stage_->release();
    work_.clear();
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    currentSlot() = previous_;
}

Runtime* Runtime::current() { return currentSlot(); }

Runtime::Ticks Runtime::toTicks(double ms) {
    constexpr double kMaxMs = 1e12;  // some thirty years: far beyond any run, far inside the range
    if (!(ms > 0)) return 0;
    return std::llround(std::min(ms, kMaxMs) * kTicksPerMs);
}

void Runtime::frame(double elapsedMs) {
    frameTicks(toTicks(elapsedMs));
}

void Runtime::frameTicks(Ticks elapsed) {
    ticks_ += elapsed;
    for (Phase phase : {Phase::Input, Phase::Timers, Phase::EnterFrame, Phase::Playback, Phase::Animation, Phase::Render}) {
        if (phase == Phase::EnterFrame) sendEnterFrame();
        // Work may add or remove work: run a snapshot, skipping removed entries.
        std::vector<int> keys;
        for (auto& w : work_)
            if (w.phase == phase) keys.push_back(w.key);
        for (int key : keys) {
            auto it = std::find_if(work_.begin(), work_.end(), [&](const Work& w) { return w.key == key; });
            if (it == work_.end()) continue;
            auto fn = it->fn;
            MovieClip::DeferFirstFrames made;
            try {
                fn();
            } catch (const std::exception& e) {
                Log::trace(std::string("Error in frame work: ") + e.what());
            }
        }
    }
}

void Runtime::step(int count) {
    for (int i = 0; i < count; ++i) frameTicks(toTicks(1000.0 / stage_->frameRate()));
}

int Runtime::addWork(Phase phase, std::function<void()> fn) {
    int key = nextKey_++;
    work_.push_back({key, phase, std::move(fn)});
    return key;
}

void Runtime::removeWork(int key) {
    std::erase_if(work_, [&](const Work& w) { return w.key == key; });
}

void Runtime::listenFrames(const std::shared_ptr<DisplayObject>& object) {
    if (!object) return;
    auto it = std::find_if(frameListeners_.begin(), frameListeners_.end(),
                           [&](const FrameListener& l) { return l.object == object.get(); });
    if (it == frameListeners_.end())
        frameListeners_.push_back({object, object.get()});
    else
        it->held = object;
}

void Runtime::listenFramesOnceOwned(DisplayObject* object) {
    if (std::none_of(frameListeners_.begin(), frameListeners_.end(),
                     [&](const FrameListener& l) { return l.object == object; }))
        frameListeners_.push_back({nullptr, object});
}

void Runtime::unlistenFrames(const DisplayObject* object) {
    std::erase_if(frameListeners_, [&](const FrameListener& l) { return l.object == object; });
}

void Runtime::sendEnterFrame() {
    std::vector<std::shared_ptr<DisplayObject>> list;
    for (auto& l : frameListeners_) {
        // An object built since it listened is owned by now; one never owned waits on.
        if (!l.held) l.held = std::static_pointer_cast<DisplayObject>(l.object->weak_from_this().lock());
        if (l.held) list.push_back(l.held);
    }
    for (auto& obj : list) {
        // Asked as it comes: a listener before it may have held or let go its container.
        if (!obj->hasEventListener(Event::ENTER_FRAME) || obj->standsStill()) continue;
        obj->EventDispatcher::dispatchEvent(std::make_shared<Event>(Event::ENTER_FRAME));
    }
}

int getTimer() {
    auto* r = Runtime::current();
    return r ? static_cast<int>(r->now()) : 0;
}

}  // namespace rt
