#pragma once
// The fighter controller movie scripts talk to (`$fighter_ctrler`). It owns the fighter's
// hit model, effect controller and action machine and sets them up through the movie
// root's hooks in the order every fighter movie relies on: the hit model first, then
// `setEffectCtrler` (so attacks may be registered there), then `setFighterMcCtrler`. It
// takes the character clip (`initMc`), forwards the fighter's ticks to the action machine
// and turns the clip wrapper's measurements into world rectangles. Form frames register
// attacks, portraits, voices and statistics through it; scripts move and query the
// opponent, place the fighter and transform it (`doWanKai`).
//
// Scripts reach the operations directly and by name (`call`); a by-name call of a member
// the controller lacks (`stopMove`, `xmng`) raises rt::ScriptError and ends that script.
// The statistics (`hp`, `energy`, `speed`, `jumpPower`, `heavy`, `defenseType`) and the
// read-only `self`, `target` and `hitModel` are reachable by name as well, as the record's
// declared properties (`get` / `set`, and lumo::LumoUtils::getByName / putByName), with
// the same effects as the direct calls: a statistic written by name goes into the record.
// The by-name members hold the controller weakly, so a copy a movie keeps in its root
// (`defineAction`) stays bound to this controller and fails once it is gone.
//
//   auto ctrler = rt::make<FighterCtrler>();
//   root->call("setFighterCtrler", {ctrler});
//   ctrler->initFighter(fighter);          // setEffectCtrler, then setFighterMcCtrler
//   ctrler->hp(1200);                      // from the form frame
//   ctrler->call("moveToTarget", {60, 0}); // 60 px in front of the target, facing it
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/MovieContract.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/ctrler/FighterVoiceCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "interfaces/IGameSprite.h"
#include "lumo/utils/IRecord.h"
#include "rt/Class.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "rt/Rectangle.h"
#include "rt/Ref.h"
#include "rt/Value.h"

namespace qarn {

class FighterMain;
class FighterMC;
class IFighterActionCtrl;

class FighterCtrler : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterCtrler")

    static constexpr const char* NO_EFFECT_HOOK = MovieContract::NO_EFFECT_CTRLER_HOOK;
    static constexpr const char* NO_MC_HOOK = MovieContract::NO_FIGHTER_MC_CTRLER_HOOK;
    static constexpr const char* NULL_MC = MovieContract::NULL_MC;
    static constexpr const char* NO_MACHINE = MovieContract::NO_MACHINE;
    static constexpr const char* DESTROYED = "FighterCtrler :: the controller was destroyed";

    // A closed range [low, high] of a distance; none always passes.
    using Range = std::optional<std::array<double, 2>>;

    // The fighter's attack definitions; movies read it directly.
    rt::Ref<FighterHitModel> hitModel;

    // Registers the script members by name; rt::make runs it.
    void init();

    // Set-up, while the fighter's initlize runs and after the root's setFighterCtrler
    // hook got this controller. A missing hook raises rt::ScriptError with its text.
    void initFighter(const std::shared_ptr<FighterMain>& fighter);

    // Registers (or replaces) the attack definition `id`.
    HitVOPtr defineAction(const std::string& id, const rt::Value& obj = rt::Value());
    // The voice banks the engine plays: hurt, knock-down and knock-out.
    void defineHurtSound(std::vector<rt::ClassPtr> sounds);
    void defineHurtFlySound(std::vector<rt::ClassPtr> sounds);
    void defineDieSound(std::vector<rt::ClassPtr> sounds);
    // A super-move portrait for the effect controller, under `id`.
    void defineBishaFace(const std::string& id, const rt::ClassPtr& face);
    // Wraps the form's character clip; the fighter goes to neutral on it, or, after
    // doWanKai, plays "开场" in the transformation state.
    void initMc(const rt::MovieClipPtr& mc);
    // Marks a transformation and stops the root on the next frame (0) or on `frame`; that
    // frame's script defines the new form and calls initMc.
    void doWanKai(int frame = 0);

    // Statistics. Writing hp sets hp, hpMax and the base HP the fight rules scale
    // (customHpMax); writing energy sets energy and energyMax.
    double hp() const;
    void hp(double v);
    double energy() const;
    void energy(double v);
    double speed() const;
    void speed(double v);
    double jumpPower() const;
    void jumpPower(double v);
    double heavy() const;
    void heavy(double v);
    int defenseType() const;
    void defenseType(int v);

