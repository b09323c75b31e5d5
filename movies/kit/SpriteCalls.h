#pragma once
// What the controllers of assists and attack clips share (the engine's scripted-sprite
// controller): motion, stepping of the sprite's own clip, the landing label, the
// hit-target trigger, the end of the attack, leaving the fight and bullets. AssistCalls
// and AttackerCalls add each controller's own operations.
//
//   at(24, ctrl.move(15, 0), ctrl.setHitTarget("atm1", "碰到"));
//   at(14, attacker.removeSelf());
#include <string>

#include "Calls.h"
#include "Child.h"
#include "Launch.h"

namespace kit {

class SpriteCalls : public Calls {
public:
    using Calls::Calls;

    // Velocity (x along the sprite's facing, y down) in pixels per 30 Hz frame, damping
    // cleared; (0, 0) stops.
    Step move(double x, double y) const;
    Step damping(double x, double y) const;
    // The sprite's clip jumps and plays on, jumps and holds, or holds where it is.
    Step gotoAndPlay(const std::string& label) const;
    Step gotoAndStop(const std::string& label) const;
    Step stop() const;
    // The label played when the sprite next touches the floor.
    Step setTouchFloor(const std::string& label) const;
    // Plays `label` on every logic tick while the child `checker` meets an enemy's body.
    Step setHitTarget(const std::string& checker, const std::string& label) const;
    // No longer attacking; out of the fight now.
    Step endAct() const;
    Step removeSelf() const;
    // A bullet from a child of the sprite's clip.
    Step fire(const Child& child, const Shot& shot = {}) const;
    Step fire(const std::string& child, const Shot& shot = {}) const;
};

}  // namespace kit
