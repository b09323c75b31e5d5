/*
 * Builds a two-frame fighter root that forms the puppet clip, its one attack and its stats on
 * frame 2.
 */
#include "SkeletonRoot.h"

#include "ShieldPuppetClip.h"

namespace shieldPuppetFighter {

SkeletonRoot::SkeletonRoot() : FighterRoot(2) {
    form<ShieldPuppetClip>(2, {.attacks = {{"shieldBreak", 0, 7, -12, -5, 0, 1, true}},
                               .stats = {.speed = 0, .jumpPower = 0, .heavy = 5, .defenseType = 1, .hp = 400}});
}

}  // namespace shieldPuppetFighter
