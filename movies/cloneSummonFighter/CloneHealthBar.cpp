/*
 * Draws the bar from two strips that share one left edge at x -50.
 */
#include "CloneHealthBar.h"

#include "SummonColours.h"
#include "rt/Sprite.h"

namespace cloneSummonFighter {

namespace {

// The inset widens the strip on all four sides: 2 gives 104 by 12 px around the 100 by 8 fill.
rt::DisplayObjectPtr strip(uint32_t colour, double inset, double alpha) {
    auto s = rt::make<rt::Sprite>();
    s->graphics.beginFill(colour, alpha);
    s->graphics.drawRect(-inset, -inset, CloneHealthBar::FULL + 2 * inset, 8 + 2 * inset);
    s->graphics.endFill();
    return s;
}

}  // namespace

CloneHealthBar::CloneHealthBar() : KitClip(FRAMES) {
    place(1, FRAMES, "frame", [] { return strip(colours::ink, 2, 0.85); }).at(-FULL / 2, 0);
    place(1, FRAMES, "bar", [] { return strip(colours::leaf, 0, 1); }).at(-FULL / 2, 0);
    at(FRAMES, [this] { gotoAndPlay(1); });
}

}  // namespace cloneSummonFighter
