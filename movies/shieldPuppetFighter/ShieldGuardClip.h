#pragma once
// The shield's guard (`EfAttacker`, the attack sprite "efAttacker" of the summoner): while
// it lives, on every animation tick (frame 1, labelled "start", which frame 2 plays again)
// it is no target for anyone, keeps the summoner unhittable and, while the puppet clip
// asks for it (`isDisallowBeHit`), the puppet too. It joins the fight's sprite list after
// the summoner, so the summoner stays unhittable through every hit check; the puppet's
// `breakShield` takes it out of the fight.
#include "AttackClip.h"

namespace shieldPuppetFighter {

class ShieldGuardClip : public kit::AttackClip {
public:
    RT_CLASS("shieldPuppetFighter::EfAttacker")
    ShieldGuardClip();

private:
    void guard();
};

}  // namespace shieldPuppetFighter
