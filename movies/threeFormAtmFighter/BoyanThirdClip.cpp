/*
 * Lays out the runner's timeline in the same way as the ram's, but with moves that travel: dashes,
 * dives and jumps to the opponent's side, often with the hit box opening on the frame the movement
 * starts. Gravity, crossing and carrying are switched by separate steps, so the order of the steps
 * within a move matters as much as their frames. The strength of the blows comes from the runner's
 * table through the ids of the boxes.
 */
#include "BoyanThirdClip.h"

#include "BoyanChildren.h"
#include "BoyanLook.h"

namespace threeFormAtmFighter {

using kit::Slot;
using C = BoyanChildren;
using L = BoyanLook;
using S = kit::MoveSketch;

// The moves end on 893, so the engine's labels start on 894.
BoyanThirdClip::BoyanThirdClip() : BoyanClip(lastMoveFrame + engineLabelFrames, L::runner(), L::tealColor) {
    // Frames | Script (one line a row of the table)
    standWalkDash(true, 0, 0, 125);
    move("蓄势", 55, M.gather(38))
        .at(92, machine.idle());
    jumpAttack(119, 122, false);
    // The dive: down and forward until the floor plays "跳招end", which strikes once.
    move("跳招", 123, M.leap(32, {S::body("tzatm", 23, 26, 220, 150)}))
        .enters("跳招loop", 139)
        .enters("跳招end", 146)
        .at(130, machine.move(0, -1))
        .at(137, machine.stopMove(), effect.dash(), effect.shadow(0, -255, 0))
        .at(138, machine.movePercent(1.5, 1), machine.setTouchFloor("跳招end", true))
        .at(145, machine.loop("跳招loop"))
        .at(146, machine.dampingPercent(1, 1), effect.dash())
        .at(152, machine.endAct())
        .at(154, machine.idle());
    // The box opens at 155 + 4 = 159, the frame of the step forward. The other four cuts keep this
    // rule (182, 206, 228 and 249), so a change to a box's start should move the step with it.
    move("砍1", 155, M.blow(23, {S::tip("k1atm", 4, 7)}))
        .at(159, machine.movePercent(0.6, 0), machine.dampingPercent(0.025, 0))
        .at(166, machine.opens(Slot::attack, "砍2"))
        .at(172, machine.endAct())
        .at(177, machine.idle());
    move("砍2", 178, M.blow(22, {S::tip("k2atm", 4, 7)}))
        .at(182, machine.movePercent(0.4, 0), machine.dampingPercent(0.03, 0))
        .at(189, machine.opens(Slot::skill2), machine.opens(Slot::attack, "砍3"))
        .at(194, machine.endAct())
        .at(199, machine.idle());
    // As in the ram's chain, the third cut is the one that opens the supers and the dash; the
    // second opens only "砍3" and a skill.
    move("砍3", 200, M.blow(23, {S::tip("k3atm", 6, 9)}))
        .at(206, machine.movePercent(0.5, 0), machine.dampingPercent(0.03, 0))
        .at(212, machine.opens(Slot::bishaSUPER), machine.opens(Slot::bishaUP), machine.opens(Slot::bisha),
            machine.opens(Slot::attack, "砍4"), machine.opens(Slot::dash))
        .at(216, machine.endAct())
        .at(222, machine.idle());
    // The turn to the opponent on 225 comes three frames before the lunge, so the lunge follows an
    // opponent that has changed sides. The skill opens on 233, three frames ahead of the next cut.
    move("砍4", 223, M.thrust(23, {S::tip("k4atm", 5, 8)}))
        .at(225, fighter.setDirectToTarget())
        .at(228, machine.movePercent(0.3, 0), machine.dampingPercent(0.05, 0))
        .at(233, machine.opens(Slot::skill1))
        .at(236, machine.opens(Slot::zhao1), machine.opens(Slot::attack, "砍5"))
        .at(240, machine.endAct())
        .at(245, machine.idle());
    // The end of the chain: no attack slot opens, only a super, two skills and the jump.
    move("砍5", 246, M.blow(26, {S::body("k5atm", 3, 6)}))
        .at(249, machine.movePercent(0.5, 0), machine.dampingPercent(0.05, 0))
        .at(260, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::zhao1), machine.opens(Slot::jump))
        .at(265, machine.endAct())
        .at(271, machine.idle());
    // Put above the opponent, then the air skill's dive in this move's state.
    move("砍技2", 272, M.gather(9))
        .at(273, machine.addQi(5))
        .at(276, fighter.moveToTarget(100, -150, true))
        .at(280, machine.gotoAndPlay("跳招"));
    // Crossing is allowed on 284, before the dash on 286, so the runner can go through the
    // opponent while the box, open from 281 + 5 = 286, strikes. On 303 crossing is taken back and
    // the runner turns round, since it may now stand on the other side.
    move("砍技1", 281, M.thrust(25, {S::body("kj1atm", 5, 8, 200, 120)}))
        .at(284, machine.addQi(5), fighter.setCross(true))
        .at(286, machine.movePercent(1.4, 0), machine.dampingPercent(0.05, 0), effect.shadow(0, 0, 0), effect.dash())
        .at(297, machine.opens(Slot::zhao2))
        .at(298, machine.dampingPercent(0.1, 0))
        .at(303, machine.endAct(), fighter.setCross(false), fighter.setDirectToTarget())
        .at(305, machine.idle());
    // The shot leaves on 317, before the follow-ups open on 324, so cancelling into them still
    // leaves the bolt in the air.
    move("招1", 306, M.gather(24))
        .at(310, machine.addQi(5))
        .at(317, effect.shine(), shoot())
        .at(324, machine.opens(Slot::zhao2), machine.opens(Slot::skill1))
        .at(328, machine.endAct())
        .at(329, machine.idle());
    // The switch: back to the warden (root frame 2).
    move("招2", 330, M.blow(15, {S::body("zh21atm", 2, 5, 260, 140)}))
        .at(335, launch(C::fff))
        .at(343, machine.endAct())
        .at(344, toForm(2));
    // The rise and the box start together, at 345 + 5 = 350. The negative y moves up, and the
    // damping slows both directions until the air follow-ups open on 362.
    move("招3", 345, M.leap(26, {S::body("zh3atm", 5, 8)}))
        .at(345, machine.addQi(5))
        .at(350, machine.movePercent(1.2, -1), machine.dampingPercent(0.03, 0.03), effect.shine(), effect.dash(),
            effect.shadow(0, -255, 0))
        .at(361, effect.endShadow())
        .at(362, machine.opens(Slot::skillAIR), opensAirSuper(false))
        .at(368, machine.endAct())
        .at(370, machine.idle());
    // The catching box opens at 373 and has no power; the blow "sh12" opens at 371 + 12 = 383,
    // just after setCross on 382.
    move("摔1", 371, M.thrust(22, {S::hand("sh1atm", 2, 5), S::body("sh12atm", 12, 15)}))
        .at(378, machine.addQi(5))
        .at(382, fighter.setCross(true))
        .at(392, machine.idle());
    // The carry names a follow point the clip does not have: it only stops the opponent for
    // a step, and its end gives it gravity again. The call is kept from the check, which
    // would report the missing child.
    const kit::Step carry = machine.moveTarget({.followmc = "move_mc", .speed = 5});
    // The step holds its own copy of carry, because it runs long after the constructor and its
    // local have gone. The catch is open at 394 and 395, so the opponent is already held when the
    // carry runs on 396; the release must follow it, or the opponent would stay without gravity.
    move("摔2", 393, M.thrust(33, {S::hand("sh1atm", 1, 2), S::body("sh22atm", 10, 13)}))
        .at(396, [carry] { carry(); })
        .at(397, machine.release())
        .at(399, machine.addQi(10))
        .at(425, machine.idle());
    // The move has no box; its attack is the child launched on 457, one frame after the super
    // screen ends.
    move("必杀", 426, M.gather(60))
        .at(433, effect.bisha(false, "boyan1"))
        .at(456, effect.endBisha())
        .at(457, effect.shine(0xFF0000), launch(C::fff))
        .at(466, machine.endAct())
        .at(485, machine.idle());
    // Eight slashes: put beside the opponent, then a dash up through it, a gust after each.
    move("上必杀", 486, M.leap(80))
        .at(487, effect.dash(), effect.bisha(false, "boyan1"))
        .at(493, effect.endBisha())
        .at(494, launch(C::fff))
        .at(495, machine.movePercent(1.4, -1), machine.dampingPercent(0.03, 0.03), effect.shine(), effect.shadow(0, -255, 0))
        .at(504, effect.endShadow())
        .at({506, 515, 522, 529, 536, 543, 550}, fighter.moveToTarget(50, 30, true), machine.movePercent(1.2, -0.9),
            machine.dampingPercent(0.03, 0.03))
        .at({507, 516, 523, 530, 537, 544, 551}, launch(C::fff))
        .at(556, fighter.moveToTarget(0, 70, true), machine.movePercent(0, -1.2), machine.dampingPercent(0, 0.03))
        .at(557, launch(C::fff))
        .at(563, machine.endAct())
        .at(565, machine.idle());
    // The slow motion starts on 616, so the projectile launched on 617 appears while time is
    // already slowed. The move itself has no box, so a hit depends on that projectile alone.
    move("超必杀", 566, M.gather(61))
        .at(570, effect.bisha(true, "boyan2"))
        .at(605, effect.endBisha())
        .at(616, effect.slowDown(0.3), effect.dash(), effect.shine(), effect.shake(3, 2))
        .at(617, launch(C::cb))
        .at(623, machine.endAct())
        .at(626, machine.idle());
    // Only a pose for 88 frames: no box, no movement and no window to leave it early.
    move("挑衅", 627, M.gather(88))
        .at(714, machine.idle());
    move("回身", 715, M.dash())
        .at(726, machine.idle());
    move("开场", 727, M.intro())
        .at(755, machine.idle());
    move("胜利", 756, M.win())
        .at(849, machine.stop());
    move("失败", 850, M.lose())
        .at(893, machine.stop());
    // The first label must sit one frame past the last move, or it would overwrite the lose.
    engineLabels(lastMoveFrame + 1, M);
}

}  // namespace threeFormAtmFighter
