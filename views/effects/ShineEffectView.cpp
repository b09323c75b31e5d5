#include "views/effects/ShineEffectView.h"

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "rt/BitmapData.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Runtime.h"

namespace qarn {

void ShineEffectView::init(uint32_t color, double startAlpha) {
    if (bitmapData) bitmapData->dispose();
    // At the screen's own size: drawn at whole pixels, the flash is blended straight onto the
    // frame (a small picture stretched over it would first be scaled up every time).
    bitmapData = rt::make<rt::BitmapData>(GameConfig::GAME_SIZE.x, GameConfig::GAME_SIZE.y, false, 0xFF000000 | color);
    scaleX = 1;
    scaleY = 1;
    isActive = true;
    if (color > 0x7FFFFF) {
        blendMode = rt::BlendMode::Add;
    } else {
        blendMode = rt::BlendMode::Darken;
        startAlpha *= 0.8;
    }
    alpha = startAlpha;
    alphaPercent_ = static_cast<int>(startAlpha * 100);
    frame_ = 0;
    gap_ = static_cast<int>(std::ceil(static_cast<double>(GameConfig::FPS_GAME) / GameConfig::FPS_SHINE_EFFECT)) - 1;
    lastStepTime_ = 0;
    loss_ = gap_ + 1;
    stepTime_ = 1000 / GameConfig::FPS_SHINE_EFFECT;
}

void ShineEffectView::render() {
    if (destroyed_ || !isActive) return;
    if (gap_ > 0 && ++frame_ % (gap_ + 1) != 0) return;
    const double now = rt::Runtime::current() ? rt::Runtime::current()->now() : 0;
    if (lastStepTime_ != 0 && stepTime_ > 0) {
        const double ratio = (now - lastStepTime_) / stepTime_;
        if (ratio > LAG_RATE) loss_ = std::max(loss_, std::ceil(loss_ * ratio));
    }
    lastStepTime_ = now;
    alphaPercent_ -= static_cast<int>(loss_);
    if (alphaPercent_ <= 5) {
        removeSelf();
        return;
    }
    alpha = alphaPercent_ / 100.0;
}

void ShineEffectView::removeSelf() {
    isActive = false;
    // A shine waiting in its pool keeps no screenful of pixels.
    if (bitmapData) bitmapData->dispose();
    bitmapData.reset();
    if (onRemove) onRemove(*this);
    if (auto p = parent()) p->removeChild(self<rt::DisplayObject>());
}

void ShineEffectView::destory() {
    destroyed_ = true;
    if (isActive) removeSelf();
    if (bitmapData) bitmapData->dispose();
    bitmapData.reset();
}

}  // namespace qarn
