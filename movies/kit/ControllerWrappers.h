#pragma once
// The short operations a stand fighter's clips call by name instead of reaching the three
// controllers themselves: the root's (or the character clip's) members `Attack`, `Skill1`,
// `Zhao2`, `Bisha`, `Move`, `Idle`, `Goto`, `AddAttacker`, `JustHit`, `Shake`, ... each
// one step of the kit's vocabularies (`machine`, `fighter`, `effect` of the clip that
// holds them), run when called:
//
//   struct HeroRoot : kit::FighterRoot {
//       kit::ControllerWrappers wrappers{*this, machine, fighter, effect};
//   };
//   // a stand clip:   owner.call("Zhao3", {"招3"});   owner.call("Move");
//
// - Slot writers (`Attack`, `Skill1`, `Skill2`, `Zhao1`..`Zhao3`, `Bisha`, `BishaUP`,
//   `BishaSUPER`, `SkillAIR`, `BishaAIR`, `HurtAction`) write their label straight into the
//   action record's slot (MachineCalls::writes): no check that the clip has it, the price
//   left alone; a label left out is the wrapper's default, a null closes the slot.
// - The rest forward to the engine's setters and operations with the defaults of the
//   table below (`AttackAIR` "跳砍2", `AddAttacker(name, applyG = false)`,
//   `MoveToTarget(0, 0, false)`, `StartGlow(0xFF00CC)`, ...); `AllAct` and `AirAllAct`
//   call the wrappers of their set in order, each with its default.
// - `getAttribute(own, key)`: "hp" (a fraction of the maximum), "energy", "qi", "fzqi",
//   "state", "air", "steel", "x", "y", "direct", "label" of the own fighter or of the
//   opponent; any other key gives undefined; without an opponent the call fails.
// - `BlackCurtain()`: the fight screen (three parents above the root) shows the super
//   move's black backdrop as its first child.
//
// Variants are options: a step run before `Move` or `Idle` (a movie's own opponent
// logic), `Dash` writing "瞬步" into its slot instead of the setter, and a screen flash of
// a colour after each `AddAttacker` but of the names spared.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EffectCalls.h"
#include "FighterCalls.h"
#include "MachineCalls.h"
#include "rt/MovieClip.h"

namespace kit {

struct Wrapping {
    Step beforeMove{};
    Step beforeIdle{};
    bool dashWrites = false;
    std::optional<uint32_t> launchShine{};
    std::vector<std::string> unshined{};
};

class ControllerWrappers {
public:
    ControllerWrappers(rt::MovieClip& holder, const MachineCalls& machine, const FighterCalls& fighter,
                       const EffectCalls& effect, Wrapping options = {});
    ControllerWrappers(const ControllerWrappers&) = delete;
    ControllerWrappers& operator=(const ControllerWrappers&) = delete;

    // One value of the own fighter (`own`) or of its opponent; undefined for a key
    // outside the list. rt::ScriptError without an opponent.
    rt::Value attribute(bool own, const std::string& key) const;
    // The super move's black backdrop is the fight screen's first child.
    bool blackCurtain() const;

private:
    void slotWriters();
    void machineOps();
    void fighterOps();
    void effectOps();

    rt::MovieClip& holder_;
    const MachineCalls& machine_;
    const FighterCalls& fighter_;
    const EffectCalls& effect_;
    Wrapping options_;
};

}  // namespace kit
