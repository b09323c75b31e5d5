#pragma once
// The steam aura of the human form's steam charge (the clip "蒸汽元件"): no enemy takes it
// as a target; on each pass of its frames 2 and 3 (one an animation tick) it takes
// 0.266666 qi from its owner and heals the owner 0.5 HP, for at most 300 passes, while the
// owner's qi stays above 0.222222. While it lives the charge finds it by its name.
#include "AttackClip.h"
#include "NumberField.h"
#include "interfaces/IGameSprite.h"

namespace giantFormFighter {

class SteamClip : public kit::AttackClip {
public:
    RT_CLASS("giantFormFighter::SteamClip")
    SteamClip();

    static constexpr double QI_A_PASS = 0.266666;
    static constexpr double QI_LEFT = 0.222222;
    static constexpr double HP_A_PASS = 0.5;

    // 0.5 HP to the owner.
    void poison();

private:
    qarn::GameSpritePtr owner() const;

    kit::NumberField Time{*this, "Time", 0};
};

}  // namespace giantFormFighter
