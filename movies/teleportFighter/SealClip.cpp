/*
 * Drains the owner by a fixed amount on each pass of a loop over frames 20 to 60, testing for
 * death after each drain.
 */
#include "SealClip.h"

#include "GameSprites.h"
#include "TeleportLook.h"

namespace teleportFighter {

using kit::Mark;
using L = TeleportLook;

SealClip::SealClip() : OwnedClip(66) {
    method("test_kill", [this] { test_kill(); });
    label(20, "扣血");
    at(1, [this] {
        auto owner = ownerSprite();
        if (!owner) return;
        selfhp = kit::sprites::hp(owner);
        // Fixed here for the whole drain: 1000 HP gives 100 a pass, however low the HP falls.
        // Without an owner on frame 1 it stays 0.
        losehp = selfhp / 10;
    });
    at(30, drain(), kit::when([this] { return ownerDone(); }, attacker.removeSelf()));
    at(60, attacker.gotoAndPlay("扣血"));
    at(64, attacker.removeSelf());
    art.underMark({.kind = Mark::Kind::Ring, .from = 2, .to = 19, .x = 0, .y = -60, .size = 90, .color = 0x6A2C8C});
    art.mark({.kind = Mark::Kind::Smoke, .from = 20, .to = 63, .x = 0, .y = -60, .size = 70, .color = 0x6A2C8C});
}

// The HP is lowered before `test_kill`, which reads it. The step also declares the strike
// "sispbs4".
kit::Step SealClip::drain() {
    return {[this] {
                auto owner = ownerSprite();
                if (!owner) return;
                kit::sprites::setHp(owner, kit::sprites::hp(owner) - losehp);
                test_kill();
            },
            {{kit::Use::Kind::Strike, "sispbs4"}}};
}

void SealClip::test_kill() {
    auto owner = ownerSprite();
    // Acts only on an owner that is knocked out but still counts as alive, so a dead one is not
    // struck again.
    if (!owner || !kit::sprites::alive(owner) || !kit::sprites::knockedOut(owner)) return;
    kit::sprites::hitByOwnAttack(owner, "sispbs4", std::optional<rt::Rectangle>(owner->getBodyArea()));
}

}  // namespace teleportFighter
