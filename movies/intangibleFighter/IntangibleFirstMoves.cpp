// The intangible fighter's moves of frames 1 to 599: the set-up, neutral, the walk, the
// dash and its aerial warp, the jump frames that give the air skill to the intangibility,
// the air attack; the shuriken leap, the attack chain "砍1" to "砍6" and the dash-through;
// the wood skill; the warp slam "招30" with its seize "招32".
#include "IntangibleArt.h"
#include "IntangibleClip.h"
#include "IntangibleLook.h"

namespace intangibleFighter {

using kit::Slot;
using kit::Step;
using kit::unless;
using kit::when;
using A = IntangibleArt;
using L = IntangibleLook;

void IntangibleClip::firstMoves() {
    const kit::Launch still{.gravity = false};
    const kit::Child sw = symbolChild("sw");
    const Step neutral = machine.idle();
    const Step skillAirByVeil = kit::either(veil.on(), machine.writes(Slot::skillAIR, "招30"), machine.writes(Slot::skillAIR, std::nullopt));
    // The jump's after-image: dark while intangible (violet after a perfect dodge), red
    // while cooling down, none after.
    const Step jumpShadow = kit::either(
        veil.on(), kit::either(veil.perfect(), effect.shadow(150, -50, 150), effect.shadow(-200, -200, -200)),
        kit::either(veil.cooling(), effect.shadow(150, -50, -50), effect.endShadow()));

    // Frames | Script (one line a row of the table)
    move("出现", 1, A::stand())
        .at(1, setUp())
        .at(9, neutral);
    move("站立", 10, A::stand()).held()
        .at(10, window(true), unless([this] { return veil.on()() || veil.cooling()(); }, effect.endShadow()), hurtglowOn.set(0));
    move("走", 11, A::walk())
        .at(11, zhao2times.set(0))
        .at({12, 19}, effect.walk())
        .at(22, machine.loop("走"));
    move("瞬步", 23, A::dash())
        .at(23, when(inAir(), machine.gotoAndPlay("air瞬步")))
        .at(24, effect.dash(), machine.dash(4), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP),
            machine.opens(Slot::bishaSUPER), effect.dash())
        .at(29, machine.dashStop())
        .at(32, neutral);
    move("air瞬步", 33, A::warp())
        .at(34, machine.addAttacker(sw, still))
        .at(38, fighter.moveOnce(250, 0))
        .at(39, machine.addAttacker(sw, still))
        .at(42, neutral);
    move("起跳", 43, A::held(L::tuck())).held();
    move("跳", 48, A::held(L::tuck())).held()
        .at(48, window(true), skillAirByVeil, jumpShadow);
    move("跳中", 58, A::held(L::tuck())).held()
        .at(58, skillAirByVeil);
    move("落", 63, A::held(L::stance())).held()
        .at(63, skillAirByVeil, jumpShadow);
    move("落地", 68, A::landing()).enters("起身", 70).enters("击飞_起", 71)
        .at(73, neutral);
    move("防御", 74, A::held(L::guard())).held();
    move("防御恢复", 76, A::held(L::guard())).held();
    move("被打", 78, A::held(L::hurt())).held();
    move("击飞", 80, A::held(L::hurt())).held();
    move("击飞_落", 81, A::held(L::hurt())).held();
    move("击飞_弹", 82, A::held(L::lying())).held();
    move("击飞_倒", 83, A::held(L::lying())).held();
    move("跳砍", 85, A::airAttack())
        .at(85, window(true), machine.isApplyG(false), machine.writes(Slot::skill2, "砍技2z"))
        .at(86, releasePocket(), machine.isApplyG(true), machine.writes(Slot::skill2, std::nullopt))
        .at(87, window(false), machine.setAirMove(true))
        .at(88, machine.move(0, -3), machine.damping(0, 0.2))
        .at(90, window(true))
        .at(99, machine.setAirMove(true))
        .at(100, window(false), machine.move(0, -5), machine.damping(0, 0.3))
        .at(103, window(true))
        .at(106, machine.opens(Slot::skillAIR), machine.opens(Slot::bishaAIR), machine.opens(Slot::skill2, "砍技2z"))
        .at(112, machine.endAct())
        .at(115, neutral);
}

}  // namespace intangibleFighter
