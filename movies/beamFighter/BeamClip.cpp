#include "BeamClip.h"

#include "BeamClips.h"
#include "BeamLook.h"
#include "StompClip.h"

namespace beamFighter {

using kit::Slot;
using L = BeamLook;
using C = BeamClips;

const kit::StrikeSet BeamClip::box{{.hand = {80, 60}, .foot = {80, 60}, .palms = {120, 130}, .around = {220, 160}, .handAhead = 10}};
const kit::MoveSketch BeamClip::M{L::look(), L::lightColor};
const rt::Rectangle BeamClip::followPoint{60, -40, 60, 60};

kit::Step BeamClip::catchIn(std::array<double, 2> dx, std::array<double, 2> dy) const {
    return kit::when(fighter.targetInRange(dx, dy), opponent.setSteelBody(false), machine.moveTarget({.followmc = "move_mc"}));
}

kit::Step BeamClip::shine(int count) const { return L::flashes(effect, count); }

kit::Step BeamClip::stomp() const {
    return [this] {
        auto onRoot = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(home.require());
        if (!onRoot) return;
        auto dust = rt::make<StompClip>();
        dust->name = "踩地特效";
        dust->x = 30;
        dust->set("owner_mc", machine.ref().call("getFighterMc"));
        onRoot->addChild(dust);
    };
}

kit::Step BeamClip::launch(const kit::Child& child) const {
    return machine.addAttacker(child, {.x = kit::shift(0), .y = kit::shift(0), .gravity = false});
}

void BeamClip::redirect() {
    if (!parent()) return;
    const double flag = zx;
    if (flag == 2) {
        machine.closes(Slot::attack)();
        machine.gotoAndPlay("su3")();
    } else if (flag == 3) {
        machine.closes(Slot::attack)();
        machine.gotoAndPlay("su3zx")();
    }
}

BeamClip::BeamClip()
    : CharacterClip(totalFrames, L::look().figure), opponent(kit::EngineRef(fighter.target, "$mc_ctrler")), view(*this, fighter) {
    method("zx", [this](rt::Value) { redirect(); });
    // The catches' follow point is also a box of move_mc: it strikes the opponent it holds
    // each time the hit gap runs out, up to 7 times over su2's 27 frames.
    repeats("move_mc", 7);
    jumpsTo("su3");
    jumpsTo("su3zx");
    rangeBoxes({{"kanmian", {0, -130, 150, 130}}, {"tkanmian", {0, -60, 150, 200}}, {"kj1mian", {0, -130, 300, 130}},
                {"kj2mian", {-40, -200, 120, 200}}, {"zh1mian", {0, -130, 520, 130}}, {"zh2mian", {0, -130, 220, 130}},
                {"zh3mian", {0, -130, 240, 130}}, {"bsmian", {0, -150, 700, 150}}, {"sbsmian", {0, -130, 300, 130}},
                {"cbsmian", {0, -150, 260, 150}}});
    basicMoves();
    chain();
    specials();
    rushes();
    supers();
    closing();
}

void BeamClip::basicMoves() {
    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, zx.set(1));
    // The engine's labels the tables leave to the art, each as long as the engine plays it:
    // the guard 4 frames (played on 3), the stagger 8 (played on 7), the fall 3.
    move("防御", 2, M.guard());
    move("起跳", 6, M.crouch());
    move("跳", 7, M.air());
    move("跳中", 8, M.air());
    move("落", 9, M.air());
    move("被打", 11, M.hurt());
    move("击飞", 19, M.air());
    move("击飞_落", 21, M.air());
    move("击飞_弹", 24, M.lying());
    move("走", 31, M.walk())
        .at(31, [this] { redirect(); }, redirectWatch.start(), zx.set(1))
        .at(32, effect.walk())
        .at(45, machine.loop("走"));
    move("瞬步", 46, M.dash())
        .at(46, machine.dash(0.5))
        .at(50, machine.dash(3.5), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            effect.shadow(255, 1, 100), effect.dash())
        .at(59, machine.dashStop())
        .at(60, machine.idle());
    move("瞬步2", 61, M.dash())
        .at(67, effect.endShake())
        .at(68, machine.dash(-2.5), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            effect.shadow(255, 0, 0), effect.dash(), machine.isApplyG(false))
        .at(79, machine.dashStop())
        .at(81, machine.idle());
    move("落地", 82, M.crouch())
        .at(107, machine.idle());
    move("跳砍", 108, M.leap(16, {box.foot("tkatm", 6, 9, 110, 90)}))
        .at(113, machine.setAirMove(true))
        .at(116, fighter.moveOnce(5, -10), effect.shake(2, 2))
        .at(120, machine.opens(Slot::skillAIR, "跳招"))
        .at(124, machine.idle());
    // The diving kick: it loops on "跳招2" until it lands, then plays "跳招3". Its kick
    // strikes once, as the dive sets off.
    move("跳招", 125, M.leap(23, {box.foot("tk1atm", 4, 7, 100, 100)}))
        .enters("跳招2", 142)
        .at(129, machine.addQi(5), machine.isApplyG(true), machine.setTouchFloor("跳招3", true), machine.movePercent(5, 5),
            machine.dash(3.5))
        .at(141, effect.shadow(100, 100, 150), machine.addQi(10))
        .at(148, machine.loop("跳招2"));
    move("跳招3", 149, M.crouch())
        .at(149, effect.touchFloor(), machine.dashStop(), effect.shake(3, 3), shine(), launch(C::landingClone), stomp())
        .at(152, machine.idle());
    hitBox("tzatm", 149, 151, {-90, -80, 220, 90});
    // The guard's recovery, which the engine shows stopped and ends a frame later itself.
    move("防御恢复", 153, M.guard())
        .at(153, machine.idle());
}

