#include "TolviheClip.h"

#include "RateLook.h"

namespace frameRateFighter {

TolviheClip::TolviheClip() : AttackClip(90) {
    at(1, attacker.setCrossMap(true));
    at(2, attacker.effect.startShake(1.4, 3));
    at(78, attacker.effect.endShake());
    at(84, [this] { ownerClip_.call("HitTheWall", {"tuong", "kk2"}); });
    art.mark({.kind = kit::Mark::Kind::Wind, .from = 2, .to = 90, .x = 0, .y = -60, .size = 110, .color = RateLook::fanColor});
    // Set down 77 px short of the opponent, the gust reaches forward over it.
    hitBox("kkatm", 2, 60, {-40, -120, 160, 120});
    hitBox("kk2atm", 62, 86, {-70, -130, 140, 130});
}

}  // namespace frameRateFighter
