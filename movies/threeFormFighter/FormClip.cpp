/*
 * Gives the form clips their common ground. The constructor lays the computer's range boxes, while
 * the helpers return steps, art and boxes that a form's own constructor hangs on its frames. A
 * step acts when its frame plays, not when it is built.
 */
#include "FormClip.h"

#include "EffectClip.h"
#include "ReturnTimer.h"
#include "SpaceClip.h"
#include "ThreeFormLook.h"
#include "rt/ScriptError.h"
#include "rt/Sprite.h"

namespace threeFormFighter {

using kit::Mark;

const kit::Launch FormClip::still{.gravity = false};
const kit::Child FormClip::bian = kit::child<ReturnTimer>("bian");
const kit::Child FormClip::space = kit::child<SpaceClip>("地图");
const kit::Child FormClip::cha = kit::child<kit::EffectClip>(
    "cha", kit::Effect{.frames = 40, .boxes = {{"catm", 3, 6, {-40, -160, 220, 160}}, {"c1atm", 24, 25, {-40, -160, 220, 160}}},
                       .marks = {{.kind = Mark::Kind::Shards, .from = 3, .to = 34, .x = 0, .y = -70, .size = 140,
                                  .color = ThreeFormLook::voidColor}}});

FormClip::FormClip(int totalFrames, kit::Figure figure)
    : CharacterClip(totalFrames, std::move(figure)), xr(home, "xr"), view(*this, fighter), screen(*this, machine) {
    rangeBoxes({{"kanmian", {0, -130, 120, 130}}, {"tkanmian", {0, -140, 120, 140}}, {"tzmian", {0, -160, 110, 160}},
                {"kj1mian", {0, -130, 150, 130}}, {"kj2mian", {0, -130, 240, 130}}, {"zh1mian", {0, -130, 200, 130}},
                {"zh2mian", {0, -130, 200, 130}}, {"zh3mian", {0, -130, 160, 130}}, {"bsmian", {0, -140, 220, 140}},
                {"sbsmian", {0, -200, 200, 200}}, {"cbsmian", {0, -150, 300, 150}}});
}

// The sprite is empty and serves as a position only, 90 px ahead and 40 px up; a move's
// `moveTarget` finds it by the name `jz`.
void FormClip::carryPoint(int from, int to) {
    place(from, to, "jz", [] { return rt::make<rt::Sprite>(); }).at(90, -40);
}

// Takes the art by value and returns it, so calls can be nested to add several marks.
kit::MoveArt FormClip::marked(kit::MoveArt art, kit::Mark mark) {
    art.marks.push_back(std::move(mark));
    return art;
}

// `dx` shifts the box's centre, so half the width puts its rear edge on the hip: with `w` 240,
// `dx` is 120 and the box spans 0 to 240.
kit::Strike FormClip::reaching(const char* id, int from, int to, double w, double h) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .joint = kit::Figure::Joint::Hip, .dx = w / 2};
}

kit::Step FormClip::spaceCheck(const std::string& label) const { return kit::when(xr.is(1), machine.gotoAndPlay(label)); }

kit::Step FormClip::shine() const { return effect.shine(0xFFFFFF); }

// The target is looked up on each run. No target and a root without `$mc_ctrler` both end in the
// same ScriptError.
kit::Step FormClip::opponentGravity(bool on) const {
    return [this, on] {
        auto target = fighter.target.resolve();
        auto machineOfTarget = target ? target->get("$mc_ctrler").toObject() : nullptr;
        if (!machineOfTarget) throw rt::ScriptError("the opponent's root keeps no action machine");
        machineOfTarget->call("isApplyG", {on});
    };
}

}  // namespace threeFormFighter
