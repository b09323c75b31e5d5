#include "WaterSwordClip.h"

#include "WaterClips.h"
#include "WaterSwordLook.h"
#include "rt/Sprite.h"

namespace waterSwordFighter {

using kit::Slot;
using L = WaterSwordLook;
using C = WaterClips;

// The sword's edge from the hilt to past its tip, so a blow lands on an opponent close in
// as well as at the tip's reach. Every box of this fighter, its attack clips' too, stands at
// most four frames, the engine's gap after a hit: each blow strikes once.
const kit::StrikeSet WaterSwordClip::box{{.tip = {110, 90}, .blade = {200, 100}, .around = {230, 170}, .bladeBack = 70}};
const kit::MoveSketch WaterSwordClip::M{L::look(), L::waterColor};

kit::Step WaterSwordClip::carry(const char* id, bool guard, double speed) const {
    return kit::when(fighter.justHit(id, guard), machine.moveTarget({.followmc = "xxx1atm", .speed = speed}));
}

kit::Step WaterSwordClip::add(const kit::Child& clip) const { return machine.addAttacker(clip, {.gravity = false}); }

kit::Step WaterSwordClip::trail() const { return effect.shadow(28, 99, 207); }

kit::Step WaterSwordClip::cyan() const { return effect.shine(0x93F6F6); }

WaterSwordClip::WaterSwordClip() : CharacterClip(totalFrames, L::look().figure), view(*this, fighter) {
    rangeBoxes({{"kanmian", {0, -130, 150, 130}}, {"tkanmian", {0, -60, 150, 220}}, {"kj1mian", {0, -130, 140, 130}},
                {"kj2mian", {0, -130, 260, 130}}, {"zh1mian", {0, -130, 220, 130}}, {"zh3mian", {0, -130, 160, 130}},
                {"bsmian", {0, -150, 260, 150}}, {"cbsmian", {0, -150, 320, 150}}});
    // The carry point, ahead of the sword hand, and the contact checker of the branching moves.
    place(1, totalFrames, "xxx1atm", [] { return rt::make<rt::Sprite>(); }).at(70, -10);
    hitBox("atm1", 229, 238, {0, -120, 80, 120});
    hitBox("atm1", 725, 754, {0, -120, 80, 120});
    hitBox("atm1", 1324, 1332, {0, -120, 80, 120});
    basicMoves();
    skills();
    supers();
    ultimate();
}

void WaterSwordClip::basicMoves() {
    const auto blade = [](const char* id, int from, int to) { return box.blade(id, from, to); };
    // An air blow's box reaching down from the sword to an opponent standing below.
    const auto below = [](const char* id, int from, int to) {
        return kit::Strike{.id = id, .from = from, .to = to, .w = 160, .h = 240, .joint = kit::Figure::Joint::Hip, .dx = 60, .dy = 90};
    };

    // Frames | Script (one line a row of the table)
    // The engine's hurt and guard labels lie on frames without scripts, each as long as the
    // engine plays it: "防御" 4 frames, "击飞_落" 3, the stagger "被打" 8 (in the jump span).
    move("站立", 1, M.stand());
    move("防御", 2, M.guard());
    move("防御恢复", 6, M.guard());
    move("击飞", 7, M.air());
    move("击飞_落", 8, M.air());
    move("击飞_弹", 11, M.lying());
    move("击飞_倒", 12, M.lying());
    move("走", 13, M.walk())
        .every(13, 25, 4, effect.walk())
        .at(26, machine.loop("走"));
    move("瞬步", 27, M.dash())
        .at(28, trail(), add(C::wake))
        .at(29, machine.dash(3))
        .at(36, machine.dashStop())
        .at(41, machine.idle());
    move("起跳", 42, M.crouch());
    move("跳", 43, M.air());
    move("跳中", 44, M.air());
    move("落", 45, M.air());
    move("被打", 46, M.hurt());
    move("落地", 54, M.crouch())
        .at(62, add(C::landing))
        .at(66, machine.idle());
    move("跳砍", 67, M.leap(16, {below("tk", 4, 7)}))
        .at(67, machine.isApplyG(false))
        .at(70, machine.movePercent(2.5, -1.5), machine.dampingPercent(0.2, 0.2))
        .at(80, machine.stopMove())
        .at(82, machine.idle());
    move("跳招", 83, M.leap(25, {below("tz1", 4, 7)}))
        .at(83, machine.isApplyG(false))
        .at(87, machine.movePercent(1, -1), carry("tz1"))
        .during(88, 98, carry("tz1"))
        .at(99, machine.stopMove(), add(C::wheel))
        .at(102, machine.opens(Slot::attackAIR, "跳砍"), machine.opens(Slot::bishaAIR, "空中必杀"))
        .at(106, machine.endAct())
        .at(107, machine.idle());
    // The chain: each opens its follow-ups for a few frames before it ends the action.
    move("砍1", 108, M.blow(15, {blade("k1", 2, 5)}))
        .at(110, machine.movePercent(0.5, 0))
        .at(115, machine.stopMove())
        .at(116, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::bisha), machine.opens(Slot::bishaSUPER),
            machine.opens(Slot::skill1), machine.opens(Slot::skill2, "砍技21"), machine.opens(Slot::zhao1), machine.opens(Slot::zhao3))
        .at(120, machine.endAct())
        .at(122, machine.idle());
    move("砍2", 123, M.blow(20, {blade("k2", 3, 6)}))
        .at(125, machine.movePercent(0.5, 0))
        .at(132, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::bisha), machine.opens(Slot::bishaSUPER),
            machine.opens(Slot::skill1), machine.opens(Slot::skill2, "砍技21"), machine.opens(Slot::zhao1), machine.opens(Slot::zhao3),
            machine.stopMove())
        .at(137, machine.endAct())
        .at(142, machine.idle());
    move("砍3", 143, M.thrust(15, {blade("k3", 2, 5)}))
        .at(144, machine.movePercent(0.8, 0))
        .at(149, machine.stopMove())
        .at(151, machine.opens(Slot::attack, "砍4"), machine.opens(Slot::bisha), machine.opens(Slot::bishaSUPER),
            machine.opens(Slot::skill1), machine.opens(Slot::skill2, "砍技21"), machine.opens(Slot::zhao1),
            machine.opens(Slot::zhao2, "招22"), machine.opens(Slot::zhao3), machine.opens(Slot::dash))
        .at(154, machine.endAct())
        .at(157, machine.idle());
    move("砍4", 158, M.blow(16, {blade("k4", 2, 5)}))
        .at(159, machine.movePercent(0.8, 0))
        .at(163, machine.stopMove())
        .at(166, machine.opens(Slot::jump), machine.opens(Slot::bisha), machine.opens(Slot::skill1), machine.opens(Slot::zhao3))
        .at(170, machine.endAct())
        .at(173, machine.idle());

    // The engine's own labels that no script names, on the spans after the fire finale:
    // three that return to neutral, two held poses.
    move("开场", 1466, M.intro())
        .at(1536, machine.idle());
    move("起身", 1537, M.getUp())
        .enters("击飞_起", 1540)
        .at(1548, machine.idle());
    move("摔1", 1549, M.thrust(67, {box.around("sh1", 3, 5, 150, 140), blade("sh12", 20, 23)}))
        .at(1615, machine.idle());
    move("胜利", 1616, M.win())
        .at(1673, machine.stop());
    move("失败", 1674, M.lose())
        .at(1693, machine.stop());
}

}  // namespace waterSwordFighter
