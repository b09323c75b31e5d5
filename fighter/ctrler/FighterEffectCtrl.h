#pragma once
// The effect front of one fighter or assist: screen shakes and flashes, slow motion,
// after-image trails, the glow of armour, the super-move, transformation, ghost-step and
// hurt-break screens, dust, footsteps and the sparks of hits, passed on to the fight's
// effect controller with this sprite as the subject. Fighter movies keep it as
// `$effect_ctrler` and call it by name; the action machine and the clip wrapper use the
// same object. The held shake, the trail and the glow are marked when this front starts
// them, so that ending them is safe at any time and touches only its own.
//
//   auto front = rt::make<FighterEffectCtrl>(fighter);
//   front->shadow(0, 0, 255);
//   front->endShadow();
//   front->call("bisha", {true, "1"});     // the ultimate with portrait "1"
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "interfaces/BaseGameSprite.h"
#include "rt/Class.h"
#include "rt/DisplayObject.h"
#include "rt/Object.h"
#include "rt/Rectangle.h"

namespace qarn {

class FighterBuffVO;
class FighterMain;
class HitVO;

class FighterEffectCtrl : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterEffectCtrl")

    static constexpr const char* NO_BISHA_FACE = "未定义必杀特写:";
    static constexpr const char* DESTROYED = "FighterEffectCtrl :: the controller was destroyed";
    static constexpr unsigned GLOW_MARGIN = 20;

    explicit FighterEffectCtrl(const BaseGameSpritePtr& target);
    // Defines the members movie scripts call by name.
    void init();

    // Registers a picture class as portrait `id`.
    void setBishaFace(const std::string& id, const rt::ClassPtr& face);
    // A flash in `color`: opacity 0.3 for white, 0.2 for any other colour.
    void shine(unsigned color = 0xFFFFFF);
    // One vertical shake of strength 2 x max(powX, powY) for `time` seconds (0: 500 ms).
    virtual void shake(double powX = 0, double powY = 3, double time = 0);
    // A held shake, marked on this front; its end acts only on this front's mark.
    void startShake(double powX = 0, double powY = 3);
    virtual void endShake();
    // An after-image trail of the subject's display with these colour offsets, marked.
    void shadow(int r = 0, int g = 0, int b = 0);
    virtual void endShadow();
    // "dash_air" in the air, else "dash", at the subject facing its way.
    void dash();
    // The super-move screen for the subject (the ultimate with `isSuper`), with the
    // portrait registered as `face` when one is named; its end.
    void bisha(bool isSuper = false, const std::optional<std::string>& face = std::nullopt);
    void endBisha();
    // The transformation screen of the subject fighter; its end acts only while the
    // fighter is transforming.
    void startWanKai(const std::optional<std::string>& face = std::nullopt);
    void endWanKai();
    // A footstep sound, or the "ghost_step" effect during a ghost step.
    void walk();
    // Floor impact at the subject: 0 "hit_floor", 1 "hit_floor_low", 2 "hit_floor_heavy"
    // with "hit_floor_yan".
    virtual void hitFloor(int type);
    // The "touch_floor", "jump" and "jump_air" effects at the subject.
    virtual void touchFloor();
    virtual void jump();
    virtual void jumpAir();
    // Slow motion at rate 1.5 for `time` seconds; 0 until normal speed is resumed.
    void slowDown(double time);
    // The ghost-step screen with its blue trail, and its end.
    virtual void ghostStep();
    virtual void endGhostStep();
    // A glow of `color` around the subject, drawn on a copy of it; its end only removes
    // a glow of this front.
    virtual void startGlow(unsigned color = 0xFFFFFF);
    virtual void endGlow();
    // The hurt-break screens around the subject: the energy burst and the substitution.
    virtual void energyExplode();
    virtual void replaceSkill();
    // A buff's effects on the subject fighter: the one-shot effect `id` at its position
    // and facing, and the aura `id` that follows it until the buff is finished.
    virtual void doEffectById(const std::string& id);
    virtual void doBuffEffect(const std::string& id, const std::shared_ptr<FighterBuffVO>& buff);
    // What a hit shows where the hit rectangle `rect` lies: the hurt spark on the subject,
    // the guard spark for the FighterDefenseType, the armour spark on the subject, and a
    // named effect at a point with a facing.
    virtual void doHitEffect(const std::shared_ptr<HitVO>& hitvo, const rt::Rectangle& rect);
    virtual void doDefenseEffect(const std::shared_ptr<HitVO>& hitvo, const rt::Rectangle& rect, int defenseType);
    virtual void doSteelHitEffect(const std::shared_ptr<HitVO>& hitvo, const rt::Rectangle& rect);
    virtual void doEffectById(const std::string& id, double x, double y, int direct);
    // Drops the subject, its display and the portraits.
    virtual void destory();

    BaseGameSpritePtr target() const { return _target.lock(); }
    bool inGhostStep() const { return _inGhostStep; }

private:
    void defineScriptMembers();
    // A new smoothed picture of the portrait registered as `id`; none for no id, and
    // none with a message for an id never registered.
    rt::DisplayObjectPtr bishaFace(const std::optional<std::string>& id) const;
    std::shared_ptr<FighterMain> fighter() const;

    std::weak_ptr<BaseGameSprite> _target;
    std::weak_ptr<rt::DisplayObject> _targetDisplay;
    bool _inGhostStep = false;
    bool _isShakeIng = false;
    bool _isShadowIng = false;
    bool _isGlowIng = false;
    std::map<std::string, rt::ClassPtr> _faceObj;
};

using FighterEffectCtrlPtr = std::shared_ptr<FighterEffectCtrl>;

}  // namespace qarn
