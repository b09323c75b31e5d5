/*
 * Draws four streaks on ten frames and loops them until something outside removes the clip.
 */
#include "SpeedLineClip.h"

#include "EnergyLook.h"

namespace energyBarFighter {

using kit::Mark;

SpeedLineClip::SpeedLineClip() : DrawnClip(10) {
    label(2, "loop");
    at(8, [this] { gotoAndPlay(rt::Value("loop")); });
    at(9, [this] {
        if (auto p = parent()) p->removeChild(self<rt::DisplayObject>());
    });
    jumpsTo("loop");
    // Odd streaks start on frame 3 in violet; the fourth sits at x -94, y -102.
    for (int i = 0; i < 4; ++i)
        art.mark({.kind = Mark::Kind::Wind, .from = 2 + i % 2, .to = 8, .x = -40.0 - 18 * i, .y = -30.0 - 24 * i, .size = 70,
                  .angle = 180, .color = i % 2 ? EnergyLook::violet : 0xE8E0F8});
}

}  // namespace energyBarFighter
