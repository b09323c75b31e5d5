/*
 * Lays out the fighter's ground, air and stand moves as rows on one numbered timeline: a move
 * takes a label, its first frame and a sketch of its blows, and `.at` hangs steps on absolute
 * frames. A blow's own frames count from the move's start, so `k1` at 3 in a move from 133 strikes
 * on 136. Control passes on through slots opened with a label, through `gotoAndPlay`, or back to
 * idle. The flags `timeHalted`, `xidaole`, `bs` and the counter `zh2` pick the branches, and some
 * labels used here are entered in the supers' table.
 */
#include "BloodDrainClip.h"
#include "BloodDrainLook.h"
#include "BulletClip.h"
#include "DrainCountdown.h"
#include "DrainTimeStop.h"
#include "StandStrike.h"
#include "StandVolley.h"

namespace bloodDrainFighter {

using kit::either;
using kit::seq;
using kit::Slot;
using kit::unless;
using kit::when;
using L = BloodDrainLook;
using S = kit::MoveSketch;

namespace {

// A thrown blade: a bullet carrying the attack named before "atm".
kit::Child blade(const char* name, uint32_t color) {
    // The bolt crosses the middle of the 32 by 32 box, from -18,-10 to 18,10 over frames 1 to 4.
    // The position is left to the caller, which adds `.at`. The name has to keep its attack id in
    // front: `tzatm` strikes with the record `tz`.
    return kit::child<kit::BulletClip>(
        name, 4,
        std::vector<kit::Mark>{{.kind = kit::Mark::Kind::Bolt, .from = 1, .to = 4, .x = -18, .y = -10, .size = 6, .color = color,
                                .toX = 18, .toY = 10}},
        rt::Rectangle{-16, -16, 32, 32}, kit::Mark{.kind = kit::Mark::Kind::Spark, .x = 0, .y = 0, .size = 36, .color = color});
}

}  // namespace

// A sketch's length runs up to the next move's start: 跳砍 from 74 with 13 frames leaves 87 to 跳砍2.
// Lengthening one move therefore shifts the starts after it, the steps on their frames and the
// boxes set by frame at the end.
void BloodDrainClip::groundMoves() {
    // Without a label the slot opens on its own move. `arms` makes the caller spell out the second
    // argument, because a written `nullopt` empties the slot, as on 284.
    const auto opens = [this](Slot slot, std::optional<std::string> label = std::nullopt) { return machine.opens(slot, label); };
    const auto arms = [this](Slot slot, std::optional<std::string> label) { return machine.writes(slot, label); };

    // Frames | Script (one line a row of the table)
    move("瞬步", 23, M.dash())
        .at(23, either(timeHalted.on(), machine.gotoAndPlay("瞬步2"), pushX()))
        .at(29, fighter.moveOnce(400, 0), opens(Slot::bisha), opens(Slot::bishaUP), opens(Slot::bishaSUPER))
        .at(30, effect.slowDown(0.1))
        .at(35, machine.idle());
    // Reached from frame 23 while the fighter's own stop runs. `machine.dash` carries it here in
    // place of the single step of 400 in 瞬步, and `dashStop` on 46 ends that before idle.
    move("瞬步2", 36, M.dash())
        .at(36, machine.dash(3), effect.dash())
        .at(46, machine.dashStop())
        .at(47, machine.idle());
    move("落地", 48, M.crouch())
        .at(48, unless(timeHalted.on(), pushX()))
        .at(73, machine.idle());
    move("跳砍", 74, M.leap(13, {S::hand("tk", 4, 7, 90, 90)}))
        .at(74, machine.setAirMove(true), unless(timeHalted.on(), pushX()))
        .at(81, opens(Slot::bishaAIR), opens(Slot::skillAIR, "跳砍2"))
        .at(86, machine.idle());
    // `tk2` strikes on 90 to 93 and the blade leaves on 94, so the hand's blow is over before the
    // bullet starts. Both speeds grow from 5 by 1 and meet their limit of 15 after ten additions.
    move("跳砍2", 87, M.leap(17, {S::hand("tk2", 3, 6, 90, 90)}))
        .at(87, machine.addQi(5), machine.move(0, -5), machine.damping(0, 0.5))
        .at(94, machine.fire(blade("tzatm", L::goldColor).at(40, -60), {.x = kit::Speed{.start = 5, .add = 1, .max = 15},
                                                                        .y = kit::Speed{.start = 5, .add = 1, .max = 15},
                                                                        .hold = 60, .hits = 1}),
            effect.shine(L::callShine))
        .at(96, opens(Slot::skillAIR, "跳招"))
        .at(103, machine.idle());
    // Gravity goes off on the first frame so that the move back and up on 107 isn't pulled down;
    // the damping set with it wears that speed away.
    move("跳招", 104, M.leap(29))
        .at(104, machine.isApplyG(false), shineClip())
        .at(107, machine.movePercent(-1.2, -1.2), machine.dampingPercent(0.05, 0.05))
        .at(129, shineClip())
        .at(130, opens(Slot::bishaAIR))
        .at(132, machine.idle());
    // The chain links through the attack slot: 砍2 opens on 141, once the blow on 136 to 139 has
    // passed. Without a press in time the move idles on 146 and the chain is over.
    move("砍1", 133, M.blow(14, {S::hand("k1", 3, 6)}))
        .at(133, when(machine.hasAttacker("X"), seq(push("X"), push("XI"))))
        .at(135, machine.movePercent(0.25, 0))
        .at(141, opens(Slot::attack, "砍2"), opens(Slot::zhao1), opens(Slot::bisha))
        .at(146, machine.idle());
    // Two blows share the move, the hand's on 153 to 156 and the wider body's on 158 to 161. The
    // push forward starts with the second, and the ways out open on its last frame.
    move("砍2", 147, M.blow(33, {S::hand("k2", 6, 9, 100, 70), S::body("k22", 11, 14, 160, 110)}))
        .at(158, machine.movePercent(0.5, 0))
        .at(161, opens(Slot::skill2), opens(Slot::attack, "砍3"), opens(Slot::bishaSUPER), opens(Slot::zhao2))
        .at(163, machine.stopMove())
        .at(169, machine.endAct())
        .at(179, machine.idle());
    // `k3` strikes on 184 to 187, and 189 opens `kj1` only if it has just landed; the other
    // windows open after a miss too. `kj1` enters 砍技1 on 247, one frame after its start.
    move("砍3", 180, M.thrust(28, {S::hand("k3", 4, 7, 90, 70)}))
        .at(184, machine.movePercent(1.2, 0), machine.dampingPercent(0.05, 0))
        .at(189, when(fighter.justHit("k3", true), opens(Slot::skill1, "kj1")), opens(Slot::bisha), opens(Slot::zhao3),
            opens(Slot::zhao1), opens(Slot::dash), opens(Slot::attack, "砍4"), machine.stopMove())
        .at(196, machine.endAct())
        .at(207, machine.idle());
    // The blow comes on 219, after that frame's test of the third blow's hurt: pressed at
    // its window, the chain's catch follow-up "kj1" opens while k3 still staggers.
    move("砍4", 208, M.blow(18, {S::hand("k4", 11, 14, 80, 80)}))
        .at(209, machine.movePercent(1, 0), machine.dampingPercent(0.05, 0))
        .at(219, when(fighter.justHit("k3", true), opens(Slot::skill1, "kj1")), opens(Slot::zhao3), opens(Slot::zhao2),
            opens(Slot::dash), opens(Slot::attack, "砍5"))
        .at(225, machine.idle());
    // Ends the chain, and is also where 砍技13 arrives from 999. It opens no slot, so it plays out
    // to idle, drawing back from 229, the frame on which `k5` begins to strike.
    move("砍5", 226, M.thrust(20, {S::hand("k5", 3, 6, 100, 80)}))
        .at(229, machine.movePercent(-1, 0), machine.dampingPercent(0.05, 0))
        .at(245, machine.idle());
    // A dash with two endings. If the check box `pz` touches between 252 and 260, the clip goes to
    // 砍技12; otherwise 260 ends the act, the slide and the shadow together. The target is named on
    // 252, the box's first frame, so no touch comes before it.
    move("砍技1", 246, M.thrust(35, {S::hand("kj1", 6, 9, 110, 90)}))
        .enters("kj1", 247)
        .at(252, machine.setHitTarget("pz", "砍技12"), machine.movePercent(3, 0), effect.shadow(0, 0, 0))
        .at(260, machine.endAct(), machine.stopMove(), effect.endShadow())
        .at(280, machine.idle());
    // Both dashes arrive here, and 283 tells them apart by `bs`. With it on, the flag is cleared
    // before the jump, so a later plain dash takes the plain way. With it off, skill2 holds 砍技13
    // from 283 until 284 empties it, a window of one frame. `kj122` stands on 309 to 311, and only
    // if it has hit does 311 throw the opponent back.
    move("砍技12", 281, M.blow(46, {S::hand("kj12", 4, 7, 110, 100)}))
        .at(283, either(bs.on(), seq(bs.set(false), either(timeHalted.on(), machine.gotoAndPlay("bs_timeHalted"), machine.gotoAndPlay("bs2"))),
                        arms(Slot::skill2, "砍技13")))
        .at(284, arms(Slot::skill2, std::nullopt), shineClip())
        .at(303, effect.startShake(5, 5))
        .at(308, opponentTurns(), effect.endShake())
        .at(309, effect.shake(8, 8))
        .at(311, when(fighter.justHit("kj122", true), thrownBack()))
        .at(321, shineClip())
        .at(325, machine.idle())
        .at(326, machine.idle());
    // 摔2 comes here when blood is already drained, so the throw gives health in place of another
    // drain. The gain falls on 354; leaving the move earlier forfeits it.
    move("对英雄", 327, M.gather(37))
        .at(354, fighter.addHpPercent(0.15))
        .at(363, machine.idle());
    // `kj22` strikes from 372, 382 and 392, and the ways out wait until 405, after the last has
    // passed. Against an opponent marked `VQ` the step forward and the first shake are left out,
    // while the shake on 373 runs either way.
    move("砍技2", 364, M.blow(63, {S::hand("kj22", 8, 11, 100, 90), S::hand("kj22", 18, 21, 100, 90), S::hand("kj22", 28, 31, 100, 90)}))
        .at(364, shineClip())
        .at(370, unless(opponentMarked("VQ"), seq(machine.movePercent(0.25, 0), effect.startShake(2, 2))))
        .at(373, effect.shake(0, 2))
        .at(403, shineClip())
        .at(405, opens(Slot::bisha), opens(Slot::zhao1, "zh1"), arms(Slot::skill1, "kj11"), arms(Slot::skill2, "kj2"))
        .at(406, machine.stopMove())
        .at(407, machine.endAct())
        .at(426, effect.endShake(), machine.idle());
    // Can follow itself: if `kj2`, on 430 to 433, has landed by 436, skill2 is armed with `kj2`
    // again, and each round adds 5 through `addQi`. After a miss zhao1 still leads into the stand
    // chain, at `zh12`.
    move("kj2", 427, M.thrust(14, {S::hand("kj2", 3, 6, 100, 80)}))
        .at(427, shineClip())
        .at(428, machine.addQi(5))
        .at(436, opens(Slot::zhao1, "zh12"), when(fighter.justHit("kj2", true), arms(Slot::skill2, "kj2")))
        .at(439, shineClip())
        .at(440, machine.idle());
    // The flurries of "kj11" strike on while each stands (six blows a flurry, three flurries).
    repeats("kj22", 18);
    // The flurries stand on 451 to 471, 501 to 521 and 551 to 571, and `kj23` closes on 606 to
    // 609. 608 turns the opponent without a test, but 611 throws it back only if `kj23` landed.
    move("kj11", 441, M.blow(185, {S::hand("kj22", 10, 30, 110, 100), S::hand("kj22", 60, 80, 110, 100),
                                   S::hand("kj22", 110, 130, 110, 100), S::hand("kj23", 165, 168, 130, 110)}))
        .at(441, either(opponentMarked("TWL"), machine.movePercent(0.05, 0), machine.movePercent(0.15, 0)), effect.startShake(3, 3))
        .at(444, effect.shake(0, 2))
        .at(602, machine.movePercent(1.2, 0), machine.dampingPercent(0.05, 0))
        .at(607, effect.startShake(5, 5))
        .at(608, opponentTurns(), effect.endShake())
        .at(609, effect.shake(8, 8))
        .at(611, when(fighter.justHit("kj23", true), thrownBack()))
        .at(621, shineClip())
        .at(625, machine.idle());
    // Keeps the beat of 砍技2, 3533 frames later: 405 there is 3938 here. It has a single blow, lays
    // the walk over the clip instead of pushing it, and adds zhao3 into 連打 as a way out.
    move("招1", 3897, M.blow(63, {S::hand("vantoreda", 8, 11, 110, 100)}))
        .at(3897, shineClip())
        .at(3903, overlay("walk", "B"), effect.startShake(2, 2))
        .at(3906, effect.shake(0, 2))
        .at(3936, shineClip())
        .at(3938, opens(Slot::zhao1, "zh1"), arms(Slot::skill1, "kj11"), arms(Slot::skill2, "kj2"), arms(Slot::zhao3, "連打"))
        .at(3939, machine.stopMove())
        .at(3940, machine.endAct())
        .at(3959, effect.endShake(), machine.idle());
    // The check boxes of the two dashes into the strike follow-up (the skill's and the super's).
    hitBox("pz", 252, 260, {0, -140, 120, 140});
    // Has to match the frames in 必杀 that start and stop its dash, 1063 and 1071; a box that stood
    // longer would still catch after the fighter has halted.
    hitBox("pz", 1063, 1071, {0, -140, 120, 140});
    // The closing blow reaches the opponent the chain's blows pushed back.
    hitBox("kj122", 309, 311, {0, -160, 240, 160});
}

// zhao1 links the four strikes from `zh1` to `zh14`, each window opening after its blow. 招2 and 招3
// follow, and both branch on `timeHalted` on their first frame, before anything is called.
void BloodDrainClip::standMoves() {
    const auto opens = [this](Slot slot, std::optional<std::string> label = std::nullopt) { return machine.opens(slot, label); };
    // Built once and shared by the first three strikes, so each can be broken off into 瞬步.
    const auto dash = machine.writes(Slot::dash, "瞬步");

    // Frames | Script (one line a row of the table)
    move("zh1", 626, M.blow(19, {S::hand("zh1", 6, 9, 100, 90)}))
        .at(626, shineClip())
        .at(627, machine.addQi(5))
        .at(637, opens(Slot::zhao1, "zh12"), dash)
        .at(642, machine.endAct())
        .at(643, shineClip())
        .at(644, machine.idle());
    // Also entered straight from `kj2`, so it can't count on `zh1` having run.
    move("zh12", 645, M.thrust(23, {S::hand("zh12", 6, 9, 110, 80)}))
        .at(659, opens(Slot::zhao1, "zh13"), dash)
        .at(665, machine.endAct())
        .at(666, shineClip())
        .at(667, machine.idle());
    move("zh13", 668, M.blow(18, {S::hand("zh13", 4, 7, 100, 90)}))
        .at(677, opens(Slot::zhao1, "zh14"), dash)
        .at(683, machine.endAct())
        .at(684, shineClip())
        .at(685, machine.idle());
    move("zh14", 686, M.gather(19, {S::body("zh14", 3, 6, 160, 140)}))
        .at(690, effect.shake(7, 7))
        .at(702, machine.endAct())
        .at(703, shineClip())
        .at(704, machine.idle());
    // Outside a stop this puts the counter back to 0. In a stop, starting from 0, the first press
    // goes from 705 to 729 and leaves 1, the second goes on to 753 and leaves 2, and the third
    // finds 2 and enters `zh2_timeHalted` on 1100, inside the rush of `bs2`.
    move("招2", 705, M.thrust(24))
        .at(705, either(timeHalted.on(), machine.gotoAndPlay("招22"), zh2.set(0)))
        .at(706, machine.addQi(10))
        .at(711, call(kit::child<StandVolley>("III").at(30, 0)))
        .at(714, machine.endAct())
        .at(728, machine.idle());
    // The counter is raised only in the last branch, since 招23 does its own adding. Counting on
    // the way there as well would make 3, which neither test knows.
    move("招22", 729, M.thrust(24))
        .at(729, either(zh2.is(2), machine.gotoAndPlay("zh2_timeHalted"), either(zh2.is(1), machine.gotoAndPlay("招23"), zh2.add(1))))
        .at(730, machine.addQi(10))
        .at(735, call(kit::child<StandStrike>("X").at(30, 0)))
        .at(738, machine.endAct())
        .at(752, machine.idle());
    move("招23", 753, M.thrust(24))
        .at(753, zh2.add(1))
        .at(759, call(kit::child<StandVolley>("XI").at(30, 0)))
        .at(761, machine.endAct())
        .at(776, machine.idle());
    // In a running stop 777 turns this into 連打, so no second stop is called. Otherwise two roads
    // lead to one: without drained blood the move plays on to 879, and with it 800 leaves for 招3时停
    // on 1463, which makes the same two calls on 1584 and 1585. The blade's rise grows from -2 by
    // -0.5 and meets its limit of -8 after twelve additions.
    move("招3", 777, M.gather(121))
        .at(777, when(timeHalted.on(), machine.gotoAndPlay("連打")))
        .at(779, machine.addQi(5))
        .at(783, effect.shine(L::callShine))
        .at(785, machine.fire(blade("zh3atm", L::crimsonColor).at(50, -70), {.x = kit::Speed{.start = 5, .add = 1, .max = 15},
                                                                            .y = kit::Speed{.start = -2, .add = -0.5, .max = -8},
                                                                            .hold = 5, .hits = 1}))
        .at(800, when(xidaole.on(), machine.gotoAndPlay("招3时停")))
        .at(879, timeStopCall())
        .at(880, countdownCall())
        .at(897, machine.idle());
    // The number of `lianda` blows in the row below; it has to follow if one is added or dropped.
    repeats("lianda", 6);
    move("連打", 898, M.blow(77, {S::hand("lianda", 10, 13), S::hand("lianda", 20, 23), S::hand("lianda", 30, 33),
                                  S::hand("lianda", 40, 43), S::hand("lianda", 50, 53), S::hand("lianda", 60, 63)}))
        .at(898, shineClip())
        .at(968, opens(Slot::zhao1), opens(Slot::bisha))
        .at(971, shineClip())
        .at(974, machine.idle());
    // The throw: the catch, then its blow on the caught opponent.
    move("摔1", 975, M.thrust(19, {S::hand("sh1", 1, 4, 80, 100), S::body("sh12", 9, 12)}))
        .at(976, machine.addQi(10))
        .at(982, machine.movePercent(1, 0), machine.dampingPercent(0.1, 0))
        .at(993, machine.idle());
    // A bridge of six frames: `kj13` strikes on 995 to 998, and 999 hands over to 砍5, so the move
    // has no idle of its own.
    move("砍技13", 994, M.thrust(6, {S::hand("kj13", 1, 4, 110, 100)}))
        .at(995, machine.addQi(20))
        .at(999, machine.gotoAndPlay("砍5"));
}

// Shared by 招3 and 上必杀. The called clip reads `xidaole` itself, so the length of the stop isn't
// passed on here.
kit::Step BloodDrainClip::timeStopCall() const { return call(kit::child<DrainTimeStop>("TIMEHALTED")); }

// Called one frame after the stop. The two clips agree on five or ten seconds only because both
// read `xidaole`, so the flag has to hold still until they have.
kit::Step BloodDrainClip::countdownCall() const { return call(kit::child<DrainCountdown>("daojishi").at(0, -40)); }

}  // namespace bloodDrainFighter
