#pragma once
// The fighter controller movie scripts talk to (`$fighter_ctrler`). It owns the fighter's
// hit model, effect controller and action machine and sets them up through the movie
// root's hooks in the order every fighter movie relies on: the hit model first, then
// `setEffectCtrler` (so attacks may be registered there), then `setFighterMcCtrler`. It
// takes the character clip (`initMc`), forwards the fighter's ticks to the action machine
// and turns the clip wrapper's measurements into world rectangles.
//
// This class carries what the fighter's set-up and ticks need, the fighter's voices and
// what the action machine asks of it (facing the target, the checker rectangles); the
// other script operations on statistics, the opponent, placement, portraits and
// transformation are not part of it yet.
//
//   auto ctrler = rt::make<FighterCtrler>();
//   root->call("setFighterCtrler", {ctrler});
//   ctrler->initFighter(fighter);          // setEffectCtrler, then setFighterMcCtrler
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/ctrler/FighterVoiceCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "rt/Class.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "rt/Rectangle.h"
#include "rt/Value.h"

namespace qarn {

class FighterMain;
class FighterMC;
class IFighterActionCtrl;

class FighterCtrler : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterCtrler")

    static constexpr const char* NO_EFFECT_HOOK = "初始化效果接口失败，SWF未定义setEffectCtrler()";
    static constexpr const char* NO_MC_HOOK = "初始化效果接口失败，SWF未定义setFighterMcCtrler()";
    static constexpr const char* NULL_MC = "FighterCtrler.initMc Error :: mc is null!";
    static constexpr const char* NO_MACHINE = "设置ctrler失败！";

    // The fighter's attack definitions; movies read it directly.
    FighterHitModelPtr hitModel;

    // Set-up, while the fighter's initlize runs and after the root's setFighterCtrler
    // hook got this controller. A missing hook raises rt::ScriptError with its text.
    void initFighter(const std::shared_ptr<FighterMain>& fighter);

    // Registers (or replaces) the attack definition `id`.
    HitVOPtr defineAction(const std::string& id, const rt::Value& obj = rt::Value());
    // The voice banks the engine plays: hurt, knock-down and knock-out.
    void defineHurtSound(std::vector<rt::ClassPtr> sounds);
    void defineHurtFlySound(std::vector<rt::ClassPtr> sounds);
    void defineDieSound(std::vector<rt::ClassPtr> sounds);
    // Wraps the form's character clip; the fighter goes to neutral on it.
    void initMc(const rt::MovieClipPtr& mc);

    // One logic tick and one animation tick of the action machine, when it exists.
    void render();
    void renderAnimate();
    // Hands the decision source to the action machine; traces NO_MACHINE without one.
    void setActionCtrl(const std::shared_ptr<IFighterActionCtrl>& ctrler);

    // The fighter faces its current target (1 when its x is smaller, else -1); nothing
    // without a target.
    void setDirectToTarget();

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

    const FighterEffectCtrlPtr& getEffectCtrl() const { return _effectCtrl; }
    const FighterMcCtrlerPtr& getMcCtrl() const { return _fighterMcCtrl; }
    const FighterVoiceCtrlerPtr& getVoiceCtrl() const { return _voiceCtrl; }
    // The action machine's clip wrapper, or none.
    std::shared_ptr<FighterMC> getFighterMc() const;

    // Destroys the effect controller, the action machine, the voice controller and the
    // hit model; drops the rectangle cache and the fighter.
    void destory();

private:
    // Nothing before the set-up or after destruction.
    void defineVoice(int id, std::vector<rt::ClassPtr> sounds);

    FighterEffectCtrlPtr _effectCtrl;
    FighterMcCtrlerPtr _fighterMcCtrl;
    FighterVoiceCtrlerPtr _voiceCtrl;
    std::weak_ptr<FighterMain> _fighter;
    std::map<std::string, std::shared_ptr<rt::Rectangle>, std::less<>> _rectCache;
};

using FighterCtrlerPtr = std::shared_ptr<FighterCtrler>;

}  // namespace qarn
