/*
 * Moves a child from an attack clip to its owner and remembers it by name, so that a later step
 * can place its sprite. The steps keep a pointer to this object, so it has to outlive them.
 */
#include "ChildHandover.h"

#include "GameSprites.h"
#include "rt/ScriptError.h"

namespace cloneSummonFighter {

ChildHandover::ChildHandover(rt::DisplayObjectContainer& clip, const kit::AttackerCalls& attacker)
    : clip_(clip), attacker_(attacker), ownerClip_(attacker.ownerFighter.self, "mc") {}

// Both lookups come before the move, so a failure leaves the child where it was. The record is a
// weak pointer: it does not keep a removed child alive.
void ChildHandover::moveOut(const std::string& name) {
    auto child = clip_.getChildByName(name);
    if (!child) throw rt::ScriptError("handover: no child " + name + " to release");
    auto into = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ownerClip_.resolve());
    if (!into) throw rt::ScriptError("handover: the owner has no character clip");
    into->addChild(child);
    released_[name] = child;
}

// The machine's step is built now and run later, after the move; its uses and places are passed
// on.
kit::Step ChildHandover::launch(const kit::Child& child, const kit::Launch& launch) {
    kit::Step run = attacker_.ownerMachine.addAttacker(child, launch);
    return kit::Step([this, name = child.name, run] {
        moveOut(name);
        run();
    }, run.uses(), false, run.places());
}

kit::Step ChildHandover::place(const std::string& name, double dx, double dy) const {
    return [this, name, dx, dy] {
        auto it = released_.find(name);
        auto child = it == released_.end() ? nullptr : it->second.lock();
        auto sprite = child ? kit::sprites::of(*child) : nullptr;
        auto own = kit::sprites::own(clip_);
        if (!sprite || !own) throw rt::ScriptError("handover: " + name + " has no sprite to place");
        sprite->direct(own->direct());
        sprite->x(own->x() + dx);
        sprite->y(own->y() + dy);
    };
}

}  // namespace cloneSummonFighter
