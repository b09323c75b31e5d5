#pragma once
// An attack clip's release of one of its own children into the fight: the child is moved
// into the owner's character clip and launched there by the owner's action machine as an
// attack clip of the owner; afterwards its sprite can be turned the way this clip's sprite
// faces and put beside it.
//
//   ChildHandover handover{*this, attacker};
//   at(11, handover.launch(top, {.gravity = false}), handover.place("top", 20, -20));
//
// A launch whose child is not on this clip, or whose owner has no character clip, fails as
// a script does; so does a placement whose child or sprite is not found (the child then
// stays where the engine put it).
#include <map>
#include <memory>
#include <string>

#include "AttackerCalls.h"
#include "Child.h"
#include "Launch.h"
#include "Step.h"
#include "rt/DisplayObjectContainer.h"

namespace cloneSummonFighter {

class ChildHandover {
public:
    ChildHandover(rt::DisplayObjectContainer& clip, const kit::AttackerCalls& attacker);
    ChildHandover(const ChildHandover&) = delete;
    ChildHandover& operator=(const ChildHandover&) = delete;

    kit::Step launch(const kit::Child& child, const kit::Launch& launch);
    // The released child's sprite: this clip's sprite's facing, then its x + `dx` (on
    // screen, whatever the facing) and its y + `dy`.
    kit::Step place(const std::string& name, double dx, double dy) const;

private:
    void moveOut(const std::string& name);

    rt::DisplayObjectContainer& clip_;
    const kit::AttackerCalls& attacker_;
    const kit::EngineRef ownerClip_;
    std::map<std::string, std::weak_ptr<rt::DisplayObject>> released_;
};

}  // namespace cloneSummonFighter
