#pragma once
// The controller an assist movie receives through its `setAssistCtrler` hook (kept as
// `$assisterCtrler`): the assist's own attack definitions and effect controller, the
// shared motion, stepping, landing and trigger operations, placement at the owner's
// target, launches of the root's children as bullets and attack sub-sprites, the test of
// the owner's last hit, and the end of the call. It lives with its assist for the whole
// fight; its landing label and trigger persist between calls.
//
//   ctrler->defineAction("kj1", def);      // in the hook: the child "kj1" is a hit box
//   ctrler->moveToTarget(-80, 0);          // 80 px behind the target, facing it
//   ctrler->fire("qiu", opts);             // a bullet from the child "qiu"
//   ctrler->finish();                      // effect, out of the fight, root on frame 1
#include <memory>
#include <optional>
#include <string>

#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/ctrler/ScriptedSpriteCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "lumo/utils/IRecord.h"
#include "rt/Ref.h"
#include "rt/Value.h"

namespace qarn {

class Assister;

class AssisiterCtrler : public ScriptedSpriteCtrler, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::AssisiterCtrler")

    AssisiterCtrler() = default;
    // Registers the script members by name; rt::make runs it.
    void init();

    // The assist's attack definitions, owned by the assist.
    rt::Ref<FighterHitModel> hitModel;
    // The assist's effect controller.
    rt::Ref<FighterEffectCtrl> effect;

    // Engine side, once when the assist is wrapped: the hit model, the assist, its effect
    // controller.
    void initAssister(const std::shared_ptr<Assister>& assister);

    HitVOPtr defineAction(const std::string& id, const rt::Value& obj = rt::Value());

    // The owner fighter's controller and action machine; none when the owner is no
    // fighter.
    rt::Ref<FighterCtrler> owner_fighter_ctrler() const;
    rt::Ref<FighterMcCtrler> owner_mc_ctrler() const;
    rt::Ref<IGameSprite> getOwner() const;
    rt::Ref<Assister> getSelf() const;
    // The owner fighter's current target, or none.
    rt::Ref<IGameSprite> getTarget() const;

    void setApplyG(bool v);
    // With a target: x = target x + x x facing, y = target y + y (each when given), then
    // facing the target when setDirect. No edge rule.
    void moveToTarget(std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt,
                      bool setDirect = true);
    // Facing 1 when the assist's x is smaller than the target's, else -1.
    void setDirectToTarget();
    // The owner fighter controller's test on its target; when true and playFrame is given,
    // the assist plays that label.
    bool justHit(const std::string& hitId, const rt::Value& playFrame = rt::Value(), bool includeDefense = false);
    // Launch the root's child mcName as a bullet (the assist's attack of exactly that id)
    // or as an attack sub-sprite (display-name rule); a missing child is looked for again
    // on the next animation tick.
    void fire(const std::string& mcName, const rt::Value& params = rt::Value());
    void addAttacker(const std::string& mcName, const rt::Value& params = rt::Value());
    // The named child's world rectangle meets the owner's area.
    bool checkHitOwner(const std::string& mcName);
    // Ends the call: the entrance effect again when asked, not attacking, out of the
    // fight, the root held on frame 1.
    void finish(bool showEffect = true);

    // Destroys the effect controller and the hit model, and drops the assist.
    void destory() override;

    // By name: `hitModel`, `effect` and the read-only `owner_fighter_ctrler` and
    // `owner_mc_ctrler`, with the typed members' answers.
    std::vector<lumo::RecordField> recordFields() override;

private:
    std::shared_ptr<Assister> assister() const;
    void launch(const std::string& mcName, const rt::Value& params, bool bullet);
};

using AssisiterCtrlerPtr = std::shared_ptr<AssisiterCtrler>;

}  // namespace qarn
