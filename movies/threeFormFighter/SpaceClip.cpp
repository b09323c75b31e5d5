/*
 * Runs a set-up of fifteen frames and then a drawing loop, with steps that reach back to the
 * fighter owning the clip.
 */
#include "SpaceClip.h"

#include "ThreeFormLook.h"
#include "rt/MovieClip.h"

namespace threeFormFighter {

using kit::Mark;

SpaceClip::SpaceClip() : AttackClip(32) {
    labels({{16, "loop1"}});
    at(1, attacker.setCrossMap(true), toBack());
    at(2, raiseFlag());
    at(14, standAside());
    at(15, raiseFlag());
    // Goes back to 16, past the set-up frames, so the flag and the owner's jump are not repeated
    // on each pass; a target of 15 or lower would write `xr` again.
    at(29, attacker.gotoAndPlay("loop1"));
    art.underMark({.kind = Mark::Kind::Shadow, .from = 2, .to = 32, .x = 0, .y = -10, .size = 420, .color = ThreeFormLook::inkColor});
    art.underMark({.kind = Mark::Kind::Ring, .from = 2, .to = 32, .x = 0, .y = -120, .size = 260, .color = ThreeFormLook::voidColor});
    art.mark({.kind = Mark::Kind::Shards, .from = 16, .to = 29, .x = 0, .y = -160, .size = 200, .color = ThreeFormLook::voidColor});
}

kit::Step SpaceClip::standAside() const {
    return [this] {
        // Owner and clip are looked up when the step runs; a failed cast leaves the owner's
        // timeline alone.
        auto owner = std::dynamic_pointer_cast<rt::MovieClip>(attacker.ownerFighter.self.resolve());
        auto clip = owner ? owner->get("mc").as<rt::MovieClip>() : nullptr;
        if (clip && clip->hasLabel("站立1")) attacker.ownerMachine.gotoAndPlay("站立1")();
    };
}

kit::Step SpaceClip::raiseFlag() const {
    return [this] {
        if (auto owner = attacker.ownerFighter.self.resolve()) owner->set("xr", 1);
    };
}

}  // namespace threeFormFighter
