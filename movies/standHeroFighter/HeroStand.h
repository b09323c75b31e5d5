#pragma once
// The stand (`HEROSTAND_11`, the character clip's child "SP"): summoned beside the
// fighter, it plays its summon strike unless the character clip sends it to one of its
// moves, strikes with boxes named after the fighter's attacks, opens follow-ups on its
// owner, pins the opponent to its carry point `move_mc` through its barrages, clashes with
// an opposing stand of its kind (the rush loops while the clash boxes meet) and removes
// itself. Its sounds: the rush's and the super barrage's `rushcry`, the special
// barrage's `zh32`.
#include "StandClip.h"

namespace standHeroFighter {

class HeroStand : public kit::StandClip {
public:
    RT_CLASS("standHeroFighter::HeroStand")
    HeroStand();

    // Two frames past the last sequence's jump to "end" (482): the engine takes an attack
    // clip out on its second-to-last frame, which would skip the end routine and leave the
    // root's `SP` up, so that no stand is summoned again.
    static constexpr int totalFrames = 484;

private:
    void drawn();
};

}  // namespace standHeroFighter
