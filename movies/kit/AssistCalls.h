#pragma once
// The timeline vocabulary of an assist: the operations of the assist controller the root
// keeps in `$assisterCtrler`, each made into a step of a frame table, and the owner's
// controllers it leads to.
//
//   at(36, ctrl.moveToTarget(-100, 0, false), ctrl.move(10, 0), ctrl.damping(0.5, 0));
//   at(147, ctrl.move(0, 20), ctrl.moveToTarget(0, 50, true));
//   at(38, ctrl.fire("atm1", {.x = kit::Speed{.start = 20, .hit = 1}, .hits = -1}));
//   at(178, ctrl.stop());
#include <optional>
#include <string>

#include "Attack.h"
#include "EffectCalls.h"
#include "FighterCalls.h"
#include "FighterHandles.h"
#include "MachineCalls.h"
#include "SpriteCalls.h"

namespace kit {

class AssistCalls : public SpriteCalls {
public:
    // The controller in `holder`'s field `field`.
    AssistCalls(rt::Object& holder, std::string field);

    // A none axis is left alone; with `face` it then turns to the target.
    Step moveToTarget(std::optional<double> x, std::optional<double> y, bool face) const;
    Step setDirectToTarget() const;
    Step setApplyG(bool on) const;
    // Jumps to `label` when the owner's target still carries a hurt of `hitId`.
    Step justHit(const std::string& hitId, const std::string& label, bool includeDefense = false) const;
    // Ends the call (with the exit effect unless false).
    Step finish(bool showEffect = true) const;
    Step addAttacker(const Child& child, const Launch& launch = {}) const;
    Step addAttacker(const std::string& child, const Launch& launch = {}) const;
    // A buff on the calling fighter, through its `getBuffCtrl()`: `buff` names the
    // operation ("attackUp", "speedUp", "defenseUp" ...), `seconds` its hold.
    Step ownerBuff(const std::string& buff, double value, double seconds) const;
    // Registers one attack at once (from the root's defineActions).
    void defineAction(const Attack& attack) const;

    // The assist's own effect controller.
    const EffectCalls effect;
    // The calling sprite itself (`getOwner`: its record fields by name, `hp`, `speed`,
    // `fzqi`), its controllers (none when the owner is no fighter) and buffs.
    const EngineRef owner;
    const FighterCalls ownerFighter;
    const MachineCalls ownerMachine;
    // The owner's own effect controller (its trail, its glow).
    const EffectCalls ownerEffect;
    // The assist's own sprite (`getSelf`: its `x`, `y`).
    const EngineRef self;
    // The owner's target (`getTarget`) with its controllers.
    const FighterHandles target;

private:
    EngineRef ownerBuffs_;
};

}  // namespace kit
