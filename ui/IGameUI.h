#pragma once
// The fight HUD as the fight screen and its HUD holder drive it: volume, per-frame and
// per-animation-tick updates, its display and its release. The round displays, hit
// counters join this contract with the HUD itself.
#include <memory>

#include "rt/DisplayObject.h"
#include "rt/Object.h"

namespace qarn {

class IGameUI : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ui::IGameUI")

    // Volume of the sounds the HUD's clips play, 0 to 1.
    virtual void setVolume(double v) = 0;
    virtual void destory() = 0;
    // The HUD's display object.
    virtual rt::DisplayObjectPtr getUI() = 0;
    virtual void render() = 0;
    virtual void renderAnimate() = 0;
    // Shows (hides) the bars: HP, energy and super gauge, both assist gauges.
    virtual void fadIn(bool animate = true) = 0;
    // Shows the pause dialog, made on first use; resume hides it.
    virtual void pause() = 0;
    virtual void resume() = 0;
};

using GameUIInterfacePtr = std::shared_ptr<IGameUI>;

}  // namespace qarn
