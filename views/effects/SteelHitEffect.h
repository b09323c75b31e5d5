#pragma once
// The spark of a hit on an armoured fighter: drawn once, and while the hit-stop the
// effect controller started for it lasts, the fighter is tinted white (yellow, with a
// yellow flash, for super armour). A fighter without armour is not tinted.
//
//   auto spark = rt::make<SteelHitEffect>(EffectModel::I()->getEffect("steel_hit_kan"));
//   spark->start(x, y);
//   spark->setTarget(fighter);             // after the controller's freeze started
#include <memory>

#include "views/effects/EffectView.h"

namespace qarn {

class SteelHitEffect : public EffectView {
public:
    RT_CLASS("net.korrin.game.qarn.views.effects::SteelHitEffect")

    static constexpr double TINT = 150;

    using EffectView::EffectView;

    void setTarget(const GameSpritePtr& v) override;
};

}  // namespace qarn
