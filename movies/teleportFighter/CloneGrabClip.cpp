/*
 * Runs the clone's grab as one timeline with a fork on frame 12: a catch goes on to frame 33, a
 * miss jumps to the part from frame 34. The flashes are made on the way by `addShine`, which hands
 * them to the owner's machine, so they are not children of the clone.
 */
#include "CloneGrabClip.h"

#include "GameSprites.h"
#include "ShineClip.h"
#include "TeleportLook.h"

namespace teleportFighter {

using kit::Mark;
using L = TeleportLook;

namespace {

// Draws nothing: only the place of this child matters, as the point the caught opponent follows.
rt::DisplayObjectPtr holdPoint() { return rt::make<rt::MovieClip>(); }

}  // namespace

CloneGrabClip::CloneGrabClip() : OwnedClip(FRAMES) {
    method("aaddshine1", [this] { aaddshine1(); });
    method("aaddshine2", [this] { aaddshine2(); });
    label(34, "未命中消失");
    place(2, 33, "move", holdPoint).at(40, -10);
    at(1, attacker.effect.shake(1, 1));
    at(5, [this] { aaddshine1(); });
    at(7, attacker.moveToTarget(-20, 0));
    at(8, [this] { aaddshine2(); });
    at(10, attacker.ownerMachine.sendAttacker("warpmarkmc", "cd循环"));
    // The box "adu3" ends on frame 11, so the catch is decided once it is over. The carry starts
    // only when the hit is found; otherwise the jump skips frames 13 to 33.
    at(12, kit::either(attacker.justHit("adu3"), hold_.start({.followmc = "move"}, attacker.ownerFighter.targetSprite),
                       attacker.gotoAndPlay("未命中消失")));
    at(13, [this] { aaddshine1(); });
    at(16, beforeOwner());
    at(17, [this] { aaddshine2(); });
    at(33, attacker.removeSelf());
    at(47, attacker.removeSelf());
    hitBox("adu3", 8, 11, {-30, -110, 80, 100});
    art.actor(L::clone(),
              {{2, L::throwing()}, {7, L::lunge()}, {12, L::slash()}, {20, L::stance()}, {34, L::hopBack()}});
}

void CloneGrabClip::aaddshine1() { addShine("shine1", true); }
void CloneGrabClip::aaddshine2() { addShine("shine2", false); }

// The order matters: `addAttacker` gets only the name, so the flash must already be named and in
// `mc`, and its sprite is looked up after that to be placed. Without owner, clone sprite or `mc`
// no flash is made.
void CloneGrabClip::addShine(const std::string& name, bool departing) {
    auto owner = ownerSprite();
    auto self = kit::sprites::of(*this);
    auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(attacker.ownerFighter.self.resolve());
    auto mc = root ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::DisplayObjectPtr(root->getChildByName("mc"))) : nullptr;
    if (!owner || !self || !mc) return;
    auto shine = rt::make<ShineClip>(departing);
    shine->name = name;
    mc->addChild(shine);
    attacker.ownerMachine.addAttacker(name, {.gravity = false})();
    if (auto sprite = kit::sprites::of(*shine)) {
        sprite->direct(self->direct());
        sprite->x(self->x());
        sprite->y(self->y() - 30);
    }
}

// Facing decides the side: an owner at x 300 with `direct()` -1 puts the clone at 220.
kit::Step CloneGrabClip::beforeOwner() {
    return [this] {
        auto owner = ownerSprite();
        auto self = kit::sprites::of(*this);
        if (!owner || !self) return;
        self->x(owner->x() + 80 * owner->direct());
        self->y(owner->y());
    };
}

}  // namespace teleportFighter
