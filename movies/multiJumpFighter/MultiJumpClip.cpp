/*
 * Lays out the fighter's timeline as a table of moves: each move gives a label, its first frame
 * and its art, and the chained at() calls hang steps on absolute frames. The steps are built once,
 * in the constructor, and act through the fighter, machine and effect controllers when their frame
 * is played. One move leads to another by label, through an opened slot, a loop or a floor touch,
 * so a renamed label must be changed wherever it is named.
 */
#include "MultiJumpClip.h"

#include "MultiJumpLook.h"
#include "rt/Sprite.h"

namespace multiJumpFighter {

using kit::Slot;
using L = MultiJumpLook;
using S = kit::MoveSketch;

namespace {

// Bound during static initialisation. sketch() builds its object on the first call, so this does
// not depend on which source file is initialised first.
const kit::MoveSketch& M = L::sketch();

}  // namespace

// Goes through targetMachine, not machine: the same call on machine would act on the fighter
// itself.
kit::Step MultiJumpClip::stripArmour() const { return targetMachine.setSteelBody(false); }

// Needs `move_mc` on the timeline when it runs. The carry at 454 falls in the stretch placed from
// 443 to 471, so a carry moved to another frame needs its stretch moved too.
kit::Step MultiJumpClip::carry() const { return machine.moveTarget({.followmc = "move_mc"}); }

MultiJumpClip::MultiJumpClip() : CharacterClip(1799, L::figure()) {
    // Each box is x, y, width, height, with y the negative of the height, so it stands on the
    // clip's origin line and opens forward from x 0: "zh1mian" covers 0 to 500 across and -130 to
    // 0 in height.
    rangeBoxes({{"tkanmian", {0, -150, 130, 150}}, {"tzmian", {0, -150, 160, 150}},  {"kanmian", {0, -130, 120, 130}},
                {"kj1mian", {0, -150, 120, 150}},  {"kj2mian", {0, -160, 140, 160}}, {"zh1mian", {0, -130, 500, 130}},
                {"zh2mian", {0, -130, 450, 130}},  {"zh3mian", {0, -130, 110, 130}}, {"bsmian", {0, -140, 160, 140}},
                {"kbsmian", {0, -200, 400, 200}},  {"sbsmian", {0, -150, 180, 150}}, {"cbsmian", {0, -200, 200, 200}}});
    // The carry point the grabs hold the opponent at, just ahead of the fighter.
    for (auto [from, to] : {std::pair{443, 471}, {555, 569}, {603, 695}})
        place(from, to, "move_mc", [] { return rt::make<rt::Sprite>(); }).at(70, -10);
    basicMoves();
    specials();
    supers();
}

// Script frames count along the whole timeline, but an art's length and strike frames count from
// the move's start. 砍1 starts at 181 with length 20 and so ends at 200, just before 砍2 at 201;
// moving a start means shifting every at() of that move as well.
void MultiJumpClip::basicMoves() {
    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand()).held();
    move("防御", 8, M.guard()).held();
    move("防御恢复", 14, M.guard()).held();
    move("起跳", 18, M.crouch()).held();
    move("跳", 22, M.air()).held();
    move("跳中", 28, M.air()).held();
    move("落", 34, M.air()).held();
    move("被打", 40, M.hurt()).held();
    move("击飞", 50, M.hurt()).held();
    move("击飞_落", 56, M.hurt()).held();
    move("击飞_弹", 62, M.lying()).held();
    move("击飞_倒", 66, M.lying()).held();
    // The loop at 82 goes back to 72, so the walk repeats those frames, with its step effect at 72
    // and 80.
    move("走", 72, M.walk())
        .at({72, 80}, effect.walk())
        .at(82, machine.loop("走"));
    // The super slots open on the first frame, so a super can cut the dash short. The push ends at
    // 100, leaving a short recovery before idle at 106.
    move("瞬步", 93, M.dash())
        .at(93, machine.dash(2.5), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            effect.shadow(255, 0, 0), effect.dash())
        .at(100, machine.dashStop())
        .at(106, machine.idle());
    // The spring-up: from here on seven jumps between two landings.
    move("砍技1", 107, M.gather(31, {L::reach(S::body("tiaotiaoatm", 10, 13, 120, 100))}))
        .at(117, fighter.ownJumpTimes(7), effect.shadow(200, 300, 150))
        .at(122, effect.shadow(10, 20, 100))
        .at(132)  // registers "k2" again through a name the clip lacks: the call fails, "k2" stays as the root set it
        .at(137, machine.idle());
    // The air slot opens at 153, once both strikes are over: the later one ends 13 frames into a
    // move that starts at 138.
    move("跳砍", 138, L::aloft(M.blow(22, {L::reach(S::hand("tiao1atm", 4, 7)), L::reach(S::hand("tiao2atm", 10, 13, 90, 70))})))
        .at(143, machine.addQi(10), machine.setAirMove(true))
        .at(153, machine.opens(Slot::skillAIR))
        .at(159, machine.idle());
    // The loop at 175 returns to 跳招2 at 164, so the dive repeats until the floor touch set at 161
    // sends it to 跳招3 at 176. That touch must be set before the loop begins, as nothing else in
    // these scripts leads out of it.
    move("跳招", 160, M.leap(21, {S::body("tiaozhaoatm", 4, 7, 130, 110), S::body("tiao11atm", 10, 13, 130, 110),
                                  S::body("tiao22atm", 16, 19, 150, 90)}))
        .enters("跳招2", 164)
        .enters("跳招3", 176)
        .at(161, machine.addQi(5), machine.isApplyG(true), machine.setTouchFloor("跳招3", true), machine.movePercent(0.4, 0.5),
            machine.dash(2.5))
        .at(163, effect.shadow(100, 100, 150))  // its call on an attack-clip controller the clip lacks ends the script here
        .at(175, machine.loop("跳招2"))
        .at(180, machine.idle());
    // The follow-up slot opens at 193, after the strike, and idle at 200 ends the move, so 砍2 has
    // to be asked for in between.
    move("砍1", 181, M.blow(20, {L::reach(S::hand("k1atm", 5, 8))}))
        .at(193, machine.opens(Slot::attack, "砍2"))
        .at(200, machine.idle());
    move("砍2", 201, M.blow(25, {L::reach(S::hand("k2atm", 6, 9)), L::reach(S::hand("k22atm", 13, 16, 90, 70))}))
        .at(216, effect.shake(5, 5))
        .at(217)
        .at(221, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::skill2, "砍22"))
        .at(225, machine.idle());
    // The dance: eight strikes, then the long recovery.
    move("砍3", 226, M.blow(88, {L::reach(S::hand("wu1atm", 3, 5), 120), L::reach(S::hand("wu2atm", 8, 10), 120),
                                 L::reach(S::tip("wu3atm", 13, 15), 120), L::reach(S::hand("wu4atm", 18, 20), 120),
                                 L::reach(S::tip("wu5atm", 23, 25), 120), L::reach(S::hand("wu6atm", 28, 30), 120),
                                 L::reach(S::body("wu7atm", 33, 35, 130, 110), 120), L::reach(S::hand("wu8atm", 36, 37), 120)}))
        .at(229, machine.opens(Slot::skill2, "砍技22"))
        .at(230)
        .at(264, machine.endAct())
        .at(313, machine.idle());
    move("击飞_起", 314, M.getUp())
        .at(315, machine.idle());
    // The strike's frames, 20 to 46 from the start, match the slide that begins at 336 and is
    // stopped at 363, so the blow can land anywhere along the way.
    move("砍22", 316, M.thrust(62, {S::body("shunatm", 20, 46, 120, 110)}))
        .at(325, machine.addQi(10))
        .at(336, effect.shadow(255, 0, 0), machine.move(17, 0))
        .at(355, effect.endShadow())
        .at(363, machine.stopMove())
        .at(377, machine.idle());
    move("开场", 378, M.intro())
        .at(412, machine.idle(), effect.shake(5, 5));
    // First of three links on the skill2 slot: this move opens 砍技21 at 423, and that one opens
    // 砍技22 at 439.
    move("砍技2", 413, M.leap(21, {L::reach(S::hand("at1atm", 7, 9)), L::reach(S::body("at3atm", 12, 15, 120, 100))}))
        .at(419, fighter.moveOnce(0, -20))
        .at(422, effect.shake(3, 3))
        .at(423, machine.endAct(), machine.opens(Slot::skill2, "砍技21"), machine.addQi(10))
        .at(432, machine.dashStop())
        .at(433, machine.idle());
    // The dance also opens 砍技22, at 229, so that carry cannot count on this link having run before
    // it.
    move("砍技21", 434, M.blow(9, {S::body("wjatm", 3, 5, 120, 110)}))
        .at(439, machine.opens(Slot::skill2, "砍技22"))
        .at(441, machine.dashStop())
        .at(442, machine.idle());
    // The air carry takes the opponent wherever it stands and hangs it on `move_mc`.
    move("砍技22", 443, L::aloft(M.gather(29, {S::body("diao1atm", 12, 14, 120, 110), S::body("diao2atm", 17, 19, 120, 110),
                                             S::body("diaoatm", 23, 26, 140, 120)})))
        .at(454, machine.setAirMove(true), fighter.setDirectToTarget(), carry(), machine.dampingPercent(0.1, 0),
            fighter.moveToTarget(0, 0, true), machine.addQi(10))
        .at(463, machine.opens(Slot::dash), machine.isApplyG(false), effect.shake(5, 5))
        .at(471, machine.idle());
}

}  // namespace multiJumpFighter
