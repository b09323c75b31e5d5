/*
 * Builds the fighter's whole timeline in the constructor: a row gives a label, its first frame and
 * its art, then scripts on absolute timeline frames. The art counts from the row's first frame
 * instead, so a blow at offset 2 of the row starting on 165 is out on frame 167. Scripts move the
 * fighter, open slots for follow-up moves, launch the child clips, and close their row with a
 * return to idle, a loop or a stop. Rows must stay in step with StaffMoves: moving a frame here
 * means moving the matching pose or strike there.
 */
#include "StaffClip.h"

#include <array>

#include "CloneClip.h"
#include "CloneStrikeClip.h"
#include "DescendingStaffClip.h"
#include "GiantStaffClip.h"
#include "ShadowStrikeClip.h"
#include "StaffLook.h"
#include "StaffMoves.h"

namespace staffFighter {

using kit::Slot;
using kit::when;
using M = StaffMoves;

namespace {

// The clone rush's four clones, the super's clone strike, the two staves and the
// ultimate's two ink slashes.
const kit::Child fenshen = kit::child<CloneClip>("fenshen", std::string("kj22atm"), CloneGlide{3, 1, 5, 1, 22});
// Starts at speed 2 on frame 3, is damped from frame 5 and ends its attack on frame 23, one frame
// later than the other two gliding clones.
const kit::Child fenshen2 = kit::child<CloneClip>("fenshen2", std::string("kj24atm"), CloneGlide{3, 2, 5, 1, 23});
const kit::Child fenshen3 = kit::child<CloneClip>("fenshen3", std::string("kj25atm"), CloneGlide{2, 10, 4, 5, 22});
// No glide is passed, so the default std::nullopt applies.
const kit::Child fenshen4 = kit::child<CloneClip>("fenshen4", std::string("kj23atm"));
const kit::Child fensheng = kit::child<CloneStrikeClip>("fensheng");
const kit::Child longstaff3 = kit::child<DescendingStaffClip>("longstaff3");
const kit::Child longstaff = kit::child<GiantStaffClip>("longstaff");
const kit::Child ds = kit::child<ShadowStrikeClip>("ds", std::string("cbs1atm"), 30.0);
const kit::Child ds2 = kit::child<ShadowStrikeClip>("ds2", std::string("cbs2atm"), -30.0);

// Shared by the ultimate's two slashes: both coordinates come from the opponent, so they appear
// there wherever the fighter has just been moved.
const kit::Launch onTarget{.x = kit::atTarget(0), .y = kit::atTarget(0), .gravity = false};

}  // namespace

// Rows are laid in ascending frame order, and each one ends on the frame before the next row's
// start.
StaffClip::StaffClip() : CharacterClip(1610, StaffLook::figure()) {
    // Boxes are x, y, width and height ahead of the fighter. They end at y = 0, except "tkmian",
    // which runs from 60 above to 100 below (-60 + 160).
    rangeBoxes({
        {"kanmian", {0, -140, 150, 140}},  {"kan4mian", {0, -140, 500, 140}}, {"kjmian", {0, -140, 130, 140}},
        {"kj2mian", {0, -140, 420, 140}},  {"zh1mian", {0, -140, 220, 140}},  {"zh2mian", {0, -160, 360, 160}},
        {"zh3mian", {0, -200, 140, 200}},  {"bsmian", {0, -160, 300, 160}},   {"sbsmian", {0, -200, 600, 200}},
        {"cbsmian", {0, -200, 400, 200}}, {"tkmian", {0, -60, 160, 160}}});
    // Runs when frame 143 plays, not while the timeline is being built; it captures `this`, so the
    // script depends on the clip being alive.
    const auto jumpTimesOne = [this] { machine.action.put("jumpTimes", 1); };

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand());
    move("防御", 2, M::guard());
    move("防御恢复", 6, M::guard());
    move("走", 7, M::walk())
        .at({10, 19}, effect.walk())
        .at(28, machine.loop("走"));
    // The fast movement lasts only from 37 to 39, but the follow-up slots open at its start, so a
    // cut or super can follow out of the dash.
    move("瞬步", 29, M::dash())
        .at(34, effect.shadow(255, 255, 0), effect.shake(2.5, 0, 0.3))
        .at(37, machine.dash(7), machine.opens(Slot::attack, "砍1"), machine.writes(Slot::zhao1, "招1"),
            machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER))
        .at(39, machine.dashStop())
        .at(43, machine.idle());
    // This row and the next three are three frames each and carry no script, so nothing here moves
    // the playhead from one jump phase to the next.
    move("起跳", 44, M::jumpStart());
    move("跳", 47, M::jump());
    move("跳中", 50, M::jump());
    move("落", 53, M::jump());
    move("落地", 56, M::landing())
        .at(79, machine.idle());
    move("跳砍", 80, M::airSwing())
        .at(85, machine.movePercent(-1, -0.5), machine.dampingPercent(0.01, 0.05))
        .at(92, machine.movePercent(-0.5, -0.1), machine.dampingPercent(0.01, 0.01))
        .at(99, machine.opens(Slot::skillAIR, "跳招"))
        .at(103, machine.idle());
    // Gravity is off for the first two frames and returns on 106 with the first blow. From 112 the
    // fighter drives downwards, and 115 loops back to 112 until the floor is touched, which leads
    // to "跳招3". The floor action has to be set before the loop, since the loop has no other end of
    // its own.
    move("跳招", 104, M::airSkill()).enters("跳招2", 112)
        .at(104, machine.isApplyG(false))
        .at(106, fighter.setDirectToTarget(), machine.addQi(10), machine.setTouchFloor("跳招3", true), machine.isApplyG(true),
            machine.movePercent(0.5, -0.5), machine.dampingPercent(0.02, 0.01), effect.shadow(255, 255, 0))
        .at(112, machine.movePercent(1.5, 4), machine.opens(Slot::skillAIR, "跳招4"))
        .at(115, machine.loop("跳招2"));
    // Ends the shadow that the fall started on 106, then shakes the screen on 119 as the burst and
    // crack appear.
    move("跳招3", 116, M::airSkillLanding())
        .at(117, effect.endShadow())
        .at(119, effect.shake(1, 5, 0.3))
        .at(137, machine.idle());
    // The strong push on 143 starts with the blow and is cut to a slow drift two frames later, a
    // pattern many moves here share: a burst, then a small damped rest.
    move("跳招4", 138, M::airFollowUp())
        .at(143, machine.movePercent(4.5, -0.4), machine.dampingPercent(0.1, 0.2), fighter.setCross(true), jumpTimesOne,
            effect.shadow(255, 0, 0))
        .at(145, machine.movePercent(1, -0.6), machine.dampingPercent(0.01, 0.03))
        .at(161, machine.opens(Slot::dash))
        .at(164, machine.idle());
    // The step starts two frames ahead of the blow (167 to 170) and slows during it; the next cut
    // opens on 174, once the box is gone.
    move("砍1", 165, M::firstCut())
        .at(165, machine.movePercent(2, 0), effect.dash())
        .at(168, machine.movePercent(0.3, 0), machine.dampingPercent(0.01, 0))
        .at(174, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::zhao1))
        .at(180, machine.idle());
    // The chain goes on to "砍4", not "砍3"; "砍3" is opened from "砍4" on 251.
    move("砍2", 181, M::secondCut())
        .at(183, machine.isApplyG(true), machine.movePercent(1.5, 0), machine.dampingPercent(0.2, 0), effect.dash())
        .at(187, machine.movePercent(0.2, 0), machine.dampingPercent(0.01, 0))
        .at(192, machine.opens(Slot::attack, "砍4"), machine.opens(Slot::zhao1), machine.opens(Slot::zhao2),
            machine.opens(Slot::zhao3))
        .at(200, machine.stopMove())
        .at(201, machine.idle());
    // The fighter leaves the ground on 207, the blow's first frame, so the follow-ups opened on
    // 223 are the air moves.
    move("砍3", 202, M::launcher())
        .at(202, machine.addQi(15))
        .at(207, machine.movePercent(3.5, -2.8), machine.dampingPercent(0.1, 0.2), effect.shadow(255, 255, 0))
        .at(210, machine.movePercent(1, -0.3), machine.dampingPercent(0.2, 0.01))
        .at(216, machine.writes(Slot::zhao2, "招14"))
        .at(223, machine.opens(Slot::attack, "跳砍"), machine.opens(Slot::skillAIR, "跳招"), machine.opens(Slot::bishaAIR))
        .at(229, machine.idle());
    // Two blows with a reposition between them: the first is out on 232 to 235, the second on 237
    // to 240. On 235 the fighter moves to an offset of -200 from the opponent only if the range
    // test of -100 to 500 holds; the push after it is outside the condition and runs either way.
    move("砍4", 230, M::rush())
        .at(231, machine.dash(0.6), effect.shadow(255, 255, 0), effect.dash())
        .at(235, machine.dashStop(), fighter.setCross(true),
            when(fighter.targetInRange(std::array<double, 2>{-100, 500}), fighter.moveToTarget(-200, 0, true)),
            machine.movePercent(2.5, 0), machine.dampingPercent(0.01, 0))
        .at(244, machine.movePercent(0.3, 0), machine.dampingPercent(0.01, 0))
        .at(251, machine.setSteelBody(false), machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao3),
            machine.opens(Slot::dash), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER))
        .at(264, machine.idle());
    // From 275 on, being hurt leads to "砍技12" instead of the usual reaction. If no blow comes, the
    // stance runs out on 296.
    move("砍技1", 265, M::counterStance())
        .at(275, machine.setHurtAction("砍技12"), machine.addQi(10))
        .at(276, effect.shake(1, 2, 0.2))
        .at(296, machine.idle());
    // Reached through the hurt action set in "砍技1". Setting the same action again on 302 lets a
    // further hit start the counter anew.
    move("砍技12", 297, M::counterStrike())
        .at(297, machine.setSteelBody(true, true), fighter.setCross(true), effect.shake(1, 3, 0.3), effect.slowDown(0.2))
        .at(302, machine.addQi(20), machine.setHurtAction("砍技12"))
        .at(306, machine.opens(Slot::dash))
        .at(333, machine.idle());
    // Launches the clones in the order fenshen4, fenshen2, fenshen, fenshen3, on 335, 341, 347 and
    // 353. Between launches the fighter steps for a single frame (340 to 341, 346 to 347, 352 to
    // 353), so each clone starts from a new place. On 367 he moves next to the opponent, on the
    // very frame his own blow opens, and then backs away.
    move("砍技2", 334, M::cloneRush())
        .at(335, machine.addAttacker(fenshen4.at(-20, 0)), machine.opens(Slot::zhao1), effect.shadow(0, 0, 0))
        .at(340, machine.movePercent(2, 0))
        .at(341, machine.addAttacker(fenshen2.at(-20, 0)), machine.stopMove(), effect.shine(0))
        .at(346, machine.movePercent(6, 0))
        .at(347, machine.addAttacker(fenshen.at(-20, 0)), machine.stopMove(), effect.shine(0))
        .at(352, machine.movePercent(4, 0))
        .at(353, machine.addAttacker(fenshen3.at(-20, 0)), machine.stopMove(), effect.shine(0))
        .at(358, machine.endAct())
        .at(367, fighter.moveToTarget(5, 0, true), machine.opens(Slot::zhao1), machine.movePercent(-4, 0))
        .at(368, machine.movePercent(-0.2, 0), machine.dampingPercent(0.005, 0), effect.shine(0))
        .at(390, machine.idle());
    // The push back starts on 402 together with the blow, so he hits while giving ground.
    move("招1", 391, M::hopBack())
        .at(402, machine.addQi(5), machine.movePercent(-3, 0), machine.dampingPercent(0.5, 0), effect.shake(2.5, 0, 0.3))
        .at(405, machine.movePercent(-0.5, 0), machine.dampingPercent(0.05, 0))
        .at(411, machine.opens(Slot::dash), machine.opens(Slot::attack, "砍1"))
        .at(413, machine.writes(Slot::zhao2, "招13"))
        .at(419, machine.writes(Slot::zhao1, "招12"), machine.opens(Slot::dash))
        .at(422, machine.idle());
    // The attack is ended on 430, right after the blow's last frame, 429.
    move("招12", 423, M::risingSwing())
        .at(423, fighter.setCross(true), machine.movePercent(-0.5, 0), machine.dampingPercent(0.05, 0))
        .at(426, machine.movePercent(-1, -0.04), machine.dampingPercent(0.02, 0.001))
        .at(428, machine.opens(Slot::bishaUP))
        .at(430, machine.endAct())
        .at(446, machine.idle());
    // Also the landing of "招14". Its frame 462 is the one place on this timeline that leads the
    // super slot to "隐藏必杀".
    move("招13", 447, M::groundSlam())
        .at(450, machine.addQi(15), effect.shake(1, 5, 0.3))
        .at(462, machine.opens(Slot::attack, "砍4"), machine.opens(Slot::bishaSUPER, "隐藏必杀"))
        .at(470, machine.idle());
    // The floor action is set on 483, before the dive starts on 487, so an early touch still leads
    // to the slam. If the floor is not met by 503, the move goes idle.
    move("招14", 471, M::airDive())
        .at(483, machine.setTouchFloor("招13", true))
        .at(487, machine.movePercent(0, 5))
        .at(503, machine.idle());
    // The fighter has no blow of his own here; the staff launched on 510 carries both. Its x is an
    // offset fixed at launch, while its y keeps following.
    move("招2", 504, M::staffStrike())
        .at(507, machine.movePercent(0.3, 0), machine.dampingPercent(0.02, 0))
        .at(510, machine.addAttacker(longstaff3.at(60, 0), {.x = kit::offset(0), .y = kit::following(0), .gravity = true}))
        .at(517, effect.shake(1, 5, 0.5))
        .at(520, machine.opens(Slot::zhao1))
        .at(536, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao2, "招12"))
        .at(541, machine.idle());
    // The steel body covers 550 to 553, the end of the blow (548 to 551), and is dropped on the
    // frame the rise begins.
    move("招3", 542, M::risingSkill())
        .at(547, machine.opens(Slot::attack, "砍3"), effect.shadow(0, 0, 0))
        .at(548, machine.movePercent(1, 0), machine.dampingPercent(0.02, 0))
        .at(550, machine.addQi(10), machine.setSteelBody(true))
        .at(553, machine.setSteelBody(false), machine.movePercent(1, -1), machine.dampingPercent(0.02, 0.02))
        .at(558, machine.writes(Slot::zhao1, "招12"))
        .at(560, machine.movePercent(0, -1), machine.dampingPercent(0, 0.05))
        .at(575, machine.idle());
    move("摔1", 576, M::firstThrow())
        .at(578, machine.addQi(10))
        .at(588, effect.dash())
        .at(604, machine.idle());
    // The steel body set on 610 must be taken off again on 626; it spans the lift between the grab
    // and the second blow.
    move("摔2", 605, M::secondThrow())
        .at(608, machine.addQi(20))
        .at(610, machine.setSteelBody(true))
        .at(626, machine.setSteelBody(false), effect.dash(), effect.shake(5, 5, 0.5))
        .at(645, machine.idle());
    // The clone is launched on the frame that ends the super screen, because hits wait while that
    // screen holds.
    move("必杀", 646, M::super())
        .at(677, effect.bisha(false, "归墨1"))
        .at(705, machine.addAttacker(fensheng.at(20, 0)), machine.movePercent(0.8, 0), effect.endBisha())
        .at(709, machine.opens(Slot::zhao1))
        .at({716, 735}, effect.shake(3, 6, 1))
        .at(751, machine.idle());
    // While the screen holds, he moves to 200 above the opponent; from 797 he falls at 5 and loops
    // until the floor starts "空中必杀3", which deals the blow.
    move("空中必杀", 752, M::airSuper()).enters("空中必杀2", 797)
        .at(759, machine.dampingPercent(0.2, 0), effect.shine())
        .at(781, machine.setTouchFloor("空中必杀3", true), effect.bisha(false, "归墨1"))
        .at(793, fighter.moveToTarget(0, -200, true), effect.endBisha())
        .at(797, machine.movePercent(0, 5))
        .at(804, machine.loop("空中必杀2"));
    move("空中必杀3", 805, M::airSuperLanding())
        .at(805, effect.shake(8, 15, 0.3), effect.slowDown(0.5))
        .at(841, machine.idle());
    // The staff follows the opponent in both x and y. The heavy shake on 880 comes 29 frames after
    // the launch, about when the staff's clip reaches its crash on frame 30. Nothing here asks
    // whether the staff pinned or missed, so these effects play in both cases.
    move("上必杀", 842, M::upSuper())
        .at(842, effect.bisha(false, "归墨1"))
        .at(851, machine.addAttacker(longstaff.at(0, 0), {.x = kit::following(0), .y = kit::following(0), .gravity = true}),
            machine.movePercent(0, -0.06), machine.dampingPercent(0, 0.001), effect.endBisha())
        .at(855, effect.shake(3, 5, 1))
        .at(879, machine.movePercent(0, -0.05), machine.dampingPercent(0, 0.002))
        .at(880, effect.shine(), effect.shake(5, 8, 0.5), effect.slowDown(0.1), effect.shadow(0, 0, 0))
        .at(896, machine.idle());
    // Two super screens, 900 to 936 and 1009 to 1033, each followed on the next frame by a blow
    // (937 and 1034). Moving the end of a screen means moving that blow too.
    move("隐藏必杀", 897, M::hiddenUltimate())
        .at(897, machine.isApplyG(false))
        .at(900, effect.bisha(true, "归墨3"), effect.shake(3, 8, 0.5))
        .at(936, effect.endBisha(), effect.startShake(0, 6))
        .at(964, effect.endShake())
        .at(990, effect.shake(8, 15, 0.3))
        .at(1009, effect.bisha(false, "归墨3"), effect.shake(3, 8, 0.5))
        .at(1033, effect.endBisha())
        .at(1034, machine.movePercent(5, 0), machine.dampingPercent(1, 0))
        .at(1035, effect.shake(8, 15, 0.3), effect.slowDown(0.5))
        .at(1066, machine.idle());
    // After the second screen ends on 1214, the fighter crosses from -10 to 10 around the opponent
    // as the two slashes are launched. On 1241 he rises just above him for his own two blows, then
    // on 1263 moves 1000 up and falls in a loop until the floor starts "超必杀3".
    move("超必杀", 1067, M::ultimate()).enters("超必杀2", 1263)
        .at(1087, effect.bisha(false, "归墨0"))
        .at(1101, machine.movePercent(0, -0.55), machine.dampingPercent(0, 0.01), effect.endBisha(), effect.ghostStep(),
            effect.shadow(255, 200, 0))
        .at(1131, effect.bisha(true, "归墨2"))
        .at(1167, effect.shake(3, 6, 0.5))
        .at(1214, machine.isApplyG(false), effect.endGhostStep(), effect.endBisha())
        .at(1217, machine.addAttacker(ds, onTarget), fighter.moveToTarget(-10, 0, true))
        .at(1228, fighter.moveToTarget(10, 0, true), machine.addAttacker(ds2, onTarget))
        .at(1241, fighter.moveToTarget(0, -10, true), machine.movePercent(0, -0.2), machine.dampingPercent(0, 0.002),
            effect.shadow(255, 200, 0))
        .at(1263, machine.movePercent(0, 5), machine.setTouchFloor("超必杀3", true), fighter.moveToTarget(0, -1000, true),
            effect.shine(), effect.shine(303095), effect.dash())
        .at(1289, machine.loop("超必杀2"));
    // The shake, shine and slow-down wait until 1304, one frame into the landing blow.
    move("超必杀3", 1290, M::ultimateLanding())
        .at(1304, effect.shine(), effect.shake(8, 13, 0.5), effect.slowDown(0.8))
        .at(1367, machine.idle());
    // The five hurt and knock-down rows have no script, so none of them goes idle by itself; only
    // the rows from "起身" on lead back.
    move("被打", 1368, M::beHit());
    move("击飞", 1376, M::knockFlight());
    move("击飞_落", 1386, M::knockFlight());
    move("击飞_弹", 1396, M::knockLie());
    move("击飞_倒", 1404, M::knockLie());
    // Steps slowly backwards from 1438 to 1445 while already upright, and stops before going idle.
    move("起身", 1412, M::wakeUp())
        .at(1438, machine.movePercent(-0.5, 0))
        .at(1445, machine.stopMove())
        .at(1454, machine.idle());
    move("击飞_起", 1455, M::getUp())
        .at(1472, machine.idle());
    move("开场", 1473, M::intro())
        .at(1529, machine.idle());
    // Held on its last frame; without the stop the playhead would run into "失败" on 1600.
    move("胜利", 1530, M::win())
        .at(1599, machine.stop());
    move("失败", 1600, M::lose())
        .at(1610, machine.stop());
}

}  // namespace staffFighter
