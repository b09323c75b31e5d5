/*
 * Builds a 28-frame dust effect with a stop scripted on frame 17, nine frames ahead of its
 * end-of-act frame 26.
 */
#include "HeldEffectClip.h"

#include "WallBounceLook.h"

namespace wallBounceFighter {

HeldEffectClip::HeldEffectClip()
    : EffectClip({.frames = 28,
                  .endActOn = 26,
                  .marks = {{.kind = kit::Mark::Kind::Smoke, .from = 2, .to = 28, .y = -30, .size = 80, .color = WallBounceLook::dust}}}) {
    at(17, attacker.stop());
}

}  // namespace wallBounceFighter
