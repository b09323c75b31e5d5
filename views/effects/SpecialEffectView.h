#pragma once
// An overlay on a struck fighter (fire, ice, shock): it follows the fighter and tints it
// by the record's colour offsets while it cycles on its "loop" label; once the fighter
// lies, bounces on the floor or is back in neutral it plays on from "finish", the
// fighter gets its own colour back and the overlay stays where it is until its end.
//
//   auto overlay = rt::make<SpecialEffectView>(EffectModel::I()->getEffect("fire_ing"));
//   overlay->start(fighter->x(), fighter->y(), fighter->direct());
//   overlay->setTarget(fighter);
//   overlay->render();                     // every pass: follow or finish
#include <memory>

#include "views/effects/EffectView.h"

namespace qarn {

class FighterMain;

class SpecialEffectView : public EffectView {
public:
    RT_CLASS("net.korrin.game.qarn.views.effects::SpecialEffectView")

    using EffectView::EffectView;

    void start(double x = 0, double y = 0, int direct = 1) override;
    // A fighter is kept and tinted when the record has colour offsets.
    void setTarget(const GameSpritePtr& v) override;
    void render() override;

    bool finished() const { return finished_; }

private:
    std::weak_ptr<FighterMain> fighter_;
    bool finished_ = false;
};

}  // namespace qarn
