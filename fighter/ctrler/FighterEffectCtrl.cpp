#include "fighter/ctrler/FighterEffectCtrl.h"

namespace qarn {

FighterEffectCtrl::FighterEffectCtrl(const BaseGameSpritePtr& target) : _target(target) {
    if (target) _targetDisplay = target->getDisplay();
}

void FighterEffectCtrl::shake(double, double, double) {}

void FighterEffectCtrl::hitFloor(int) {}

void FighterEffectCtrl::touchFloor() {}

void FighterEffectCtrl::endShake() {}

void FighterEffectCtrl::endShadow() {}

void FighterEffectCtrl::jump() {}

void FighterEffectCtrl::jumpAir() {}

void FighterEffectCtrl::ghostStep() {}

void FighterEffectCtrl::endGhostStep() {}

void FighterEffectCtrl::startGlow(unsigned) {}

void FighterEffectCtrl::endGlow() {}

void FighterEffectCtrl::energyExplode() {}

void FighterEffectCtrl::replaceSkill() {}

void FighterEffectCtrl::doEffectById(const std::string&) {}

void FighterEffectCtrl::doBuffEffect(const std::string&, const std::shared_ptr<FighterBuffVO>&) {}

void FighterEffectCtrl::doHitEffect(const std::shared_ptr<HitVO>&, const rt::Rectangle&) {}

void FighterEffectCtrl::doDefenseEffect(const std::shared_ptr<HitVO>&, const rt::Rectangle&, int) {}

void FighterEffectCtrl::doSteelHitEffect(const std::shared_ptr<HitVO>&, const rt::Rectangle&) {}

void FighterEffectCtrl::doEffectById(const std::string&, double, double, int) {}

void FighterEffectCtrl::destory() {
    _target.reset();
    _targetDisplay.reset();
}

}  // namespace qarn
