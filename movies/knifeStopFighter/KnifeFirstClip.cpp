/*
 * Writes the whole script of the first form as moves on one 2431-frame timeline, each method
 * filling its own stretches of it. A move gives its first frame, a sketch with a length and strike
 * boxes, and steps at absolute frames. Control leaves a move by going idle, by a slot opened for a
 * follow-up, or by a jump after a hit or time-stop test. Tests drop the "atm" ending of a box's
 * name: the box "kj1atm" is asked for as "kj1". Follow-ups are reached by label, so a renamed
 * label must change wherever it is opened or played.
 */
#include "KnifeFirstClip.h"

#include "FightSteps.h"
#include "KnifeAttackClips.h"
#include "KnifeLook.h"
#include "ThrownKnife.h"
#include "WaitingKnifeClip.h"
#include "rt/Sprite.h"

namespace knifeStopFighter {

using kit::either;
using kit::Slot;
using kit::when;
using L = KnifeLook;

namespace {

const kit::Child zh1 = ThrownKnife::child("zh1atm");
const kit::Child zh12 = ThrownKnife::child("zh12atm");
const kit::Child feidao = kit::child<WaitingKnife>("feidao");
const kit::Child feidao2 = kit::child<SecondWaitingKnife>("feidao2");
const kit::Child xv = kit::child<IceClip>("XV");
const kit::Child flash = kit::child<HitFlashClip>("TX_behit_all");

}  // namespace

KnifeFirstClip::KnifeFirstClip() : KnifeClip(2431, L::first(), L::steelColor, "TIMEHALTED") {
    // The carry anchors the opponent is drawn to; no attack bears their names.
    place(320, 414, "ycatm", [] { return rt::make<rt::Sprite>(); }).at(70, -20);
    // This anchor and the "xyatm" one below cover the same frames, those of "超必杀2", because that
    // move draws the opponent first to one and later to the other. The carry steps find them by
    // name.
    place(1193, 1566, "ycatm", [] { return rt::make<rt::Sprite>(); }).at(70, -20);
    place(614, 686, "xyatm", [] { return rt::make<rt::Sprite>(); }).at(90, -60);
    place(1193, 1566, "xyatm", [] { return rt::make<rt::Sprite>(); }).at(90, -60);
    groundMoves();
    skills();
    specials();
    supers();
    closingMoves();
    stoneRoller();
}

// A sketch's length must agree with the absolute frames: "砍1" starts at 115 with 13 frames, so it
// ends at 127, where it goes idle. Strike boxes count from the move's own start instead, so
// shifting a move means shifting its steps but not its boxes.
void KnifeFirstClip::groundMoves() {
    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand()).held()
        .at(1, addHotKey());
    move("走", 2, M.walk())
        .at({14, 20}, effect.walk())
        .at(21, machine.loop("走"));
    // The three slots are opened before the jump to the opponent at 39, so a special can already
    // be chosen while the dash is still under way, up to the idle step at 53.
    move("瞬步", 22, M.dash())
        .at(35, machine.opens(Slot::bisha), machine.reopens(Slot::bishaUP), machine.opens(Slot::bishaSUPER))
        .at(39, fighter.moveToTarget(10, 0, true))
        .at(53, machine.idle());
    guardJumpAndGetUp(54, 80);
    // The false and true calls of isApplyG come as a pair, and the second must stay ahead of the
    // idle step, here 87 and 96 before 97. The air skill opened at 93 makes its own pair, since
    // leaving for it at that point skips frame 96.
    move("跳砍", 81, M.leap(17, {M.tip("tkatm", 5, 8)}))
        .at(86, machine.setAirMove(true))
        .at(87, machine.isApplyG(false))
        .at(93, machine.opens(Slot::skillAIR, "跳招"))
        .at(96, machine.isApplyG(true))
        .at(97, machine.idle());
    move("跳招", 98, M.leap(17, {M.body("tzatm", 5, 8)}))
        .at(102, machine.isApplyG(false))
        .at(112, machine.isApplyG(true))
        .at(114, machine.idle());
    // The cuts chain through the attack slot: each opens it for the next one some frames before
    // going idle. Here "砍2" can be entered from 122 until the idle step at 127; after that the
    // chain starts over.
    move("砍1", 115, M.blow(13, {M.tip("k1atm", 3, 6)}))
        .at(116, machine.movePercent(0.25, 0))
        .at(122, machine.opens(Slot::attack, "砍2"), machine.stopMove())
        .at(127, machine.idle());
    move("砍2", 128, M.blow(20, {M.tip("k2atm", 4, 7, 150), M.tip("k22atm", 9, 12, 150)}))
        .at(134, machine.movePercent(0.3, 0))
        .at(139, machine.dampingPercent(0.03, 0))
        .at(140, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::skill2))
        .at(147, machine.idle());
    move("砍3", 148, M.thrust(24, {M.tip("k3atm", 6, 9)}))
        .at(153, machine.movePercent(0.25, 0), machine.dampingPercent(0.02, 0))
        .at(163, machine.opens(Slot::attack, "砍4"))
        .at(169, machine.endAct())
        .at(171, machine.idle());
    move("砍4", 172, M.blow(17, {M.tip("k4atm", 3, 6, 150)}))
        .at(172, machine.movePercent(0.3, 0))
        .at(175, machine.dampingPercent(0.03, 0))
        .at(183, machine.endAct())
        .at(184, machine.opens(Slot::attack, "砍5"), machine.opens(Slot::zhao3, "招3"))
        .at(188, machine.idle());
    // Last cut of the chain, so it opens no slot. Its movePercent is negative, which moves the
    // fighter the opposite way from the earlier cuts.
    move("砍5", 189, M.thrust(22, {M.tip("k5atm", 1, 4, 180, 90)}))
        .at(191, machine.movePercent(-1, 0))
        .at(194, machine.dampingPercent(0.3, 0))
        .at(210, machine.idle());
}

