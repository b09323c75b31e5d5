#pragma once
// The boss bonus (`BOSS加成_4`, the attack sub-sprite "bossbuff" the character clip keeps
// running in boss mode): every pass from "loop" (frame 2) to frame 30 grants the owner,
// unless it is being hurt or knocked out or a round's intro runs, 2 per cent of its maximum
// HP, 15 super gauge and, while its energy is more than 15 below the maximum, 15 energy;
// then it loops. Each grant keeps the owner it found in the field `self` and its action
// state in `selfState`. Frame 1 does nothing: the clip sits there unhanded in the character
// clip until it is launched.
#include <memory>

#include "AttackClip.h"
#include "interfaces/IGameSprite.h"

namespace bossModeFighter {

class BossBonusClip : public kit::AttackClip {
public:
    RT_CLASS("bossModeFighter::BossBonusClip")
    BossBonusClip();

    static constexpr double hpShare = 0.02;
    static constexpr double qiGrant = 15;
    static constexpr double energyGrant = 15;

private:
    void grant();
    // The engine handed the clip its controller.
    bool handed() const;
    // The owner, found as its current opponent's current target; none without an opponent.
    qarn::GameSpritePtr ownerThroughOpponent() const;
};

}  // namespace bossModeFighter
