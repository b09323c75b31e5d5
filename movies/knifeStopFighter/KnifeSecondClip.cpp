/*
 * Lays out the second form as one timeline on which the moves stand back to back. A move has a
 * label, a first frame, a sketch with its hit windows, and cues that run as the playhead reaches
 * them. Cues use frames of the whole clip while hit windows count from the move's start, so
 * lengthening a move shifts the starts and cues after it but not the windows. Branches jump by
 * label on a hit, a range or an input slot; the idle cue at a move's end keeps a miss from running
 * into the follow-up placed behind it.
 */
#include "KnifeSecondClip.h"

#include "KnifeAttackClips.h"
#include "KnifeLook.h"
#include "rt/Sprite.h"

namespace knifeStopFighter {

using kit::either;
using kit::Slot;
using kit::when;
using L = KnifeLook;

namespace {

const kit::Child renda = kit::child<BarrageClip>("renda");
const kit::Child rendaLong = kit::child<LongBarrageClip>("renda_long");

}  // namespace

KnifeSecondClip::KnifeSecondClip() : KnifeClip(1387, L::second(), L::iceColor, "TIMEHALTED_END") {
    // The carry anchor of "bs2"; no attack bears its name.
    place(655, 748, "bs0atm", [] { return rt::make<rt::Sprite>(); }).at(80, -30);
    // The four groups cover 1 to 263, 264 to 614, 615 to 1141 and 1142 to 1387 without a gap.
    groundMoves();
    specials();
    supers();
    closingMoves();
}

void KnifeSecondClip::groundMoves() {
    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand()).held()
        .at(1, addHotKey());
    move("走", 2, M.walk())
        .at({14, 20}, effect.walk())
        .at(21, machine.loop("走"));
    // The super slots open at 35, five frames before the fighter is put past the opponent, so a
    // super can still replace that move.
    move("瞬步", 22, M.dash())
        .at(35, machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER))
        .at(40, fighter.moveToTarget(50, 0, true))
        .at(47, machine.idle());
    guardJumpAndGetUp(48, 73);
    // Gravity goes off at 79 and returns at 93. If the air skill is taken before 93 that cue is
    // skipped, so "跳招" has to bring its own cue to restore it.
    move("跳砍", 74, M.leap(21, {M.tip("tkatm", 6, 9)}))
        .at(79, machine.setAirMove(true), machine.isApplyG(false))
        .at(86, machine.opens(Slot::skillAIR, "跳招"))
        .at(93, machine.isApplyG(true))
        .at(94, machine.idle());
    // Seven windows, 4 to 6, 9 to 11 and on to 34 to 36; the next, 39 to 41, would pass the limit
    // of 38.
    std::vector<kit::Strike> spin;
    for (int f = 4; f + 2 <= 38; f += 5) spin.push_back(M.body("tzatm", f, f + 2, 160, 140));
    move("跳招", 95, M.leap(43, spin))
        .at(95, machine.isApplyG(false))
        .at(98, targetHittable(true), effect.startShake(1.5, 1.5))
        .at(134, targetHittable(false), effect.endShake())
        .at(136, machine.isApplyG(true))
        .at(137, machine.idle());
    // The first three cuts open the next one after their own hit window: this one strikes until
    // about 144 (138 + 6) and opens at 145.
    move("砍1", 138, M.blow(13, {M.tip("k1atm", 3, 6)}))
        .at(145, machine.opens(Slot::attack, "砍2"))
        .at(150, machine.idle());
    move("砍2", 151, M.blow(19, {M.tip("k2atm", 4, 7, 150)}))
        .at(163, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::skill1))
        .at(169, machine.idle());
    move("砍3", 170, M.thrust(25, {M.tip("k3atm", 6, 9, 160)}))
        .at(185, machine.opens(Slot::attack, "砍4"))
        .at(192, machine.endAct())
        .at(194, machine.idle());
    move("砍4", 195, M.blow(16, {M.tip("k4atm", 3, 6, 180, 90)}))
        .at(204, machine.opens(Slot::skill2, "kj22"))
        .at(206, machine.endAct())
        .at(210, machine.idle());
    // The hit test at 216 follows the window; on a miss the move plays on to 225 and idles one
    // frame short of "kj22".
    move("砍技2", 211, M.blow(15, {M.tip("kj2atm", 2, 5)}))
        .at(213, effect.startShake(5, 5))
        .at(216, effect.endShake(), when(fighter.justHit("kj2"), machine.gotoAndPlay("kj22")))
        .at(225, machine.idle());
    // The follow-up reaches the opponent kj2 pushed off (at 100 px it struck nothing).
    move("kj22", 226, M.thrust(13, {{.id = "kj22atm", .from = 2, .to = 5, .w = 200, .h = 120, .joint = kit::Figure::Joint::Hip, .dx = 80}}))
        .at(238, machine.idle());
    move("砍技1", 239, M.thrust(25, {M.body("kj1atm", 8, 11)}))
        .at(263, machine.idle());
}

