#include "SealClip.h"

#include "TeleportLook.h"
#include "ctrl/GameLogic.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/models/FighterHitModel.h"

namespace teleportFighter {

using kit::Mark;
using L = TeleportLook;

SealClip::SealClip() : OwnedClip(66) {
    method("test_kill", [this] { test_kill(); });
    label(20, "扣血");
    at(1, [this] {
        auto owner = ownerSprite();
        if (!owner) return;
        selfhp = owner->hp;
        losehp = selfhp / 10;
    });
    at(30, drain(), kit::when([this] { return ownerDone(); }, attacker.removeSelf()));
    at(60, attacker.gotoAndPlay("扣血"));
    at(64, attacker.removeSelf());
    art.underMark({.kind = Mark::Kind::Ring, .from = 2, .to = 19, .x = 0, .y = -60, .size = 90, .color = 0x6A2C8C});
    art.mark({.kind = Mark::Kind::Smoke, .from = 20, .to = 63, .x = 0, .y = -60, .size = 70, .color = 0x6A2C8C});
}

kit::Step SealClip::drain() {
    return {[this] {
                auto owner = ownerSprite();
                if (!owner) return;
                owner->hp -= losehp;
                test_kill();
            },
            {{kit::Use::Kind::Strike, "sispbs4"}}};
}

void SealClip::test_kill() {
    auto owner = ownerSprite();
    if (!owner || !owner->isAlive || !qarn::GameLogic::checkFighterDie(*owner)) return;
    auto ctrler = owner->getCtrler();
    auto hit = ctrler && ctrler->hitModel ? ctrler->hitModel->getHitVO("sispbs4") : nullptr;
    if (hit) owner->beHit(hit, std::optional<rt::Rectangle>(owner->getBodyArea()));
}

}  // namespace teleportFighter
