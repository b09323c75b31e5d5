/*
 * Runs a loop between frames 2 and 3 that trades the owner's qi for HP, and plays on to its end
 * once the time or the qi has run out.
 */
#include "SteamClip.h"

#include "GameSprites.h"
#include "GiantFormLook.h"
#include "rt/ScriptError.h"

namespace giantFormFighter {

using kit::Mark;

SteamClip::SteamClip() : AttackClip(6) {
    at(1, [this] {
        if (auto self = kit::sprites::of(*this)) kit::sprites::setAlive(self, false);
        Time = 300;
    });
    at(2, [this] {
        auto o = kit::sprites::asFighter(owner());
        // A missing owner stops the script before anything is counted or healed; on frame 3 it
        // merely lets the loop end.
        if (!o) throw rt::ScriptError("steam: its owner is no fighter");
        o->set("qi", o->get("qi").toNumber() - QI_A_PASS);
        Time = Time - 1;
        poison();
    });
    at(3, [this] {
        auto o = kit::sprites::asFighter(owner());
        // The test follows the payment, so the first pass is made whatever the qi: from 1 qi the
        // passes leave 0.733334, 0.466668 and 0.200002, and the third ends the loop.
        if (o && o->get("qi").toNumber() > QI_LEFT && Time > 0) attacker.gotoAndPlay("2")();
    });
    art.mark({.kind = Mark::Kind::Smoke, .from = 1, .to = 6, .x = 0, .y = -80, .size = 150, .color = GiantFormLook::steamColor});
    art.mark({.kind = Mark::Kind::Aura, .from = 1, .to = 6, .x = 0, .y = -70, .size = 130, .color = GiantFormLook::jadeColor});
}

qarn::GameSpritePtr SteamClip::owner() const {
    // The owner as its opponent's current target.
    const kit::EngineRef ownerSprite(attacker.ownerFighter.targetSprite, "getCurrentTarget");
    return kit::sprites::of(ownerSprite);
}

void SteamClip::poison() {
    auto self = kit::sprites::of(*this);
    auto o = kit::sprites::asFighter(kit::sprites::ownerOf(self));
    if (!o) throw rt::ScriptError("steam: no owner to heal");
    kit::sprites::setHp(o, kit::sprites::hp(o) + HP_A_PASS);
}

}  // namespace giantFormFighter
