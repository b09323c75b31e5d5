#pragma once
// An after-image trail: every third effect tick a copy of the followed display object is
// drawn where it stands, tinted by the colour offsets, put behind every sprite of its
// layer and faded out over eight ticks. Stopping it lets the copies fade; it ends when the
// last one is gone.
//
//   auto trail = rt::make<ShadowEffectView>(fighterDisplay, 0, 0, 255);
//   trail->container = playerLayer;
//   trail->onRemove = [](ShadowEffectView& t) { ... };
//   trail->render();                        // once per effect tick
#include <functional>
#include <memory>
#include <vector>

#include "rt/Bitmap.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Object.h"

namespace qarn {

class ShadowEffectView : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.views.effects::ShadowEffectView")

    static constexpr double FADE_PER_TICK = 0.1;
    static constexpr double START_ALPHA = 0.8;
    static constexpr int COPY_GAP = 1;

    explicit ShadowEffectView(const rt::DisplayObjectPtr& target, int r = 0, int g = 0, int b = 0);

    rt::DisplayObjectPtr target;
    int r = 0;
    int g = 0;
    int b = 0;
    rt::ContainerPtr container;
    bool stopShadow = false;
    std::function<void(ShadowEffectView&)> onRemove;

    // The tick step.
    void render();
    void destory();

    const std::vector<rt::BitmapPtr>& copies() const { return copies_; }

private:
    void makeCopy();

    int counter_ = 0;
    std::vector<rt::BitmapPtr> copies_;
};

using ShadowEffectViewPtr = std::shared_ptr<ShadowEffectView>;

}  // namespace qarn
