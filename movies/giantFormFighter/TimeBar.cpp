/*
 * Counts an ally's time by the clip's own playhead: the frame number sets the width of the fill,
 * and the end of the count is written to the root two levels up.
 */
#include "TimeBar.h"

#include "GiantFormLook.h"
#include "rt/ScriptError.h"
#include "rt/Sprite.h"

namespace giantFormFighter {

namespace {

std::shared_ptr<rt::Sprite> strip(uint32_t colour, double inset, double alpha) {
    auto s = rt::make<rt::Sprite>();
    s->graphics.beginFill(colour, alpha);
    // The inset is added on each side: 2 gives a backing of 104 by 12 around the fill of 100 by 8.
    s->graphics.drawRect(-inset, -inset, TimeBar::FULL + 2 * inset, 8 + 2 * inset);
    s->graphics.endFill();
    return s;
}

}  // namespace

TimeBar::TimeBar() : KitClip(FRAMES) {
    place(1, FRAMES, "frame", [] { return strip(0x1A1814, 2, 0.85); }).at(-FULL / 2, 0);
    place(1, FRAMES, "bar", [] { return strip(GiantFormLook::jadeColor, 0, 1); }).at(-FULL / 2, 0);
    // The fill runs down over the frames up to 301.
    during(2, 300, [this] {
        // Frame 151 gives 1 - 150 / 300, half the width. The strip is drawn from x 0, so it
        // shrinks towards its left end.
        if (auto fill = getChildByName("bar")) fill->scaleX = std::max(0.0, 1.0 - (currentFrame() - 1) / 300.0);
    });
    at(301, [this] {
        auto clip = parent();
        auto root = clip ? clip->parent() : nullptr;
        if (!root) throw rt::ScriptError("time bar: not on a giant's root");
        root->set("hp", 0);
    });
    at(FRAMES, [this] { gotoAndPlay(107); });
}

}  // namespace giantFormFighter
