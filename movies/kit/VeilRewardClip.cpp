/*
 * Sets up a short clip whose effects all start on frame 2.
 */
#include "VeilRewardClip.h"

#include "ctrl/EffectCtrl.h"

namespace kit {

VeilRewardClip::VeilRewardClip(const VeilReward& r) : AttackClip(20) {
    at(1, toBack());
    // The rate and duration are copied because the step runs after the constructor, when `r` may
    // be gone.
    at(2, attacker.effect.shine(r.shine), [this, rate = r.slowRate, ms = r.slowMs] {
        if (attacker.ref().resolve()) qarn::EffectCtrl::I()->slowDown(rate, ms);
    });
    art.mark({.kind = Mark::Kind::Aura, .from = 2, .to = 18, .x = 0, .y = -60, .size = 70, .color = r.shine});
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 12, .x = 0, .y = 0, .size = 90, .color = 0xFF00FF});
}

}  // namespace kit
