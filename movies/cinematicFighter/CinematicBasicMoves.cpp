// The cinematic fighter's basic moves, chains and skills: frames 1 to 653 of its clip. Each
// blow's box stands at most four frames, so that it strikes once.
#include "CinematicClip.h"
#include "CinematicEffects.h"
#include "CinematicLook.h"
#include "HitBox.h"

namespace cinematicFighter {

using kit::either;
using kit::Slot;
using kit::unless;
using kit::when;
using S = kit::MoveSketch;
using L = CinematicLook;

namespace {

const kit::MoveSketch M{CinematicLook::look(), CinematicLook::cyan};
// Shared by the effects that stay where they are put instead of falling.
const kit::Launch still{.gravity = false};

}  // namespace

// Writes the moves into the clip's timeline. Frames in `at` are the clip's own, while a sketch's
// box frames count from the move's first frame, starting at 0: 跳砍 begins at 116 with a box from 3
// to 6, so it strikes from 119 to 122. Shifting a move therefore means shifting its `at` frames
// but not its box. The steps are put together here and run later, when their frame plays.
void CinematicClip::basicMoves() {
    const auto spawn = [this](const char* effectName) { return machine.addAttacker(CinematicEffects::clip(effectName), still); };
    // Strictly more than 50: at exactly 50 the dash opens no teleport attack, and at 51 the cost
    // of 50 still leaves 1. Without an own fighter the answer is no.
    const kit::Test qiAbove50 = [this] {
        auto self = own();
        return self && self->get("qi").toNumber() > 50;
    };
    // Screen y grows downwards, so the larger y is the lower fighter.
    const kit::Test belowTarget = [this] {
        auto self = own();
        auto target = opponent();
        return self && target && self->y() > target->y();
    };
    // Only ever raises the speed: 8 becomes 15, while a run's 20 is kept into the dash.
    const kit::Step speedAtLeast15 = [this] {
        auto self = own();
        if (!self || self->get("speed").toNumber() < 15) fighter.speed(15)();
    };
    // True once two middle steps of the hidden chains have been played without a reset between
    // them.
    const kit::Test countIsTwo = countHidden.is(2);

    // Frame 1 is where the counters, watches and leftover effects are put back, so a move that is
    // cut short can rely on it for its cleaning up.
    move("站立", 1, M.stand())
        .at(1, standingSetUp());
    move("防御", 2, M.guard());
    move("防御恢复", 6, M.guard());
    // The counter finds a second tap. A first walk makes it 1 at frame 10, 2 at frame 12 and 0 at
    // frame 13; if the walk is left before 13 and started again, frame 10 makes it at least 2 and
    // frame 11 turns to the run. A walk that loops comes back with 0, gets 1 and goes on walking.
    move("走", 10, M.walk())
        .at(10, fighter.speed(5), run.add(1))
        .at(11, fighter.speed(5), when(run.atLeast(2), machine.gotoAndPlay("跑")))
        .at(12, fighter.speed(5), run.add(1))
        .at(13, fighter.speed(5), run.set(0))
        .at({22, 38}, effect.shake(1, 0), spawn("stepSmoke"))
        .at(41, machine.loop("走"));
    // The loop returns to 44 and not 43, so the starting speed and shake happen once. Frame 45
    // clears the tap counter, so that a later walk does not turn into a run by itself.
    move("跑", 43, M.dash()).enters("跑loop", 44)
        .at(43, fighter.speed(20), effect.shake(1, 0))
        .at(45, run.set(0), spawn("smokeFront"), spawn("shade1"))
        .at(47, spawn("shade2"))
        .at(48, spawn("smokeFront"))
        .at(49, machine.loop("跑loop"));
    // A dash away from the facing side leaves on its first frame for 后撤步. Otherwise the teleport
    // attacks open at 53 if there is qi enough. The counter is left at 2 on purpose for the walk:
    // its frame 10 makes that 3, so holding the direction after a dash runs at once.
    move("瞬步", 52, M.dash())
        .at(52, speedAtLeast15, when(turnedFromFace(), fighter.speed(10), machine.gotoAndPlay("后撤步")), effect.shake(1, 0))
        .at(53, when(qiAbove50, machine.opens(Slot::attack, "瞬步击飞1"), machine.opens(Slot::zhao1, "瞬步击飞2")), machine.dash(3),
            spawn("dashSmoke"), spawn("dashShade"), spawn("dashShade1"))
        .at(58, machine.dashStop())
        .at(60, machine.move(2, 0), machine.dampingPercent(0.1, 0))
        .at(64, run.set(2), machine.idle());
    // The negative dash speed carries the fighter backwards, with gravity off during the hop.
    // Skills and supers open only at 77, after the dash has stopped at 74.
    move("后撤步", 69, M.dash())
        .at(69, faceBack(), machine.isApplyG(false), effect.shake(1, 0))
        .at(70, faceBack(), machine.movePercent(0, -1.25), machine.dampingPercent(0, 0.1), spawn("dashSmoke"))
        .at(71, machine.dash(-2.5), spawn("shade1"))
        .at(72, spawn("shade2"))
        .at(74, machine.dashStop())
        .at(75, machine.move(-1, 1), machine.dampingPercent(-0.1, 0.1))
        .at(77, machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::bisha), machine.opens(Slot::bishaAIR),
            machine.opens(Slot::bishaSUPER))
        .at(79, machine.idle());
    move("起跳", 85, M.crouch())
        .at(85, fighter.speed(15));
    // The air flag set here is read later by 砍技1 and 瞬步击飞1 to choose their air forms. It stays 1
    // until the standing set-up clears it.
    move("跳", 90, M.air())
        .at(90, isOnAir.set(1), machine.isApplyG(true), effect.shake(1, 0), spawn("smokeJump"), spawn("shade"));
    move("跳中", 96, M.air());
    // Sets the air flag again, so a fall that did not begin with a jump counts as airborne too.
    move("落", 100, M.air())
        .at(100, isOnAir.set(1));
    move("落地", 105, M.crouch())
        .at(105, effect.shake(1, 0), spawn("smokeJump"))
        .at(110, machine.idle());
    // Gravity is off from the first frame and returns only at 129. A cancel into 跳砍1 at 123 leaves
    // before that, which is why each of the following air blows switches gravity off and on for
    // itself.
    move("跳砍", 116, M.leap(14, {L::blade("tkatm", 3, 6)}))
        .at(116, machine.writes(Slot::skill1, "砍技1"), machine.writes(Slot::skill2, "砍技2"), machine.setAirMove(false),
            machine.isApplyG(false))
        .at(119, machine.addQi(5), machine.movePercent(1, -0.5), machine.dampingPercent(0.1, 0.1))
        .at(123, machine.opens(Slot::attack, "跳砍1"))
        .at(127, machine.endAct())
        .at(129, machine.isApplyG(true), machine.idle());
    // The box stands from 138 to 141, and HitEffect asks on its last frame whether the blow
    // landed. The next attack opens one frame later, when the box has gone.
    move("跳砍1", 134, M.leap(16, {L::blade("tk1atm", 4, 7)}))
        .at(134, machine.setAirMove(false), machine.isApplyG(false))
        .at(138, machine.addQi(5), machine.movePercent(1, -0.5), machine.dampingPercent(0.1, 0.1))
        .at(141, HitEffect("tk1"))
        .at(142, machine.opens(Slot::attack, "跳砍2"), machine.opens(Slot::skill1), machine.opens(Slot::skill2),
            machine.opens(Slot::skillAIR))
        .at(148, machine.endAct())
        .at(149, machine.isApplyG(true), machine.idle());
    // The last of the three air blows: its downward share of 0.75 drives the fighter down where
    // the earlier two lift by 0.5, and it opens no further attack.
    move("跳砍2", 154, M.leap(15, {L::blade("tk2atm", 5, 8)}))
        .at(154, machine.setAirMove(false), machine.isApplyG(false))
        .at(159, machine.addQi(5), machine.movePercent(1, 0.75), machine.dampingPercent(0.1, 0.1), spawn("wave"), spawn("shade"))
        .at(168, machine.isApplyG(true), machine.idle());
    // At 177 the blast is put on the opponent, offset by -5 and -20, if the target is within 0 to
    // 200 across and -100 to 200 in height; otherwise it appears at the launch's usual place.
    move("跳招", 174, M.gather(14))
        .at(174, machine.writes(Slot::zhao2, "招2"), machine.writes(Slot::zhao3, "air_wu1"), machine.isApplyG(false))
        .at(177, effect.shine(),
            either(fighter.targetInRange(std::array<double, 2>{0, 200}, std::array<double, 2>{-100, 200}),
                   machine.addAttacker(CinematicEffects::clip("blast"), {.x = kit::atTarget(-5), .y = kit::atTarget(-20), .gravity = false}),
                   spawn("blast")),
            spawn("light"))
        .at(179, machine.opens(Slot::attack, "瞬步击飞2"), machine.opens(Slot::skill1), machine.opens(Slot::bishaAIR))
        .at(187, machine.isApplyG(true), machine.idle());
    // The forward push lasts from 202 to 204, inside the box's 202 to 205. The follow-ups open at
    // 207, so the blow is over before it can be cancelled.
    move("砍1", 200, M.blow(14, {L::blade("k1atm", 2, 5)}))
        .at(202, machine.addQi(5), machine.movePercent(1.25, 0), spawn("impact"))
        .at(204, machine.stopMove())
        .at(207, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::zhao1))
        .at(213, machine.idle());
    // Strikes with a box of the same name as 砍1, now from 220 to 223. This is the branching point
    // of the ground chain: attack goes on to 砍3, while zhao2 and zhao3 enter the two hidden
    // chains.
    move("砍2", 219, M.blow(16, {L::blade("k1atm", 1, 4)}))
        .at(219, machine.movePercent(1.5, 0))
        .at(220, machine.addQi(5), spawn("impact"))
        .at(222, machine.stopMove())
        .at(223, HitEffect("k1"))
        .at(225, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao2, "hid_su1"), machine.opens(Slot::zhao3, "hid_wu1"),
            machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::zhao1))
        .at(231, machine.endAct())
        .at(234, machine.idle());
    // Two blows in one move: k1atm at 239 and 240, then k2atm from 248 to 251 during the rush.
    // Cross and blur are both switched off at 251, when the rush stops. 砍4 opens only if the
    // second blow landed, but the supers open either way.
    move("砍3", 237, M.blow(22, {L::blade("k1atm", 2, 3), L::blade("k2atm", 11, 14, 110, 70)}))
        .at(237, machine.movePercent(1, 0))
        .at(239, machine.addQi(5))
        .at(240, machine.stopMove())
        .at(244, fighter.setCross(true))
        .at(246, machine.addQi(5))
        .at(248, machine.movePercent(4, 0), blurOn(), spawn("smoke"))
        .at(251, fighter.setCross(false), machine.stopMove(), HitEffect("k1"), blurOff())
        .at(253, when(fighter.justHit("k2"), machine.opens(Slot::attack, "砍4")), machine.opens(Slot::bisha),
            machine.opens(Slot::bishaSUPER))
        .at(255, machine.endAct())
        .at(256, machine.addAttacker(coolDown(Slot::skill1), still))
        .at(258, machine.idle());
    // Gravity is off from 261 to 271 while the thrust rises. Jump opens at 269 whether or not it
    // hit; 砍5 needs a landed k3.
    move("砍4", 261, M.thrust(15, {L::blade("k3atm", 2, 5)}))
        .at(261, fighter.setDirectToTarget(), machine.isApplyG(false), machine.movePercent(1.5, -1), machine.dampingPercent(0.1, 0.1))
        .at(263, spawn("smoke1"), spawn("smoke"))
        .at(265, machine.addQi(5))
        .at(269, machine.opens(Slot::jump))
        .at(271, machine.isApplyG(true), machine.opens(Slot::bishaAIR), when(fighter.justHit("k3"), machine.opens(Slot::attack, "砍5")))
        .at(275, machine.idle());
    // The fighter is moved to the target at 292, well before the box opens at 297. The close-up
    // and blur begun at 299 are ended at 302; an interruption in between leaves them to the
    // standing set-up.
    move("砍5", 291, M.blow(16, {L::blade("k4atm", 6, 9)}))
        .at(291, spawn("teleport1"))
        .at(292, machine.isApplyG(false), fighter.moveToTarget(50, -30, true))
        .at(295, spawn("teleport"))
        .at(297, machine.movePercent(1, 0.2))
        .at(299, machine.addQi(5), machine.stopMove(), closeUp(), effect.shake(0, 3), blurOn(), spawn("hitEfx"))
        .at(302, machine.endAct(), effect.endBisha(), blurOff())
        .at(306, machine.isApplyG(true), machine.idle());

    // The hidden chains: the middle steps count up while they are cancelled into each other.
    move("hid_wu1", 324, M.blow(14, {L::blade("zh31atm", 2, 4)}))
        .at(324, machine.movePercent(1.5, 0))
        .at(326, machine.addQi(5))
        .at(327, machine.stopMove())
        .at(329, HitEffect("zh31"))
        .at(331, machine.opens(Slot::zhao3, "hid_wu2"))
        .at(338, machine.endAct())
        .at(341, countHidden.set(0), machine.idle());
    // A worked chain: hid_wu2 makes the count 1, so zhao2 leads to hid_su2, which makes it 2.
    // There zhao2 and zhao3 both lead to hid_su3, so the two chains cannot be cancelled into each
    // other for ever. Coming from hid_su2 instead, the count is 2 here and both slots lead to
    // hid_wu3. Playing to the end clears it.
    move("hid_wu2", 344, M.blow(13, {L::blade("zh32atm", 4, 6)}))
        .at(344, countHidden.add(1), machine.movePercent(1.5, 0))
        .at(348, machine.addQi(5), machine.stopMove(), machine.addAttacker(crack(), still))
        .at(351, HitEffect("zh32"))
        .at(352, machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::zhao1), machine.opens(Slot::zhao3, "hid_wu3"),
            either(countIsTwo, kit::seq(machine.opens(Slot::zhao2, "hid_wu3"), machine.opens(Slot::zhao3, "hid_wu3")),
                   machine.opens(Slot::zhao2, "hid_su2")))
        .at(357, machine.endAct())
        .at(359, countHidden.set(0), machine.idle());
    // The close-up at 366 asks about zh32, the blow of the step before, because this move's own
    // box opens only on that frame. endBisha at 370 runs whether or not there was a close-up.
    move("hid_wu3", 361, M.thrust(15, {S::body("zh33atm", 5, 8, 150, 110)}))
        .at(361, machine.movePercent(2, 0), effect.shadow(0, 0, 0))
        .at(366, machine.addQi(5), machine.stopMove(),
            when(fighter.justHit("zh32"), closeUp(), effect.shake(3, 0), spawn("smoke1"), spawn("smoke"), spawn("wave"), spawn("shadow")))
        .at(369, effect.endShadow())
        .at(370, effect.endBisha())
        .at(377, countHidden.set(0), machine.idle());
    // The box opens on the very first frame, 385, so the qi is added there too. The count is left
    // alone until 396, since a cancel into hid_su2 must carry it on.
    move("hid_su1", 385, M.blow(10, {L::blade("zh21atm", 0, 3)}))
        .at(385, machine.addQi(5), machine.movePercent(0.5, 0), machine.dampingPercent(0.1, 0), spawn("impact"))
        .at(389, machine.opens(Slot::zhao2, "hid_su2"))
        .at(391, machine.endAct())
        .at(396, countHidden.set(0), machine.idle());
    // The `either` comes after the plain opening of zhao2, and on a count of 2 it sends zhao3 to
    // hid_su3 as well. On a count of 1 zhao3 goes to hid_wu1, which leads over to the other chain
    // without adding to the count.
    move("hid_su2", 400, M.blow(18, {L::blade("zh22atm", 4, 6)}))
        .at(400, countHidden.add(1))
        .at(401, machine.movePercent(1.5, 0), spawn("smoke1"))
        .at(404, machine.addQi(5))
        .at(405, machine.movePercent(0.5, 0), machine.dampingPercent(0.1, 0))
        .at(407, HitEffect("zh22"))
        .at(409, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::zhao1),
            machine.opens(Slot::zhao2, "hid_su3"), machine.opens(Slot::jump),
            either(countIsTwo, kit::seq(machine.opens(Slot::zhao2, "hid_su3"), machine.opens(Slot::zhao3, "hid_su3")),
                   machine.opens(Slot::zhao3, "hid_wu1")))
        .at(416, machine.endAct())
        .at(420, countHidden.set(0), machine.idle());
    // Like hid_wu3, it takes its flourish from the blow before: a landed zh22 brings the close-up
    // at 432, the frame on which its own box opens.
    move("hid_su3", 429, M.thrust(12, {L::blade("zh23atm", 3, 6, 110, 80)}))
        .at(429, machine.movePercent(1.5, 0), spawn("smoke1"))
        .at(430, spawn("smoke2"))
        .at(432, machine.addQi(5), when(fighter.justHit("zh22"), closeUp(), effect.shake(0, 3), spawn("wave"), spawn("shadow")))
        .at(433, machine.stopMove())
        .at(437, effect.endBisha())
        .at(442, countHidden.set(0), machine.idle());

    // The teleport attacks out of a dash.
    move("瞬步击飞1", 450, M.blow(11, {L::blade("tz1atm", 4, 6)}))
        .at(450, when(belowTarget, isOnAir.set(1)), machine.isApplyG(false), ownQi(50), ownEnergy(50), blurOff(), spawn("teleport"))
        .at(453, fighter.moveToTarget(-30, 0, true))
        .at(457, either(isOnAir.is(1), machine.opens(Slot::attack, "跳砍"), machine.opens(Slot::attack)))
        .at(461, machine.idle());
    // The cost is paid on the first frame, before the fighter is moved to the target at 466. The
    // offset is 50 where 瞬步击飞1 uses -30. The box opens at 472 together with the push, and both end
    // at 474.
    move("瞬步击飞2", 463, M.thrust(17, {L::blade("tz2atm", 9, 11)}))
        .at(463, machine.isApplyG(false), ownQi(50), ownEnergy(50), blurOff(), spawn("teleport"))
        .at(466, fighter.moveToTarget(50, 0, true))
        .at(472, machine.movePercent(2, 0))
        .at(474, machine.stopMove())
        .at(476, machine.addAttacker(coolDown(Slot::skill1), still))
        .at(477, machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::bishaAIR))
        .at(480, machine.idle());

    // The first skill: a rising (or, in the air, level) flight that turns into a dive on
    // touching the opponent; a landing ends it.
    move("砍技1", 483, M.leap(66)).enters("land", 546)
        .at(483, speedActivate(false), fighter.speed(10))
        .at(485, machine.setHitTarget("kj10atm", "砍技12"), spawn("smokeJump"))
        .at(487, machine.setTouchFloor("land"), either(isOnAir.is(0), machine.movePercent(2, -1), machine.movePercent(2, 0)),
            machine.dampingPercent(0, 0.1))
        .at(542, effect.endShadow())
        .at(549, machine.stopMove(), speedActivate(true), machine.idle());
    // Only a feeler for the flight of 砍技1: it covers -10 to 80 across and -110 to -10 in height.
    // It appears on frame 485, where the hit target is set, and ends at 545, just before the
    // "land" frame, so a landed fighter no longer starts the dive.
    place(485, 545, "kj10atm", [] { return std::make_shared<kit::HitBox>(rt::Rectangle{-10, -110, 90, 100}); });
    // The touch jumps here out of 砍技1, past its frame 549, so this move has to turn the speed
    // watch back on and start the cool-down itself. Gravity is off until 556 so that the dive
    // keeps its own slope.
    move("砍技12", 550, M.blow(12, {S::body("kj1atm", 2, 5)}))
        .at(550, machine.addQi(5), machine.isApplyG(false), fighter.setDirectToTarget(), machine.movePercent(0.5, 0.5),
            machine.dampingPercent(0.01, 0.05))
        .at(552, closeUp())
        .at(553, effect.shake(0, 5), spawn("wave"))
        .at(555, machine.addAttacker(crack(), still))
        .at(556, machine.isApplyG(true), effect.endBisha())
        .at(559, machine.addAttacker(coolDown(Slot::skill1), still))
        .at(561, speedActivate(true), machine.idle());

    // The second skill: a rush whose contact, landed hit or follow-up leads into a flame burst.
    move("砍技2", 574, M.thrust(24, {L::blade("kj2atm", 6, 9, 110, 70)}))
        .at(574, speedActivate(false), fighter.setCross(false), fighter.speed(20), machine.isApplyG(false))
        .at(575, spawn("dashSmoke"), spawn("shade"))
        .at(576, machine.setHitTarget("setHit", "砍技22"))
        .at(577, machine.movePercent(3, 0), blurOn())
        .at(580, machine.isApplyG(false), fighter.speed(5), machine.movePercent(1.5, 0), machine.dampingPercent(0.1, 0),
            speedActivate(true))
        .at(582, machine.addQi(5), effect.shake(3, 0), blurOff(), spawn("wave"))
        .at(586, when(fighter.justHit("kj2", true), machine.opens(Slot::skill2, "砍技24"), machine.opens(Slot::bisha),
                      machine.opens(Slot::bishaAIR)))
        .at(588, when(fighter.justHit("kj2"), machine.gotoAndPlay("砍技23")))
        .at(593, machine.endAct())
        .at(595, machine.addAttacker(coolDown(Slot::skill2), still))
        .at(597, speedActivate(true), machine.idle());
    // The feeler of 砍技2's rush. It ends at 579, one frame before the striking box opens at 580, so
    // contact and blow are told apart: contact goes to 砍技22 at 599, a landed blow to 砍技23 at 601.
    // A contact leaves before frame 580 turns the speed watch on again, and the standing set-up
    // does that instead.
    place(576, 579, "setHit", [] { return std::make_shared<kit::HitBox>(rt::Rectangle{0, -110, 80, 100}); });
    // The flame burst on the ground, after the rush's contact or its landed hit.
    move("砍技22", 599, M.gather(20, {S::body("kj22atm", 10, 13)})).enters("砍技23", 601)
        .at(602, machine.isApplyG(false), machine.endAct())
        .at(604, fighter.setDirectToTarget())
        .at(608, ownQi(10), effect.shake(5, 0), machine.addAttacker(CinematicEffects::clip("flameNear"), still))
        .at(609, effect.shine(), spawn("shade"))
        .at(619, machine.idle());
    // The leaping flame burst, the skill-2 follow-up.
    move("砍技24", 625, M.leap(28, {S::body("kj23atm", 16, 19)}))
        .at(632, fighter.setCross(true), machine.isApplyG(false), machine.movePercent(2.5, -0.75), machine.dampingPercent(0.1, -0.1))
        .at(636, fighter.setDirectToTarget(), closeUp())
        .at(638, machine.stopMove())
        .at(640, machine.addQi(-5), ownQi(10), effect.shake(0, 5), machine.addAttacker(CinematicEffects::clip("flameLeap"), still))
        .at(641, effect.shine(), spawn("shade"), machine.addAttacker(crack(), still))
        .at(648, effect.endBisha())
        .at(653, machine.isApplyG(true), machine.idle());
}

}  // namespace cinematicFighter
