#pragma once
// The shield-puppet fighter's root: the three hooks, a stop on frame 1 and one form frame,
// frame 2, which registers the fighter's 61 attacks, its one voice for the three voice
// events and its statistics (1000 HP, an energy gauge of 130), hands the character clip
// `mc` to the engine and clears the flags the clip, its attack clips and the shield share:
// `stoned` (the opponent is petrified), `dunbreak` (the shield's time is up, one tick) and
// `Ui` (an energy bar is in the HUD). `yuzhang` (a shield has been raised) stays unset
// until the first summon.
#include <vector>

#include "Attack.h"
#include "FighterRoot.h"

namespace shieldPuppetFighter {

struct PuppetRoot : kit::FighterRoot {
    RT_CLASS("shieldPuppetFighter::PuppetRoot")
    PuppetRoot();

    static const std::vector<kit::Attack>& attacks();
};

}  // namespace shieldPuppetFighter
