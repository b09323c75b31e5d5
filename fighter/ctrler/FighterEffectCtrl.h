#pragma once
// The effect front of one fighter or assist: screen shake, floor dust and the other
// effects of a move, passed on to the fight's effect controller with this sprite as the
// subject. Fighter movies keep it as `$effect_ctrler`; the action machine and the clip
// wrapper use the same object.
//
// Shakes, dust and buff effects go to the fight's effect controller; the screens, trails
// and glows are not wired yet and show nothing. The operations are virtual so that tests
// can see the calls.
#include <memory>
#include <string>

#include "interfaces/BaseGameSprite.h"
#include "rt/DisplayObject.h"
#include "rt/Object.h"
#include "rt/Rectangle.h"

namespace qarn {

class FighterBuffVO;
class HitVO;

class FighterEffectCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterEffectCtrl")

    explicit FighterEffectCtrl(const BaseGameSpritePtr& target);

    // One vertical shake of strength 2 x max(powX, powY) for `time` seconds (0: 500 ms).
    virtual void shake(double powX = 0, double powY = 3, double time = 0);
    // Floor impact at the subject: 0 "hit_floor", 1 "hit_floor_low", 2 "hit_floor_heavy"
    // with "hit_floor_yan".
    virtual void hitFloor(int type);
    // The "touch_floor" effect at the subject.
    virtual void touchFloor();
    // Ends the held shake and the after-image trail, each only when this controller
    // started it.
    virtual void endShake();
    virtual void endShadow();
    // The "jump" and "jump_air" effects at the subject.
    virtual void jump();
    virtual void jumpAir();
    // The ghost-step screen with its blue trail, and its end.
    virtual void ghostStep();
    virtual void endGhostStep();
    // An outer glow around the subject in `color`; its end only removes a glow of this
    // controller.
    virtual void startGlow(unsigned color = 0xFFFFFF);
    virtual void endGlow();
    // The hurt-break screens around the subject: the energy burst and the substitution.
    virtual void energyExplode();
    virtual void replaceSkill();
    // A buff's effects on the subject fighter: the one-shot effect `id` at its position
    // and facing, and the aura `id` that follows it until the buff is finished.
    virtual void doEffectById(const std::string& id);
    virtual void doBuffEffect(const std::string& id, const std::shared_ptr<FighterBuffVO>& buff);
    // What a hit shows on the subject where the hit rectangle `rect` lies: the hurt spark,
    // the guard spark for the FighterDefenseType, the armour spark, and a named effect at
    // a point with a facing.
    virtual void doHitEffect(const std::shared_ptr<HitVO>& hitvo, const rt::Rectangle& rect);
    virtual void doDefenseEffect(const std::shared_ptr<HitVO>& hitvo, const rt::Rectangle& rect, int defenseType);
    virtual void doSteelHitEffect(const std::shared_ptr<HitVO>& hitvo, const rt::Rectangle& rect);
    virtual void doEffectById(const std::string& id, double x, double y, int direct);
    // Drops the subject and its display.
    virtual void destory();

    BaseGameSpritePtr target() const { return _target.lock(); }

private:
    std::weak_ptr<BaseGameSprite> _target;
    std::weak_ptr<rt::DisplayObject> _targetDisplay;
};

using FighterEffectCtrlPtr = std::shared_ptr<FighterEffectCtrl>;

}  // namespace qarn
