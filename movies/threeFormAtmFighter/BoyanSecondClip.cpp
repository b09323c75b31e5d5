/*
 * Lays out the ram's whole timeline in one constructor: each move claims a run of frames with its
 * poses and hit boxes, and its steps run as the clip reaches them. Steps use the clip's own frame
 * numbers, but a box counts from its move's first frame, so moving a move shifts its boxes by
 * itself while its steps must be renumbered. Attacks are linked by windows: a step opens a slot, a
 * press then plays the next move, and without one the move runs on to its end and back to idle.
 */
#include "BoyanSecondClip.h"

#include "BoyanChildren.h"
#include "BoyanLook.h"

namespace threeFormAtmFighter {

using kit::Slot;
using C = BoyanChildren;
using L = BoyanLook;
using S = kit::MoveSketch;

// The clip is as long as the moves plus the block of engine labels, which begins right after
// lastMoveFrame. A move added at the end must raise that constant.
BoyanSecondClip::BoyanSecondClip() : BoyanClip(lastMoveFrame + engineLabelFrames, L::ram(), L::brickColor) {
    // Frames | Script (one line a row of the table)
    standWalkDash(true, 125, 0, 0);
    // Unlike the runner's gathering on the same frames, this one launches a child on 87, five
    // frames before it ends.
    move("蓄势", 55, M.gather(38))
        .at(87, launch(C::zh3333))
        .at(92, machine.idle());
    jumpAttack(118, 120, false);
    // The drop: straight down until the floor plays "跳招2", which strikes once.
    move("跳招", 121, M.leap(20, {S::body("tzatm", 11, 14, 220, 150)}))
        .enters("跳招1", 126)
        .enters("跳招2", 132)
        .at(125, machine.movePercent(0, 1.5), machine.setTouchFloor("跳招2", true), effect.shadow(0, -255, -255))
        .at(131, machine.gotoAndPlay("跳招1"))
        .at(132, machine.dampingPercent(1, 1), launch(C::fff))
        .at(138, machine.endAct())
        .at(140, machine.idle());
    // The length is the number of frames, 141 to 160 making 20. The box opens at 141 + 3 = 144,
    // one frame after the step forward, and the window for "砍2" opens on 149, when the blow is
    // over.
    move("砍1", 141, M.blow(20, {S::hand("k1atm", 3, 6, 90, 70)}))
        .at(143, machine.movePercent(0.6, 0), machine.dampingPercent(0.03, 0))
        .at(149, machine.opens(Slot::attack, "砍2"))
        .at(155, machine.endAct())
        .at(160, machine.idle());
    move("砍2", 161, M.blow(19, {S::hand("k2atm", 4, 7, 90, 70)}))
        .at(165, machine.movePercent(1.4, 0), machine.dampingPercent(0.07, 0))
        .at(171, machine.opens(Slot::skill2), machine.opens(Slot::attack, "砍3"))
        .at(176, machine.endAct())
        .at(179, machine.idle());
    // The chain's main branching point: from 192 a press can lead to one of three supers, the dash
    // or the next cut. The box opens at 180 + 5 = 185, on the frame of the step forward.
    move("砍3", 180, M.blow(24, {S::tip("k3atm", 5, 8, 100, 80)}))
        .at(185, machine.movePercent(1.2, 0), machine.dampingPercent(0.06, 0))
        .at(192, machine.opens(Slot::bishaSUPER), machine.opens(Slot::bishaUP), machine.opens(Slot::bisha),
            machine.opens(Slot::attack, "砍4"), machine.opens(Slot::dash))
        .at(198, machine.endAct())
        .at(203, machine.idle());
    // The ram turns to the opponent on 206, before the lunge on 210, so that the lunge still goes
    // the right way if the two have changed sides.
    move("砍4", 204, M.thrust(25, {S::tip("k4atm", 6, 9, 160, 80)}))
        .at(206, fighter.setDirectToTarget())
        .at(209, effect.dash())
        .at(210, machine.movePercent(1.2, 0), machine.dampingPercent(0.06, 0))
        .at(217, machine.opens(Slot::zhao1), machine.opens(Slot::attack, "砍5"))
        .at(223, machine.endAct())
        .at(228, machine.idle());
    // The last cut opens no attack slot, so the chain cannot go round; it leads into supers,
    // skills or a jump instead.
    move("砍5", 229, M.blow(35, {S::body("k5atm", 7, 10, 160, 130)}))
        .at(236, machine.movePercent(1.6, 0), machine.dampingPercent(0.08, 0))
        .at(247, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::zhao1), machine.opens(Slot::jump))
        .at(255, machine.endAct())
        .at(263, machine.idle());
    // A leap up and forward, then down onto the opponent.
    move("砍技2", 264, M.leap(51, {S::body("kj1atm", 29, 32, 150, 150)}))
        .at(285, machine.movePercent(2, -1), machine.dampingPercent(0.05, 0.05), effect.shadow(0, 0, 0), effect.dash())
        .at(293, machine.movePercent(0.5, 2), machine.dampingPercent(0.05, 0.05))
        .at(311, machine.endAct())
        .at(314, machine.idle());
    // The counter stance: a hit taken until the act ends on 348 plays "砍技12".
    move("砍技1", 315, M.thrust(40, {S::body("kj1atm", 10, 13, 200, 120)}))
        .at(316, machine.addQi(5), machine.setHurtAction("砍技12"))
        .at(319, machine.movePercent(1.5, 0), machine.dampingPercent(0.05, 0), effect.shadow(0, 0, 0), effect.dash())
        .at(329, machine.dampingPercent(0.1, 0))
        .at(340, machine.opens(Slot::zhao2), machine.opens(Slot::zhao3))
        .at(348, machine.endAct())
        .at(354, machine.idle());
    // The bolt leaves on 363, and the follow-ups open only on 372, so a cancel cannot lose the
    // shot.
    move("招1", 355, M.gather(28))
        .at(358, machine.addQi(5))
        .at(363, shoot())
        .at(365, effect.shine())
        .at(372, machine.opens(Slot::zhao2), machine.opens(Slot::skill1))
        .at(377, machine.endAct())
        .at(382, machine.idle());
    // The switch: on to the runner (root frame 4).
    move("招2", 383, M.blow(11, {S::body("zh2atm", 4, 7, 300, 150)}))
        .at(384, launch(C::fff))
        .at(392, machine.endAct())
        .at(393, toForm(4));
    // There is no box here: whatever strikes comes from the child launched on 404.
    move("招3", 394, M.gather(30))
        .at(397, machine.addQi(5))
        .at(404, launch(C::fff))
        .at(423, machine.idle());
    // Two boxes make the throw: "sh1" has power 0 and only catches, then "sh12" does the damage
    // from 424 + 20 = 444, one frame after setCross.
    move("摔1", 424, M.thrust(31, {S::hand("sh1atm", 2, 5), S::body("sh12atm", 20, 23)}))
        .at(439, machine.addQi(5))
        .at(443, fighter.setCross(true))
        .at(454, machine.idle());
    move("摔2", 455, M.thrust(38, {S::hand("sh1atm", 2, 5), S::body("sh22atm", 22, 25)}))
        .at(460, machine.addQi(10))
        .at(492, machine.idle());
    // Both boxes open after the super screen ends on 549: "bs" at 493 + 60 = 553 staggers, and
    // "bs1" at 573 knocks down. A box placed before 549 would fall inside the super screen.
    move("必杀", 493, M.gather(102, {S::body("bsatm", 60, 63, 200, 150), S::body("bs1atm", 80, 83, 200, 150)}))
        .at(501, effect.bisha(false, "boyan2"))
        .at(549, effect.endBisha(), effect.shine(0xFF0000))
        .at(589, machine.endAct())
        .at(594, machine.idle());
    // The up-super has no end of its own: it plays on into the ultimate's frames, in its
    // own state and without a second payment; the staggering "cbs" comes before the
    // knock-down "cbs1".
    move("上必杀", 595, M.gather(146, {S::body("cbsatm", 96, 99, 220, 160), S::body("cbs1atm", 126, 129, 300, 170)}))
        .enters("超必杀", 641)
        .at(599, effect.bishaUnregistered(false, "榆尘1"))
        .at(636, effect.endBisha())
        .at(641, effect.bisha(true, "boyan1"))
        .at({646, 651, 658, 670}, effect.shake(2, 2))
        .at(681, effect.endBisha())
        .at(691, effect.slowDown(0.5), effect.dash(), effect.shine(), effect.shake(5, 5))
        .at(720, machine.movePercent(-0.5, 0), machine.dampingPercent(0.05, 0))
        .at(721, effect.slowDown(0.1), effect.dash(), effect.shine(), effect.shake(5, 4))
        .at(731, machine.endAct())
        .at(740, machine.idle());
    // The counter of "砍技1".
    move("砍技12", 741, M.blow(94))
        .at(834, machine.idle());
    move("回身", 835, M.dash())
        .at(846, machine.idle());
    move("开场", 847, M.intro())
        .at(869, machine.idle());
    // It stops on its last frame, as the lose does, to hold the final pose; playing on would run
    // into "失败" on 970.
    move("胜利", 870, M.win())
        .at(969, machine.stop());
    move("失败", 970, M.lose())
        .at(1013, machine.stop());
    engineLabels(lastMoveFrame + 1, M);
}

}  // namespace threeFormAtmFighter