void KnifeFirstClip::skills() {
    // The test at 224 comes after the box's frames 6 to 9 of the move, about 216 to 220, so the
    // result is known by then. A hit jumps to "砍技12" at 236; a miss plays on to idle at 235, one
    // frame before that follow-up begins.
    move("砍技1", 211, M.thrust(25, {M.hand("kj1atm", 6, 9)}))
        .at(224, when(fighter.justHit("kj1"), machine.gotoAndPlay("砍技12")))
        .at(235, machine.idle());
    move("砍技12", 236, M.gather(42, {M.body("kj12atm", 6, 9), M.body("kj13atm", 30, 33)}))
        .at({256, 274}, flourish())
        .at(277, machine.idle());
    // The follow-up depends on the first blow alone: "kj2atm" strikes well before the test at 301,
    // while "kj22atm" strikes only after it. On a hit the slot stays open for the four frames 301
    // to 304, and 305 closes it whether or not it was opened.
    move("砍技2", 278, M.blow(42, {M.tip("kj2atm", 16, 19, 160, 80), {.id = "kj22atm", .from = 30, .to = 33, .w = 200, .h = 120, .joint = kit::Figure::Joint::Hip, .dx = 80}}))
        .at(280, machine.addQi(5))
        .at(301, when(fighter.justHit("kj2"), machine.opens(Slot::bishaUP, "砍技2yc")))
        .at(305, machine.closes(Slot::bishaUP))
        .at(319, machine.idle());
    // The carried barrages: each of their boxes strikes the held opponent on and on while the
    // carry lasts (the skill follow-up's two, the catch follow-up's, the ultimate's three).
    repeats("kj2ycatm", 8);
    repeats("kj2yc1atm", 8);
    // The carry needs the "ycatm" anchor, which is placed on exactly this move's frames, 320 to
    // 414; if the move is shifted or lengthened, the anchor's range has to follow. Each shake that
    // starts here also needs its own end step before the move is over.
    move("砍技2yc", 320, M.gather(95, {M.tip("kj2ycatm", 10, 40), M.tip("kj2yc1atm", 44, 74), M.body("kj2yc2atm", 84, 87)}))
        .at(321, machine.addQi(50))
        .at(322, flourish())
        .at(326, machine.moveTarget({.followmc = "ycatm", .speed = 5}), effect.startShake(2, 2))
        .at(390, effect.endShake())
        .at(404, effect.startShake(6, 7))
        .at(410, effect.endShake())
        .at(412, flourish())
        .at(414, machine.idle());
}

