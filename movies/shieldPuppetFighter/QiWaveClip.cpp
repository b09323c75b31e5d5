/*
 * Holds the owner's `zhao2` shut up to frame 240 and leaves one frame later, so the wave is still
 * in the fight when the slot opens again.
 */
#include "QiWaveClip.h"

#include "PuppetLook.h"

namespace shieldPuppetFighter {

using kit::Mark;
using kit::seq;
using kit::unless;
using L = PuppetLook;

QiWaveClip::QiWaveClip()
    : CoolDownClip({.slots = {kit::Slot::zhao2}, .until = 240, .reopenOn = {"站立"}, .registersItself = true, .frames = 243}) {
    at(1, attacker.setCrossMap(true));
    at(241, attacker.removeSelf());
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 30, .x = 40, .y = -60, .size = 90, .color = L::jade});
}

}  // namespace shieldPuppetFighter
