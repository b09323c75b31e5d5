#pragma once
// A function of a movie run by the engine's per-frame dispatcher (GameRender): once per
// stage frame, also while the fight logic is paused, and not while the dispatcher is
// switched off (`GameRender::isRender`). It differs from a Watch (the clip's enter-frame
// listener) only there. Turning it on twice registers it once; it may turn itself off
// while it runs; it is taken off the dispatcher when the object ends.
//
//   kit::RenderCall respawn{[this] { if (!kit::sprites::own(*this)) return respawn.on(false); check(); }};
//   at(1128, respawn.start());
#include <functional>
#include <memory>

#include "Step.h"
#include "ctrl/GameRender.h"

namespace kit {

class RenderCall {
public:
    explicit RenderCall(std::function<void()> each);
    ~RenderCall();
    RenderCall(const RenderCall&) = delete;
    RenderCall& operator=(const RenderCall&) = delete;

    void on(bool running);
    bool running() const { return running_; }
    Step start();
    Step stop();

private:
    // The dispatcher's owner key of this call: an object of its own, by identity.
    rt::ObjectPtr owner_;
    qarn::GameRender::Func func_;
    bool running_ = false;
};

}  // namespace kit