void KnifeFirstClip::specials() {
    // The time-stop test sits on the first frame, so inside a stop the clip leaves before the
    // addQi at 416 and before the thrown knife at 425. The version it jumps to launches a waiting
    // knife as an attacker instead of firing one.
    move("招1", 415, M.blow(19))
        .at(415, when(timeHalted(), machine.gotoAndPlay("timehalted_zhao1")))
        .at(416, machine.addQi(5))
        .at(425, machine.fire(zh1, ThrownKnife::first))
        .at(430, machine.opens(Slot::zhao1, "招12"))
        .at(433, machine.idle());
    // The flag is read again here rather than carried over from the first throw, so the second
    // throw follows whatever the flag says at its own start.
    move("招12", 434, M.blow(17))
        .at(434, when(timeHalted(), machine.gotoAndPlay("timehalted_zhao12")))
        .at(441, machine.fire(zh12, ThrownKnife::second))
        .at(450, machine.idle());
    move("timehalted_zhao1", 451, M.blow(22))
        .at(465, machine.addAttacker(feidao, still))
        .at(468, machine.opens(Slot::zhao1, "timehalted_招12"))
        .at(472, machine.idle());
    // Frame 473 answers to two names: the jump from "招12" uses "timehalted_zhao12", and the slot
    // opened by the first waiting throw uses "timehalted_招12". Both must stay on this frame.
    move("timehalted_zhao12", 473, M.blow(18))
        .enters("timehalted_招12", 473)
        .at(480, machine.addAttacker(feidao2, still))
        .at(490, machine.idle());
    // The "pz" box decides the outcome: setHitTarget names "zh22" as the place to go when it meets
    // the opponent. It is set at 496, as the box begins, along with the forward movement. Without
    // contact the fighter stops at 502 and goes idle at 506, just before "zh22" starts at 507.
    move("招2", 491, M.thrust(16, {M.body("zh2atm", 5, 8, 180, 130), kit::MoveSketch::body("pz", 6, 10, 60, 120)}))
        .at(495, machine.addQi(10))
        .at(496, machine.setHitTarget("pz", "zh22"), machine.movePercent(5, 0))
        .at(502, machine.endAct(), machine.stopMove())
        .at(506, machine.idle());
    // The stagger of the catch and of `zh23` spans the three life steals; `zh22` knocks down last.
    move("zh22", 507, M.gather(51, {M.body("zh23atm", 20, 23), M.body("zh22atm", 41, 44, 200, 130)}))
        .at({517, 532, 546}, lifeSteal())
        .at(557, machine.idle());
    hurtAndRise(558, 575);
    // A hit with "zh3" leaves at 602 for "zh32", so the second flourish at 608 and the endAct at
    // 610 belong to the miss alone.
    move("招3", 576, M.thrust(38, {M.tip("zh3atm", 20, 23, 170, 90)}))
        .at(586, machine.addQi(5))
        .at(589, flourish())
        .at(602, when(fighter.justHit("zh3"), machine.gotoAndPlay("zh32")))
        .at(608, flourish())
        .at(610, machine.endAct())
        .at(613, machine.idle());
    repeats("zh32atm", 11);
    // The "xyatm" anchor covers 614 to 686, this move's exact span, and the carry towards it
    // begins on the third frame.
    move("zh32", 614, M.gather(73, {M.tip("zh32atm", 4, 44), M.body("zh33atm", 56, 59)}))
        .at(616, machine.moveTarget({.followmc = "xyatm", .speed = 5}), effect.startShake(1.5, 1.5))
        .at(661, effect.endShake())
        .at(681, flourish())
        .at(686, machine.idle());
    // The throws: the catch, then the blow on the caught opponent (the back throw's is the
    // table's `fd`, which nothing else of the movie carries; the front throw's stagger spans
    // its three life steals).
    move("摔2", 687, M.blow(24, {M.hand("sh2atm", 4, 7), M.body("fdatm", 12, 15)}))
        .at(691, machine.addQi(10))
        .at(710, machine.idle());
    // Each of the three life steals checks the opponent's state for itself, so the throw gives
    // back from 0 to 150 HP: an opponent out of the stagger by 759, for instance, leaves 100.
    move("摔1", 711, M.gather(60, {M.hand("sh1atm", 3, 6), M.body("sh12atm", 18, 21)}))
        .at({730, 745, 759}, lifeSteal())
        .at(770, machine.idle());
}

