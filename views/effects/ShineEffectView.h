#pragma once
// A full-screen colour flash that fades: an opaque picture of the colour over the 800 x 600
// screen, adding light for bright colours and darkening for dark ones.
// It fades on its own pace (FPS_SHINE_EFFECT steps a second, taken on the fight's frames)
// and speeds its fade up when frames come late.
//
//   auto shine = rt::make<ShineEffectView>();
//   shine->init(0xFFFF67, 0.2);
//   screen->addChild(shine);
//   shine->render();                       // every frame until it ends
#include <cstdint>
#include <functional>
#include <memory>

#include "rt/Bitmap.h"

namespace qarn {

class ShineEffectView : public rt::Bitmap {
public:
    RT_CLASS("net.korrin.game.qarn.views.effects::ShineEffectView")

    static constexpr double LAG_RATE = 1.2;

    // Called with the shine when it ends.
    std::function<void(ShineEffectView&)> onRemove;
    bool isActive = true;

    void init(uint32_t color = 0xFFFFFF, double alpha = 0.2);
    // The frame step.
    void render();
    // Ends the shine: inactive, onRemove, off its parent.
    void removeSelf();
    void destory();

    int alphaPercent() const { return alphaPercent_; }

private:
    double loss_ = 0;
    int alphaPercent_ = 0;
    int gap_ = 0;
    int frame_ = 0;
    bool destroyed_ = false;
    double lastStepTime_ = 0;
    double stepTime_ = 0;
};

using ShineEffectViewPtr = std::shared_ptr<ShineEffectView>;

}  // namespace qarn
