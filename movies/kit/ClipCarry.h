#pragma once
// A clip's own carry of a target (an attack clip that grabs the opponent and holds it at
// one of its children): the same carry as the action machine's `moveTarget`, run on the
// clip's own sprite once per logic tick (its `delayCall` chain) instead of on the fighter.
//
//   kit::ClipCarry hold{*this};
//   at(12, when(attacker.justHit("adu3"), hold.start({.followmc = "move"}, attacker.ownerFighter.targetSprite)));
//   at(75, hold.release());
//
// `start` replaces any carry: the target stops (velocity and damping 0) and from the next
// logic tick on is put on the point (the child `followmc` of this clip, mirrored by the
// sprite's facing, or the stage point x, y), or moved toward it by `speed` pixels a 30 Hz
// frame. The carry ends for good when its target is gone, when the follow child is not on
// the clip's current frame, when the clip's sprite leaves the fight, or on `release`,
// which also gives the target its gravity back.
#include <memory>

#include "EngineRef.h"
#include "MachineCalls.h"
#include "Step.h"
#include "fighter/vos/MoveTargetParamVO.h"
#include "rt/DisplayObjectContainer.h"

namespace kit {

class ClipCarry {
public:
    explicit ClipCarry(rt::DisplayObjectContainer& clip);
    ClipCarry(const ClipCarry&) = delete;
    ClipCarry& operator=(const ClipCarry&) = delete;

    void start(const Carry& how, const qarn::GameSpritePtr& target);
    void release();
    bool carrying() const { return record_ != nullptr; }

    // The steps; `target` finds the sprite to carry when the step runs.
    Step start(const Carry& how, const EngineRef& target);
    Step releases();

private:
    void step(const std::shared_ptr<qarn::MoveTargetParamVO>& record);

    rt::DisplayObjectContainer& clip_;
    std::shared_ptr<qarn::MoveTargetParamVO> record_;
};

}  // namespace kit
