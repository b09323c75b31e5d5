/*
 * Builds one falling gate from its kind: lockOf picks the length and slot lock for the base, then
 * the constructor scripts the fall, the landing and the extras of that kind. Frames 3 to 5 loop
 * until floor contact jumps to LAND, so steps placed from frame 6 on wait for the touchdown.
 */
#include "GateClip.h"

#include "SummonColours.h"
#include "rt/Sprite.h"

namespace cloneSummonFighter {

using kit::Mark;

// Static because it supplies the base's constructor argument, before any member of the clip
// exists.
kit::CoolDown GateClip::lockOf(Kind kind) {
    if (kind == Kind::Leading) return {.slots = {kit::Slot::zhao3}, .until = 210, .reopenOn = {"站立"}, .frames = 214};
    // The holding gate needs the longer 100 frames because its script still has to lower `stoned`
    // on 69.
    return {.frames = kind == Kind::Holding ? 100 : 60};
}

GateClip::GateClip(Kind kind) : CoolDownClip(lockOf(kind)) {
    labels({{3, "loop"}, {LAND, "floor"}});
    at(1, attacker.move(0, 20), attacker.setTouchFloor("floor"));
    at(5, attacker.gotoAndPlay("loop"));
    switch (kind) {
        case Kind::Striking:
            hitBox("zh3atm", 2, LAND + 6, {-70, -230, 140, 230});
            break;
        case Kind::Leading:
            at(1, toFront());
            at(LAND, attacker.effect.shake(5, 5));
            break;
        case Kind::Holding:
            hitBox("zh3atm", 2, LAND + 6, {-70, -230, 140, 230});
            // The carry finds its holder by the name "mc", so this empty sprite must stand from
            // the landing frame on, here 6 to 99.
            place(LAND, totalFrames() - 1, "mc", [] { return rt::make<rt::Sprite>(); }).at(0, -20);
            at(LAND, kit::when(attacker.justHit("zh3"), hold_.start({.followmc = "mc"}, attacker.ownerFighter.targetSprite),
                          stoned(true)));
            at(69, stoned(false));
            break;
        case Kind::Rear:
            at(1, toBack());
            break;
    }
    const uint32_t face = kind == Kind::Rear ? colours::moss : colours::wood;
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = totalFrames(), .x = 0, .y = 0, .size = 230, .color = face});
    art.mark({.kind = Mark::Kind::Petals, .from = 2, .to = 5, .x = 0, .y = -200, .size = 90, .color = colours::leaf});
    art.mark({.kind = Mark::Kind::Crack, .from = LAND, .to = LAND + 20, .x = 0, .y = 0, .size = 200, .color = colours::stone});
}

kit::Step GateClip::stoned(bool on) const {
    return [this, on] { attacker.ownerFighter.self.put("stoned", on); };
}

kit::Step GateClip::toFront() {
    return [this] {
        // The highest child index is drawn on top; a clip without a parent is left as it is.
        if (auto up = parent()) up->setChildIndex(self<rt::DisplayObject>(), up->numChildren() - 1);
    };
}

}  // namespace cloneSummonFighter
