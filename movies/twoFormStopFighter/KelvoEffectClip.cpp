/*
 * Turns one options record into frame scripts: the base takes the slot ban, the look is laid next,
 * and shakes, the stop and the owner's label are added on top.
 */
#include "KelvoEffectClip.h"

namespace twoFormStopFighter {

// Takes the ban by value, so the clip's length is set on a copy and the caller's options stay
// unchanged.
kit::CoolDown KelvoEffectClip::lengthened(kit::CoolDown ban, int frames) {
    ban.frames = frames;
    return ban;
}

KelvoEffectClip::KelvoEffectClip(const KelvoEffect& o) : CoolDownClip(lengthened(o.ban, o.look.frames)) {
    lay(o.look);
    for (const auto& q : o.quakes) {
        if (q.renewed) {
            every(q.from, q.to, 1, attacker.effect.startShake(q.x, q.y));
            at(q.to + 1, attacker.effect.endShake());
        } else {
            at(q.from, attacker.effect.startShake(q.x, q.y));
            at(q.to, attacker.effect.endShake());
        }
    }
    // In `daodao_44` this stops stepping on 30, so the owner's label on 32 is reached only through
    // the jump to "hit" on 31.
    if (o.stopOn) at(*o.stopOn, attacker.stop());
    // A label of the owner's clip, which this clip's own check cannot see.
    if (o.ownerPlays)
        at(o.ownerPlays->first, [this, label = o.ownerPlays->second] { ownerRootMachine_.ref().call("gotoAndPlay", {label}); });
}

}  // namespace twoFormStopFighter