void KnifeSecondClip::specials() {
    move("招1", 264, M.gather(61))
        .at(265, machine.addQi(5))
        .at(267, effect.startShake(2, 2), machine.addAttacker(renda, still))
        .at(316, effect.endShake())
        .at(324, machine.idle());
    // A target at offset 80, -10 is inside the range, so frame 325 goes to "zh23" and the 10 qi of
    // frame 326 is not earned; at 140 the catch is played, and "zh22" follows if it lands.
    move("招2", 325, M.thrust(23, {M.hand("zh2atm", 6, 9)}))
        .at(325, when(fighter.targetInRange(std::array<double, 2>{0, 100}, std::array<double, 2>{-50, 50}),
                      machine.gotoAndPlay("zh23")))
        .at(326, machine.addQi(10))
        .at(336, when(fighter.justHit("zh2"), machine.gotoAndPlay("zh22")))
        .at(345, machine.endAct())
        .at(347, machine.idle());
    move("zh22", 348, M.blow(22, {M.body("zh22atm", 6, 9)}))
        .at(366, machine.endAct())
        .at(369, machine.idle());
    move("zh23", 370, M.blow(19, {M.body("zh23atm", 8, 11)}))
        .at(380, effect.startShake(5, 5))
        .at(386, effect.endShake())
        .at(388, machine.idle());
    // The check stands on the first frame, ahead of the qi and of the stop at 459, so inside a
    // stop the move becomes the rush and starts no second one.
    move("招3", 389, M.gather(73))
        .at(389, when(timeHalted(), machine.gotoAndPlay("招32")))
        .at(390, machine.addQi(5))
        .at(459, timeStop())
        .at(460, machine.endAct())
        .at(461, machine.idle());
    // Sixteen windows, 4 to 6 up to 94 to 96; the hit test at 564 comes after the last.
    std::vector<kit::Strike> rush;
    for (int f = 4; f + 2 <= 100; f += 6) rush.push_back(M.tip("zh32atm", f, f + 2));
    move("招32", 462, M.thrust(108, rush))
        .at(462, machine.movePercent(0.25, 0), effect.startShake(2, 2))
        .at(564, machine.stopMove(), effect.endShake(), when(fighter.justHit("zh32"), machine.gotoAndPlay("招33")))
        .at(569, machine.idle());
    move("招33", 570, M.blow(22, {M.body("zh33atm", 5, 8)}))
        .at(576, effect.startShake(5, 5))
        .at(581, effect.endShake())
        .at(591, machine.idle());
    move("摔1", 592, M.blow(19, {M.hand("sh1atm", 2, 5), M.body("sh12atm", 10, 13)}))
        .at(593, machine.addQi(10))
        .at(610, machine.idle());
    // The catch has power 0; the last frame jumps without a test into "招33", whose blow carries
    // the damage.
    move("摔2", 611, M.blow(4, {M.hand("sh2atm", 0, 2)}))
        .at(613, machine.addQi(20))
        .at(614, machine.gotoAndPlay("招33"));
}

