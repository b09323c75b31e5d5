/*
 * Sets up a 24-frame clip that registers on frame 1, before its wind mark shows on frames 2 to 22.
 */
#include "SkillTwoClip.h"

#include "PuppetLook.h"

namespace shieldPuppetFighter {

using kit::Mark;
using kit::seq;
using kit::unless;
using L = PuppetLook;

SkillTwoClip::SkillTwoClip() : AttackClip(24) {
    at(1, registerSelf(), attacker.setCrossMap(true));
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 22, .x = 0, .y = -60, .size = 100, .color = L::ochre});
}

}  // namespace shieldPuppetFighter