void BeamClip::chain() {
    // Frames | Script
    move("砍1", 154, M.blow(14, {box.fist("k1atm", 3, 5)}))
        .at(154, kit::when(j.is(3), machine.gotoAndPlay("砍2zx")))
        .at(157, fighter.moveOnce(5, 0))
        .at(160, machine.opens(Slot::attack, "砍2"))
        .at(168, machine.idle());
    // The walk opened on frame 170 leaves `j` at 3 when it is taken in that one frame.
    move("砍2", 169, M.blow(16, {box.fist("k2atm", 5, 8)}))
        .at(170, j.set(3), machine.setMove())
        .at(171, j.set(0), machine.endAct(), catchIn({-100, 0}, {-10, 10}))
        .at(174, fighter.moveOnce(10, 0))
        .at(175, effect.shake(2, 2))
        .at(179, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao1, "砍7"))
        .at(185, machine.idle());
    hitBox("move_mc", 171, 185, followPoint);
    move("砍3", 186, M.thrust(17, {box.palms("k3atm", 4, 7)}))
        .at(190, effect.shadow(100, 100, 150), fighter.moveOnce(25, 0))
        .at(192, shine())
        .at(196, machine.opens(Slot::attack, "砍4"))
        .at(203, machine.idle());
    move("砍4", 204, M.blow(16, {box.foot("k4atm", 7, 10)}))
        .at(204, effect.shadow(100, 100, 150))
        .at(208, machine.opens(Slot::dash, "瞬步2"))
        .at(212, fighter.moveOnce(3, 0))
        .at(216, machine.opens(Slot::attack, "砍5"))
        .at(220, machine.idle());
    move("砍5", 221, M.blow(11, {box.fist("k6atm", 3, 6)}))
        .at(221, effect.shadow(100, 100, 150))
        .at(222, machine.opens(Slot::dash, "瞬步2"))
        .at(224, fighter.moveOnce(3, 0))
        .at(228, machine.opens(Slot::attack, "砍6"))
        .at(232, machine.idle());
    move("砍6", 233, M.thrust(11, {box.palms("k7atm", 3, 6)}))
        .at(233, effect.shadow(100, 100, 150))
        .at(236, effect.shake(2, 2))
        .at(237, fighter.moveOnce(5, 0))
        .at(240, machine.opens(Slot::zhao2), machine.opens(Slot::skill1))
        .at(243, machine.opens(Slot::attack, "砍7"))
        .at(244, machine.idle());
    move("砍7", 245, M.gather(17))
        .at(251, shine(2), launch(C::laser))
        .at(262, machine.idle());
}

}  // namespace beamFighter