void KnifeSecondClip::supers() {
    // "pz" has no row in the attack table: the box serves to detect contact, which setHitTarget
    // turns into a jump to "bs2".
    move("必杀", 615, M.thrust(40, {kit::MoveSketch::body("pz", 23, 29, 120, 120)}))
        .at(618, effect.bisha(false, ""))
        .at(637, effect.endBisha())
        .at(638, machine.setHitTarget("pz", "bs2"), machine.movePercent(5, 0))
        .at(644, machine.endAct(), machine.stopMove())
        .at(651, machine.endAct())
        .at(654, machine.idle());
    // The rush's blow as it meets the opponent, then the carried cuts.
    std::vector<kit::Strike> carried{M.body("bsatm", 1, 4)};
    // Nine cuts, seven frames apart, from 18 to 20 up to 74 to 76.
    for (int f = 18; f + 2 <= 80; f += 7) carried.push_back(M.tip("bs2atm", f, f + 2));
    move("bs2", 655, M.gather(94, carried))
        .at(671, machine.moveTarget({.followmc = "bs0atm", .speed = 5}), effect.startShake(1.5, 1.5))
        .at(734, effect.endShake())
        .at(748, machine.idle());
    move("上必杀", 749, M.thrust(40, {M.body("sbsatm", 16, 19, 180, 150)}))
        .at(751, effect.bisha(false, ""))
        .at(763, effect.endBisha())
        .at(774, when(fighter.justHit("sbs"), machine.gotoAndPlay("上必杀2")))
        .at(788, machine.idle());
    // The follow-up reaches the opponent sbs threw off (at 100 px it struck nothing).
    move("上必杀2", 789, M.blow(16, {{.id = "sbs2atm", .from = 3, .to = 6, .w = 240, .h = 160, .joint = kit::Figure::Joint::Hip, .dx = 90}}))
        .at(804, machine.idle());
    // The catch reaches as far as the first form's ultimate (the hand's alone missed at 100 px).
    move("超必杀", 805, M.thrust(65, {M.tip("cbs0", 54, 57)}))
        .at(808, effect.bisha(true, ""))
        .at(857, effect.endBisha())
        .at(869, either(fighter.justHit("cbs0"), machine.gotoAndPlay("超必杀2"), machine.idle()));
    // The finishing cut reaches the opponent the barrage has carried ahead as it drifted.
    move("超必杀2", 870, M.gather(272, {{.id = "cbs2atm", .from = 250, .to = 253, .w = 520, .h = 180,
                                         .joint = kit::Figure::Joint::Hip, .dx = 250}}))
        .at(875, effect.startShake(1.5, 1.5), machine.addAttacker(rendaLong, still))
        .at(1111, effect.endShake())
        .at(1135, flourish())
        .at(1141, machine.idle());
}

void KnifeSecondClip::closingMoves() {
    hurtAndRise(1142, 1223);
    move("开场", 1224, M.intro())
        .at(1243, machine.idle());
    move("落地", 1244, M.crouch())
        .at(1255, machine.idle());
    move("胜利", 1256, M.win())
        .at(1357, machine.stop());
    move("失败", 1358, M.lose())
        .at(1379, machine.stop());
    // The switch is the last cue of the clip; 2 is the root frame of the first form.
    move("TIMEHALTED_END", 1380, M.gather(8))
        .at(1386, flourish())
        .at(1387, fighter.doWanKai(2));
}

// The step runs later, on its frame, so the flag is captured by value and the write happens then,
// not while the moves are being laid out.
kit::Step KnifeSecondClip::targetHittable(bool on) const {
    return [this, on] { fighter.targetSprite.put("isAllowBeHit", on); };
}

}  // namespace knifeStopFighter
