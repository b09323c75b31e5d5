// The sword form's skills and specials: the checked lunge and its two-cut follow-up, the
// four flickers, the rush that no slot opens, the cut with its bullet, the pursuit and its
// air follow-up, the counter stance and its counter, and the two throws.
#include "SwordFormClip.h"
#include "TransformLook.h"

namespace transformFighter {

using kit::MoveSketch;
using kit::Slot;

void SwordFormClip::skills() {
    using Joint = kit::Figure::Joint;
    const kit::Launch onTarget{.x = kit::following(0), .y = kit::following(0), .gravity = false};

    // Frames | Script (one line a row of the table)
    // The check area runs ahead of the lunge: touching an opponent turns it into "砍技12".
    hitBox("kj10atm", 253, 263, {0, -130, 130, 130});
    move("砍技1", 253, M.thrust(18))
        .at(253, machine.setHitTarget("kj10atm", "砍技12"), machine.movePercent(2, 0), effect.dash())
        .at(254, machine.addQi(10))
        .at(260, machine.dampingPercent(0.3, 0))
        .at(263, machine.endAct(), machine.stopMove())
        .at(270, machine.idle());
    move("砍技12", 271, M.blow(32, {S.blade("kj121atm", 2, 4), S.blade("kj122atm", 8, 10, 150, 110)}))
        .at(271, machine.stopMove())
        .at(277, machine.movePercent(1.2, 0), machine.dampingPercent(0.1, 0))
        .at(280, effect.endShadow())
        .at(287, machine.opens(Slot::bisha), machine.opens(Slot::skill2, "砍技2无前摇"))
        .at(290, machine.endAct())
        .at(302, machine.idle());
    // Each flicker jumps 140 px ahead and cuts, then back; the last stays ahead.
    move("砍技2", 303, M.thrust(90, {MoveSketch::body("kj21atm", 21, 24, 200, 130), MoveSketch::body("kj22atm", 33, 36, 200, 130),
                                     MoveSketch::body("kj23atm", 46, 49, 200, 130), MoveSketch::body("kj24atm", 59, 62, 220, 150),
                                     MoveSketch::body("kj2atm", 62, 65, 220, 150)}))
        .enters("砍技2无前摇", 323)
        .at(323, effect.dash())
        .at(324, fighter.setCross(true), fighter.moveOnce(140, 0))
        .at(334, fighter.moveOnce(-140, 0))
        .at(335, effect.dash())
        .at(336, fighter.moveOnce(140, 0))
        .at(347, fighter.moveOnce(-140, 0))
        .at(348, effect.dash())
        .at(349, fighter.moveOnce(140, 0))
        .at(360, fighter.moveOnce(-140, 0))
        .at(361, effect.dash())
        .at(362, fighter.moveOnce(140, 0))
        .at(365, white())
        .at(373, machine.endAct())
        .at(392, machine.idle());
    // The rush: no script names its label and no slot opens it.
    move("冲步", 393, M.thrust(55))
        .at(406, machine.addQi(10))
        .at(409, machine.movePercent(1, 0))
        .at(415, machine.dampingPercent(0.05, 0))
        .at(433, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::dash))
        .at(441, machine.endAct())
        .at(447, machine.idle());
    // The cut stands where "招1攻击" enters, so the follow-up from "砍2" strikes too; the
    // wave it fires strikes up to five times.
    repeats("zh1atm", 5);
    move("招1", 448, M.thrust(57, {S.blade("zh12atm", 20, 22)}))
        .enters("招1攻击", 468)
        .at(459, machine.addQi(5), machine.movePercent(1, 0), machine.dampingPercent(0.2, 0))
        .at(472, machine.fire(zh1atm.at(70, -70), {.x = kit::Speed{.start = 14, .hit = 3}, .y = kit::Speed{}, .hold = 20, .hits = 5, .hp = 250}))
        .at(476, machine.opens(Slot::zhao2), machine.opens(Slot::bisha))
        .at(498, machine.endAct())
        .at(504, machine.idle());
    move("招2", 505, M.thrust(38, {MoveSketch::body("zh2atm", 10, 13, 220, 140)}))
        .at(508, effect.slowDown(1))
        .at(509, machine.addQi(10))
        .at(510, effect.dash())
        .at(511, fighter.moveToTarget(100, 0, true))
        .at(514, machine.movePercent(2, 0), machine.dampingPercent(0.3, 0))
        .at(515, white())
        .at(526, machine.justHitToPlay("zh2", "招21", false, true), machine.justHitToPlay("zh1", "招21", false, true))
        .at(530, machine.endAct())
        .at(542, machine.idle());
    // Set 150 px beyond the opponent and 100 px above it: the cut reaches down and back.
    move("招21", 543, M.leap(16, {{.id = "zh21atm", .from = 3, .to = 6, .w = 280, .h = 260, .joint = Joint::Hip, .dx = 100, .dy = 80}}))
        .at(543, machine.isApplyG(false), effect.dash(), effect.slowDown(0.7))
        .at(545, fighter.moveToTarget(150, -100, true))
        .at(550, white())
        .at(558, machine.idle());
    move("招3", 559, M.guard())
        .at(569, machine.addQi(10), machine.setHurtAction("反制"))
        .at(593, machine.endAct())
        .at(609, machine.idle());
    move("反制", 610, M.thrust(32, {MoveSketch::body("zh31atm", 2, 5, 200, 140)}))
        .at(610, fighter.setCross(true), effect.slowDown(2))
        .at(612, machine.movePercent(2.5, 0), machine.dampingPercent(0.1, 0), white())
        .at(620, kit::when(fighter.targetStateBetween(21, 21), machine.addAttacker(fanzhi, onTarget)))
        .at(641, machine.idle());
    move("摔1", 642, M.blow(35, {MoveSketch::hand("sh1atm", 3, 6, 110, 110)}))
        .at(643, machine.addQi(10))
        .at(664, white())
        .at(668, effect.slowDown(1), machine.addAttacker(shuai1, onTarget))
        .at(676, machine.idle());
    move("摔2", 677, M.gather(56, {MoveSketch::hand("sh2atm", 4, 7, 110, 110), MoveSketch::body("sh21atm", 27, 30, 200, 150)}))
        .at(679, machine.addQi(20))
        .at(704, effect.shake(5, 5))
        .at(732, machine.idle());
}

}  // namespace transformFighter
