#pragma once
// The controller an attack clip receives through its `setAttackerCtrler` hook when it
// becomes an attack sub-sprite (kept by the movie as `$attacker_ctrler`): the shared
// motion, stepping, landing and trigger operations, placement at the owner's target,
// the owner's test of its last hit, leaving the stage's bounds, bullets launched from the
// attack clip, and the owner's controllers. It is released with its sub-sprite, so a call
// after `removeSelf` fails.
//
//   ctrler->moveToTarget(50, NAN);       // 50 px in front of the target, y unchanged
//   ctrler->fire("qiu", opts);           // a bullet from the child "qiu"
#include <cmath>
#include <memory>
#include <string>

#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/ctrler/ScriptedSpriteCtrler.h"
#include "lumo/utils/IRecord.h"
#include "rt/Ref.h"

namespace qarn {

class FighterAttacker;

class FighterAttackerCtrler : public ScriptedSpriteCtrler, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterAttackerCtrler")

    static constexpr const char* NO_HIT_MODEL = "hitModel error!";
    static constexpr const char* NO_HIT_VO = "hitVO error!";

    explicit FighterAttackerCtrler(FighterAttacker* attacker);
    // Registers the script members by name; rt::make runs it.
    void init();

    // The owner's effect controller (the owner fighter's or the owner assist's); set when
    // the sub-sprite gets its owner, so it is none inside the hook.
    rt::Ref<FighterEffectCtrl> effect;

    // The owner fighter's controller and action machine; none for an assist owner.
    rt::Ref<FighterCtrler> owner_fighter_ctrler() const;
    rt::Ref<FighterMcCtrler> owner_mc_ctrler() const;

    // Places the sub-sprite at the owner's target: x = target x + offsetX x facing, y =
    // target y + offsetY, each only when it is a number.
    void moveToTarget(double offsetX = NAN, double offsetY = NAN);
    void stopFollowTarget();
    // The owner fighter's test, or the owner assist's; false for another owner.
    bool justHit(const std::string& hitId);
    // Lets the sub-sprite leave the stage sideways and through the bottom, or not.
    void setCrossMap(bool v);
    // Launches the child mcName of the attack clip as a bullet with a copy of the owner
    // fighter's attack of that name, owned by the sub-sprite; a missing child is looked
    // for again on the next animation tick.
    void fire(const std::string& mcName, const rt::Value& params = rt::Value());

    void destory() override;

    // By name: `effect` and the read-only `owner_fighter_ctrler` and `owner_mc_ctrler`,
    // with the typed members' answers.
    std::vector<lumo::RecordField> recordFields() override;

private:
    std::shared_ptr<FighterAttacker> attacker() const;
};

using FighterAttackerCtrlerPtr = std::shared_ptr<FighterAttackerCtrler>;

}  // namespace qarn
