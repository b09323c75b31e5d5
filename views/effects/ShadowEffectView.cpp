/*
 * Leaves fading copies of a display object behind it. Each render may add a copy through makeCopy
 * and then fades all of them, disposing those that have run out. Once stopShadow is set no copies
 * are added, and onRemove is called when none remain.
 */
#include "views/effects/ShadowEffectView.h"

#include <optional>

#include "lumo/utils/LumoUtils.h"
#include "rt/BitmapData.h"
#include "rt/ColorTransform.h"

namespace qarn {

ShadowEffectView::ShadowEffectView(const rt::DisplayObjectPtr& targetIn, int rIn, int gIn, int bIn)
    : target(targetIn), r(rIn), g(gIn), b(bIn) {}

void ShadowEffectView::render() {
    if (stopShadow) {
        if (copies_.empty()) {
            if (onRemove) onRemove(*this);
            return;
        }
    } else if (counter_++ > COPY_GAP) {
        makeCopy();
        counter_ = 0;
    }
    std::erase_if(copies_, [](const rt::BitmapPtr& copy) {
        copy->alpha -= FADE_PER_TICK;
        // Repeated subtraction of 0.1 may not land exactly on 0, so a tiny remainder counts as
        // gone. A new copy is faded in the tick that made it, so it first shows at 0.7.
        if (copy->alpha > 1e-9) return false;
        if (auto p = copy->parent()) p->removeChild(copy);
        if (copy->bitmapData) copy->bitmapData->dispose();
        return true;
    });
}

void ShadowEffectView::makeCopy() {
    if (!target || !container) return;
    std::optional<rt::ColorTransform> tint;
    // Offsets of 0, 0, 0 mean no tint at all.
    if (r != 0 || g != 0 || b != 0) {
        tint = rt::ColorTransform{};
        tint->redOffset = r;
        tint->greenOffset = g;
        tint->blueOffset = b;
    }
    auto copy = lumo::LumoUtils::drawDisplay(target.get(), true, true, 0, tint);
    if (!copy) return;
    const auto bounds = target->getBounds(target.get());
    copy->alpha = START_ALPHA;
    // The scale carries the mirroring: with target x 300 and bounds x -40, the copy stands at 260
    // for scaleX 1 and at 340 for scaleX -1.
    copy->x = target->x + bounds.x * target->scaleX;
    copy->y = target->y + bounds.y;
    copy->scaleX = target->scaleX;
    copy->scaleY = target->scaleY;
    container->addChildAt(copy, 0);
    copies_.push_back(copy);
}

void ShadowEffectView::destory() {
    for (auto& copy : copies_) {
        if (auto p = copy->parent()) p->removeChild(copy);
        if (copy->bitmapData) copy->bitmapData->dispose();
    }
    copies_.clear();
}

}  // namespace qarn
