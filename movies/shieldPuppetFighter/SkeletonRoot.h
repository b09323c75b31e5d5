#pragma once
// The shield puppet's root (`Skeleton`): a fighter root of its own with the three hooks,
// which the summon wraps into a computer-driven fighter of the summoner's side. Its set-up
// frame 2, reached only with a fighter controller, registers the one attack
// "shieldBreak", 400 HP, speed and jump power 0, weight 5 and the hand guard spark, and
// hands over the puppet clip `mc` (ShieldPuppetClip). No voices, no faces.
#include "FighterRoot.h"

namespace shieldPuppetFighter {

class SkeletonRoot : public kit::FighterRoot {
public:
    RT_CLASS("shieldPuppetFighter::Skeleton")
    SkeletonRoot();
};

}  // namespace shieldPuppetFighter
