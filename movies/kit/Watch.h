#pragma once
// A handler a clip runs on every stage frame while it is on (an enter-frame listener):
// the watch of the opponent, a rule held frame after frame. It runs at the stage's rate,
// also while the fight logic is paused; turning it on twice changes nothing, and it lasts
// as long as its clip unless turned off.
//
//   kit::Watch hurtWatch{*this, [this] { makeHurtOpponentHittable(); }};
//   at(1, hurtWatch.start());
#include <functional>

#include "Step.h"
#include "rt/DisplayObject.h"
#include "rt/Listener.h"

namespace kit {

class Watch {
public:
    Watch(rt::DisplayObject& clip, std::function<void()> each);
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    void on(bool running);
    Step start();
    Step stop();

private:
    rt::DisplayObject& clip_;
    rt::Listener listener_;
};

}  // namespace kit
