#pragma once
// A screen of the screen controller (LumoStageCtrl): it builds its content, hands out
// the display object the controller puts on the root, learns when it is shown, and tears
// everything down again (listeners, frame callbacks, children) in `destory`.
//
//   struct TitleState : rt::Sprite, lumo::Istage {
//       RT_CLASS("net.korrin.game.qarn.state::TitleState")
//       rt::DisplayObjectPtr display() override { return self<rt::Sprite>(); }
//       void build() override { addChild(makeTitle()); }
//       void afterBuild() override {}
//       void destory(std::function<void()> back) override { removeChildren(); if (back) back(); }
//   };
#include <functional>
#include <memory>

#include "rt/DisplayObject.h"

namespace lumo {

class Istage {
public:
    virtual ~Istage() = default;

    // The screen's display object; asked once `build` has run.
    virtual rt::DisplayObjectPtr display() = 0;
    virtual void build() = 0;
    // The display is on the root now.
    virtual void afterBuild() = 0;
    // Releases the screen. A controller that waits for the screen passes `back`, which
    // the screen calls once it has finished; otherwise `back` is empty.
    virtual void destory(std::function<void()> back = nullptr) = 0;
};

using IstagePtr = std::shared_ptr<Istage>;

}  // namespace lumo