void KnifeFirstClip::supers() {
    // Inside a stop the first frame goes straight to "必杀2", so neither the time stop at 863 nor
    // the slot for "碾石车" is reached. Otherwise the stop is launched first and the roller can be
    // chosen in the four frames 864 to 867, before the idle step at 868.
    move("必杀", 771, M.gather(98))
        .at(771, when(timeHalted(), machine.gotoAndPlay("必杀2")))
        .at(774, effect.bisha(true, ""))
        .at(796, effect.endBisha())
        .at(863, timeStop())
        .at(864, machine.opens(Slot::bisha, "碾石车"))
        .at(868, machine.idle());
    // The rush strikes a box every 8 frames while it drifts on.
    std::vector<kit::Strike> rush;
    repeats("bsatm", 19);
    // Each box lasts three frames and is followed by a five-frame gap. The last one starts at 186
    // and ends at 188, because the next start, 194, fails the bound with 194 + 3 = 197.
    for (int f = 42; f + 3 <= 196; f += 8) rush.push_back(M.tip(f % 16 ? "bsatm" : "bs2atm", f, f + 2));
    // The closing blow has its own name so that the test at 1087 can launch the hit flash for it
    // alone, whatever the rush before it struck.
    rush.push_back(M.body("bs3atm", 212, 215));
    // The drift and shake from 910 to 1067 span all the boxes of the rush, and both are ended
    // before the closing blow.
    move("必杀2", 869, M.thrust(228, rush))
        .at(869, effect.bisha(true, ""))
        .at(904, flourish())
        .at(905, effect.endBisha())
        .at(910, machine.movePercent(0.25, 0), effect.startShake(2, 2))
        .at(1067, machine.stopMove(), effect.endShake())
        .at(1083, effect.shake(6, 6))
        .at(1087, when(fighter.justHit("bs3"), machine.addAttacker(flash, still)))
        .at(1095, flourish())
        .at(1096, machine.idle());
    // The last frame, 1192, has a jump for either result, so no idle step is needed. The miss
    // branch matters: the hit version starts on the very next frame, 1193, and plain play would
    // run into it.
    move("超必杀", 1097, M.thrust(96, {M.tip("cbs1atm", 88, 91)}))
        .at(1101, effect.bisha(true, ""))
        .at(1184, effect.endBisha())
        .at(1185, machine.movePercent(0.5, 0))
        .at(1191, machine.stopMove())
        .at(1192, either(fighter.justHit("cbs1"), machine.gotoAndPlay("超必杀2"), machine.gotoAndPlay("超必杀未击中")));
    repeats("cbs5atm", 16);
    repeats("cbs9atm", 16);
    repeats("cbs10atm", 11);
    // Forward movement comes in three bursts, each closed by its own stopMove, before the carry
    // begins. At 1428 the opponent is drawn to "ycatm", and at 1496 the target changes to "xyatm",
    // about where the boxes pass from "cbs9atm" to "cbs10atm". The first carry's shake ends at
    // 1491, before the next one starts at 1497.
    move("超必杀2", 1193,
         M.gather(374, {M.tip("cbs2atm", 10, 13), M.tip("cbs3atm", 80, 83), M.tip("cbs5atm", 137, 200), M.body("cbs6atm", 212, 215),
                        M.body("cbs7atm", 231, 234), M.tip("cbs9atm", 240, 300), M.body("cbs10atm", 304, 346),
                        M.body("cbs8atm", 352, 355)}))
        .at(1203, machine.movePercent(0.25, 0))
        .at(1207, machine.stopMove())
        .at(1273, machine.movePercent(0.25, 0))
        .at(1276, machine.stopMove())
        .at(1330, machine.movePercent(1, 0), effect.startShake(1.5, 1.5))
        .at(1403, machine.stopMove(), effect.endShake())
        .at(1424, flourish())
        .at(1428, machine.moveTarget({.followmc = "ycatm", .speed = 5}), effect.startShake(2, 2))
        .at(1491, effect.endShake())
        .at(1496, machine.moveTarget({.followmc = "xyatm", .speed = 5}))
        .at(1497, effect.startShake(1.5, 1.5))
        .at(1541, effect.endShake())
        .at(1561, flourish())
        .at(1566, machine.idle());
    // Recovery after a missed first cut: 22 frames without a strike before the fighter is idle
    // again.
    move("超必杀未击中", 1567, M.crouch())
        .at(1588, machine.idle());
    move("空中必杀", 1589, M.leap(73, {M.body("sbsatm", 20, 23, 180, 160)}))
        .at(1661, machine.idle());
}

