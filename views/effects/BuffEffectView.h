#pragma once
// An aura on a fighter for as long as one of its buffs runs: it starts over at its end,
// follows the fighter, and ends (giving the fighter its own colour back when the record
// tinted it) once the buff is finished.
//
//   auto aura = rt::make<BuffEffectView>(record);
//   aura->start(fighter->x(), fighter->y(), fighter->direct());
//   aura->setTarget(fighter);
//   aura->setBuff(buff);
#include <memory>

#include "fighter/vos/FighterBuffVO.h"
#include "views/effects/EffectView.h"

namespace qarn {

class FighterMain;

class BuffEffectView : public EffectView {
public:
    RT_CLASS("net.korrin.game.qarn.views.effects::BuffEffectView")

    explicit BuffEffectView(EffectVOPtr data);

    void setTarget(const GameSpritePtr& v) override;
    void setBuff(const FighterBuffVOPtr& v) { buff_ = v; }
    void render() override;

private:
    std::weak_ptr<FighterMain> fighter_;
    FighterBuffVOPtr buff_;
};

}  // namespace qarn
