#pragma once
// The waterfall of the super "必杀" (`瀑布`): a column of water crashing down ahead of the
// fighter. It crosses the stage's bounds from frame 1, starts a steady 5 by 5 shake and a
// white flash through the owner's effects on frame 5 and ends the shake on frame 8 (an
// owner's new action ends it sooner), and clears its attacking flag on frame 22; its box
// "bs" hits on every frame it stands, before and after that.
#include "EffectClip.h"

namespace waterSwordFighter {

class WaterfallClip : public kit::EffectClip {
public:
    RT_CLASS("waterSwordFighter::WaterfallClip")
    WaterfallClip();
};

}  // namespace waterSwordFighter
