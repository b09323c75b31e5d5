#pragma once
// The action machine's operations (a fighter root's `$mc_ctrler`, an attack controller's
// `owner_mc_ctrler`), each made into a step of a frame table:
//
//   at(27, machine.dash(5), effect.shadow(0, 0, 255), effect.dash());
//   at(90, machine.movePercent(0.3, 0), machine.isApplyG(false));
//   at(242, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::zhao1));
//   at(170, machine.setMove());             // both walks, as the engine's setMove opens them
//   at(108, machine.addAttacker(bone.at(60, 0), {.gravity = false}));
//   at(41, machine.idle());
//
// The jumps (idle, loop, gotoAndPlay, gotoAndStop, stop) end the frame's run; they, the
// slot openers (with the label given or the slot's default), the triggers and the
// launches carry the names they rely on for the check.
#include <optional>
#include <string>

#include "Calls.h"
#include "Child.h"
#include "Launch.h"
#include "fighter/FighterAction.h"

namespace kit {

// A follow-up slot of the fighter's action record (attack, skill1, zhao1, bisha,
// bishaSUPER, attackAIR, jump, dash, ...), as the engine names it.
using Slot = qarn::FighterAction::Input;

// A carry of the opponent (`moveTarget`): onto the child `followmc` of the character clip
// (mirrored by the facing), or onto the stage point (x, y); `speed` above 0 moves it there
// by at most that many pixels per 30 Hz frame (with `speedY`, `speed` across only and
// `speedY` up or down: a carry that draws the target along one axis).
struct Carry {
    std::string followmc{};
    std::optional<double> x{};
    std::optional<double> y{};
    double speed = 0;
    std::optional<double> speedY{};
};

// The carry as the engine's options object (`followmc`, `x`, `y`, `speed`).
rt::ObjectPtr carryOptions(const Carry& carry);

class MachineCalls : public Calls {
public:
    explicit MachineCalls(EngineRef ref, bool quiet = false);

    // Neutral: "站立" held with every slot open (or `label` played).
    Step idle(std::optional<std::string> label = std::nullopt) const;
    // Closes every slot; the clip plays on.
    Step endAct() const;
    // Label changes; the action and its slots stay.
    Step loop(const std::string& label) const;
    Step gotoAndPlay(const std::string& label) const;
    Step gotoAndStop(const std::string& label) const;
    // The clip stands still until the next label change.
    Step stop() const;

    // Velocity, x along the facing; the percent forms in multiples of the speed.
    Step move(double x, double y) const;
    Step movePercent(double x, double y) const;
    Step stopMove() const;
    Step damping(double x, double y) const;
    Step dampingPercent(double x, double y) const;
    // Gravity on or off.
    Step isApplyG(bool on) const;
    // The dash at `speedPlus` times the speed, and its stop keeping a share of it.
    Step dash(double speedPlus = 3) const;
    Step dashStop(double loseSpdPercent = 0.5) const;
    // Thrown into the knock-down flight at once.
    Step hurtFly(double x, double y) const;
    Step addQi(double qi) const;
    Step setSteelBody(bool on, bool isSuper = false) const;
    Step setAirMove(bool on) const;

    // Opens one follow-up slot with `label` (the slot's default when none), a super with
    // its price `qi` (its default when none); walking, guarding and the transformation
    // slots take no label.
    Step opens(Slot slot, std::optional<std::string> label = std::nullopt, std::optional<int> qi = std::nullopt) const;
    // Opens one slot under the engine's default label through its setter, given no
    // arguments: the reopening of an owner's slot by an attack clip, which names no label
    // of its own clip for the check.
    Step reopens(Slot slot) const;
    // Closes one slot by writing none into it (a cool-down); sets a super slot's price.
    Step closes(Slot slot) const;
    // Writes `label` (none: closes it) straight into one slot, with no check that the clip
    // has the label and the slot's price left as it stands.
    Step writes(Slot slot, std::optional<std::string> label) const;
    Step cost(Slot slot, int qi) const;
    // Both walk slots (the engine's setMove; a walk slot alone is `opens(Slot::moveLeft)`).
    Step setMove() const;
    // Every ground slot, the air slots (with air steering).
    Step setAllAct() const;
    Step setAirAllAct() const;

    // The next hit plays `label` instead of the hurt (state 16).
    Step setHurtAction(const std::string& label) const;
    // `label` plays as an action once the child `checker` meets an enemy's body.
    Step setHitTarget(const std::string& checker, const std::string& label) const;
    // The label played on the next landing.
    Step setTouchFloor(const std::string& label = "落地", bool breakAct = true) const;
    // Plays `label` when the opponent's hurt comes from `hitId` (or, with noIdle, returns
    // to neutral on a miss).
    Step justHitToPlay(const std::string& hitId, const std::string& label, bool noIdle = false,
                       bool includeDefense = false) const;

    // Launches a child of the character clip as an attack sub-sprite or a bullet. A
    // `Child` is placed on the frame that launches it; a name must stand there already.
    Step addAttacker(const Child& child, const Launch& launch = {}) const;
    Step addAttacker(const std::string& child, const Launch& launch = {}) const;
    Step fire(const Child& child, const Shot& shot = {}) const;
    Step fire(const std::string& child, const Shot& shot = {}) const;
    // Carries the opponent; `release` ends the carry and gives it its gravity back.
    Step moveTarget(const Carry& carry) const;
    Step release() const;
    // Takes the first attack sprite of the fighter's side named `name` out of the fight
    // (`getAttacker`, then its `removeSelf`); nothing when the side has none.
    Step removeAttacker(const std::string& name) const;
    // Sends that attack sprite's clip to `label`, playing on; nothing when the side has none.
    Step sendAttacker(const std::string& name, const std::string& label) const;
    // The fighter's side has an attack sprite named `name` in the fight; false without the
    // machine.
    Test hasAttacker(const std::string& name) const;

    // The fighter's action record (slots, costs, counters), by name.
    const EngineRef action;
};

}  // namespace kit