    // Up to hpMax; the percentages are of hpMax.
    void addHp(double v);
    void addHpPercent(double v);
    // Through the fighter's damage rule.
    void loseHp(double v);
    void loseHpPercent(double v);

    // The fighter's display (the movie root). The base's self<T>() stays reachable.
    using rt::Object::self;
    rt::Ref<rt::DisplayObject> self() const;
    // The current target's display, or none.
    rt::Ref<rt::DisplayObject> target() const;
    rt::Ref<IGameSprite> getTargetSP() const;
    // The target's action state when it is a fighter, else 0.
    int getTargetState() const;
    // Base sprite targets only; the velocity clears the damping.
    void setTargetVelocity(double x, double y);
    void setTargetDamping(double x, double y);
    // The target's distance in front (dx along the facing) and below (dy) lies in the
    // ranges, bounds included. False without a target.
    bool targetInRange(Range rx = std::nullopt, Range ry = std::nullopt) const;
    // The target fighter's current hurt comes from attack hitId (or, with includeDefense
    // and no hurt, its last guarded attack does).
    bool justHit(const std::string& hitId, bool includeDefense = false) const;

    // One logic tick and one animation tick of the action machine, when it exists.
    void render();
    void renderAnimate();
    // Hands the decision source to the action machine; traces NO_MACHINE without one.
    void setActionCtrl(const std::shared_ptr<IFighterActionCtrl>& ctrler);

    // The fighter faces its current target (1 when its x is smaller, else -1); nothing
    // without a target.
    void setDirectToTarget();
    // Moves the fighter now by x along its facing and y downward.
    void moveOnce(double x = 0, double y = 0);
    // Places the fighter at x along its facing from the target (a positive x flips to the
    // side with room at the stage's edges) and y below it, then faces it when asked.
    // Nothing without a target.
    void moveToTarget(std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt,
                      bool setDirect = true);
    // Lets the body pass through other bodies.
    void setCross(bool v);

    // World rectangles from the clip wrapper's measurements, rewritten in place under
    // fixed cache ids ("hit" + index, "body", "hitRange_" + id).
    std::vector<HitVOPtr> getCurrentHits();
    std::optional<rt::Rectangle> getBodyArea();
    std::optional<rt::Rectangle> getHitRange(std::string_view id);
    // The named child of the character clip in world space, under cache id "hit_check";
    // none without that child.
    std::optional<rt::Rectangle> getHitCheckRect(std::string_view name);
    // The one rectangle kept under cacheId: callers may hold it; it follows every later
    // computation under that id.
    std::shared_ptr<rt::Rectangle> cachedRect(const std::string& cacheId);
    // A rectangle of the fighter root's space in world space, written into the cache
    // under cacheId.
    rt::Rectangle getCurrentRect(const rt::Rectangle& rect, const std::string& cacheId);

    rt::Ref<FighterEffectCtrl> getEffectCtrl() const { return _effectCtrl; }
    rt::Ref<FighterMcCtrler> getMcCtrl() const { return _fighterMcCtrl; }
    rt::Ref<FighterVoiceCtrler> getVoiceCtrl() const { return _voiceCtrl; }
    // The action machine's clip wrapper, or none.
    rt::Ref<FighterMC> getFighterMc() const;

    // Destroys the effect controller, the action machine, the voice controller and the
    // hit model; drops the rectangle cache and the fighter.
    void destory();

    std::vector<lumo::RecordField> recordFields() override;

private:
    // Nothing before the set-up or after destruction.
    void defineVoice(int id, std::vector<rt::ClassPtr> sounds);
    void defineScriptMembers();
    std::shared_ptr<FighterMain> fighter() const { return _fighter.lock(); }

    bool _doingWankai = false;

    FighterEffectCtrlPtr _effectCtrl;
    FighterMcCtrlerPtr _fighterMcCtrl;
    FighterVoiceCtrlerPtr _voiceCtrl;
    std::weak_ptr<FighterMain> _fighter;
    std::map<std::string, std::shared_ptr<rt::Rectangle>, std::less<>> _rectCache;
};

using FighterCtrlerPtr = std::shared_ptr<FighterCtrler>;

}  // namespace qarn