void KnifeFirstClip::closingMoves() {
    move("落地", 1662, M.crouch())
        .at(1681, machine.idle());
    move("开场", 1682, M.intro())
        .at(1705, machine.idle());
    // Victory and defeat finish on a stop instead of the idle step that ends the ordinary moves,
    // so the fighter does not go back to neutral.
    move("胜利", 1706, M.win())
        .at(1760, machine.stop());
    move("失败", 1761, M.lose())
        .at(1782, machine.stop());
    // This label is the one the constructor hands to the hot key. The move has no idle step, as
    // its last frame, 1790, calls the change of form.
    move("TIMEHALTED", 1783, M.gather(8))
        .at(1789, flourish())
        .at(1790, fighter.doWanKai());
}

// The move runs from 1791 for 641 frames and so ends on 2431, the total given to the constructor;
// a longer roller needs a larger total there. The camera is lifted at 2010 and lowered at 2046, in
// that order, since lowering uses the value that lifting stored.
void KnifeFirstClip::stoneRoller() {
    // One blow of each: the pin, the roller coming down (its long stun holds the opponent
    // under it through the shake), one roll and the crushing end.
    move("碾石车", 1791, M.gather(641, {M.body("nsk0atm", 150, 153, 200, 160), M.body("nskatm", 350, 353, 200, 160),
                                        M.body("nsk2atm", 480, 483, 200, 160), M.body("nsk3atm", 629, 632, 220, 180)}))
        .at(2009, fighter.moveToTarget(0, std::nullopt, true))
        .at(2010, effect.bisha(false, ""), liftCamera())
        .at(2046, effect.endBisha(), lowerCamera())
        .at(2140, effect.startShake(2, 2))
        .at(2399, effect.endShake())
        .at(2409, effect.startShake(2, 2), machine.addAttacker(xv.at(120, 0), still))
        .at(2415, effect.endShake())
        .at(2431, machine.idle());
}

kit::Step KnifeFirstClip::liftCamera() {
    // The offset is read when the step runs, so it is the one in force just before the lift. The
    // last pair of parentheses runs the step that cameraOffset returns. A second lift without a
    // lowering between them would store the raised value and lose the original.
    return [this] {
        keptOffsetY_ = view.cameraOffsetY();
        view.cameraOffset(0, 500)();
    };
}

kit::Step KnifeFirstClip::lowerCamera() {
    // Only the vertical offset was kept, so the horizontal one is passed as empty. The lambda
    // reads keptOffsetY_ when it runs; reading it while the script is built would give the initial
    // 0.
    return [this] { view.cameraOffset(std::nullopt, keptOffsetY_)(); };
}

}  // namespace knifeStopFighter
