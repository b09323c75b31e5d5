#include "FormClip.h"

#include "rt/ScriptError.h"
#include "rt/Sprite.h"

namespace threeFormFighter {

FormClip::FormClip(int totalFrames, kit::Figure figure)
    : CharacterClip(totalFrames, std::move(figure)), xr(home, "xr"), view(*this, fighter), screen(*this, machine) {
    rangeBoxes({{"kanmian", {0, -130, 120, 130}}, {"tkanmian", {0, -140, 120, 140}}, {"tzmian", {0, -160, 110, 160}},
                {"kj1mian", {0, -130, 150, 130}}, {"kj2mian", {0, -130, 240, 130}}, {"zh1mian", {0, -130, 200, 130}},
                {"zh2mian", {0, -130, 200, 130}}, {"zh3mian", {0, -130, 160, 130}}, {"bsmian", {0, -140, 220, 140}},
                {"sbsmian", {0, -200, 200, 200}}, {"cbsmian", {0, -150, 300, 150}}});
}

void FormClip::carryPoint(int from, int to) {
    place(from, to, "jz", [] { return rt::make<rt::Sprite>(); }).at(90, -40);
}

kit::Step FormClip::spaceCheck(const std::string& label) const { return kit::when(xr.is(1), machine.gotoAndPlay(label)); }

kit::Step FormClip::opponentGravity(bool on) const {
    return [this, on] {
        auto target = fighter.target.resolve();
        auto machineOfTarget = target ? target->get("$mc_ctrler").toObject() : nullptr;
        if (!machineOfTarget) throw rt::ScriptError("the opponent's root keeps no action machine");
        machineOfTarget->call("isApplyG", {on});
    };
}

}  // namespace threeFormFighter
