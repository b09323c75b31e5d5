#include "fighter/ctrler/FighterEffectCtrl.h"

#include <algorithm>

#include "ctrl/EffectCtrl.h"
#include "fighter/FighterMain.h"
#include "fighter/vos/FighterBuffVO.h"

namespace qarn {

FighterEffectCtrl::FighterEffectCtrl(const BaseGameSpritePtr& target) : _target(target) {
    if (target) _targetDisplay = target->getDisplay();
}

void FighterEffectCtrl::shake(double powX, double powY, double time) {
    EffectCtrl::I()->shake(0, 2 * std::max(powX, powY), static_cast<int>(time * 1000));
}

void FighterEffectCtrl::hitFloor(int type) {
    if (auto d = _targetDisplay.lock()) EffectCtrl::I()->hitFloorEffect(type, d->x, d->y);
}

void FighterEffectCtrl::touchFloor() {
    if (auto d = _targetDisplay.lock()) EffectCtrl::I()->touchFloorEffect(d->x, d->y);
}

void FighterEffectCtrl::endShake() {}

void FighterEffectCtrl::endShadow() {}

void FighterEffectCtrl::jump() {
    if (auto d = _targetDisplay.lock()) EffectCtrl::I()->jumpEffect(d->x, d->y);
}

void FighterEffectCtrl::jumpAir() {
    if (auto d = _targetDisplay.lock()) EffectCtrl::I()->jumpAirEffect(d->x, d->y);
}

void FighterEffectCtrl::ghostStep() {}

void FighterEffectCtrl::endGhostStep() {}

void FighterEffectCtrl::startGlow(unsigned) {}

void FighterEffectCtrl::endGlow() {}

void FighterEffectCtrl::energyExplode() {}

void FighterEffectCtrl::replaceSkill() {}

void FighterEffectCtrl::doEffectById(const std::string& id) {
    if (auto t = target()) EffectCtrl::I()->doEffectById(id, t->x(), t->y(), t->direct());
}

void FighterEffectCtrl::doBuffEffect(const std::string& id, const std::shared_ptr<FighterBuffVO>& buff) {
    if (auto fighter = std::dynamic_pointer_cast<FighterMain>(target())) EffectCtrl::I()->doBuffEffect(id, fighter, buff);
}

void FighterEffectCtrl::doHitEffect(const std::shared_ptr<HitVO>&, const rt::Rectangle&) {}

void FighterEffectCtrl::doDefenseEffect(const std::shared_ptr<HitVO>&, const rt::Rectangle&, int) {}

void FighterEffectCtrl::doSteelHitEffect(const std::shared_ptr<HitVO>&, const rt::Rectangle&) {}

void FighterEffectCtrl::doEffectById(const std::string&, double, double, int) {}

void FighterEffectCtrl::destory() {
    _target.reset();
    _targetDisplay.reset();
}

}  // namespace qarn
