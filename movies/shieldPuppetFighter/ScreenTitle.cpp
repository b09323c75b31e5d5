/*
 * Shows a jade slab on frames 2 to 106, then detaches itself on 107; without a parent there is
 * nothing to leave and the step does nothing.
 */
#include "ScreenTitle.h"

#include "PuppetLook.h"
#include "rt/DisplayObjectContainer.h"

namespace shieldPuppetFighter {

ScreenTitle::ScreenTitle() : DrawnClip(108) {
    at(1, [this] {
        x = -200;
        y = -230;
    });
    at(107, [this] {
        if (auto p = parent()) p->removeChild(self<rt::DisplayObject>());
    });
    art.mark({.kind = kit::Mark::Kind::Rock, .from = 2, .to = 106, .x = 200, .y = 40, .size = 90, .color = PuppetLook::jade});
}

}  // namespace shieldPuppetFighter
