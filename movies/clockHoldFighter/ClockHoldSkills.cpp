// The clock-hold fighter's ground chain, its skills and specials: the air super's run-in
// and its striking end, the two chain blows, the counter stance from which the time stop
// and the gale fists are entered, the counter that vanishes behind the opponent, the two
// rising attacks, the toggling special and its second half "招22", the rock throw, the
// catch and the chain blow that runs on into "砍2".
#include "ClockHoldClip.h"
#include "ClockHoldEffects.h"

namespace clockHoldFighter {

using kit::either;
using kit::Slot;
using kit::when;
using C = ClockHoldEffects;
using S = kit::MoveSketch;

void ClockHoldClip::skills() {
    // The contact checkers of the counter and of the rising attack.
    hitBox("kj12", 528, 532, {0, -130, 120, 130});
    hitBox("kj222", 577, 590, {0, -150, 50, 150});

    // Frames | Script (one line a row of the table)
    move("空中必杀6", 438, M.thrust(10, {S::body("bs199", 4, 7, 160, 140)}))
        .at(439, machine.dash(5), machine.isApplyG(false))
        .at(440, machine.dashStop())
        .at(442, effect.shake(3, 3), fighter.moveToTarget(-30, 0, true))
        .at(447, machine.gotoAndPlay("空中必杀3"));
    // An attack (hit "k1"); the air super ends through it.
    move("砍1", 448, M.blow(23, {S::hand("k1", 8, 11, 110, 90)})).enters("空中必杀3", 452)
        .at(456, effect.shake(2, 0))
        .at(460, machine.stopMove(), machine.opens(Slot::zhao2), machine.opens(Slot::zhao3), machine.opens(Slot::bisha),
            machine.opens(Slot::zhao1), machine.opens(Slot::jump), machine.opens(Slot::jumpQuick), machine.opens(Slot::dash))
        .at(466, either(hurtBy("k1"), machine.opens(Slot::attack, "砍21"), machine.opens(Slot::attack, "砍2")))
        .at(470, machine.idle());
    // An attack (hit "k2") that knocks the opponent against the wall; its blast, with the air
    // wave it sends, reaches as far as the blows before it in the chain threw the opponent.
    move("砍2", 471,
         M.thrust(13, {{.id = "k2", .from = 5, .to = 8, .w = 300, .h = 120, .joint = kit::Figure::Joint::Hip, .dx = 90}}))
        .at(475, machine.move(14, 0), effect.shake(3, 3))
        .at(476, launch(C::airWave))
        .at(477, machine.stopMove(), effect.shine(0xFFFFFF))
        .at(480, wallKnock("k2"))
        .at(483, machine.idle());
    // The stance: a hit taken meanwhile plays the counter "砍技12"; "时停" and "疾风连环拳"
    // are entered from it.
    move("砍技1", 484, M.gather(42))
        .at(497, machine.addQi(10))
        .at(499, machine.setHurtAction("砍技12"), machine.opens(Slot::bishaUP, "时停", 100),
            machine.opens(Slot::bisha, "疾风连环拳", 100))
        .at(523, machine.endAct())
        .at(525, machine.idle());
    // The counter: behind the opponent, struck once with "kj14", by its box or, when the box
    // finds nothing, by the direct hit; "砍技13" when `kj12` meets it.
    move("砍技12", 526, M.blow(22, {S::body("kj14", 7, 10, 160, 130)}))
        .at(528, fighter.setDirectToTarget(), machine.setHitTarget("kj12", "砍技13"), machine.addQi(10))
        .at(530, effect.shake(0, 3))
        .at(531, launch(C::airWave))
        .at(533, fighter.moveToTarget(40, 0, true))
        .at(535, fighter.strikeTarget("kj14"))
        .at(537, machine.gotoAndPlay("砍2"))
        .at(547, machine.idle());
    // Its checker's branch starts as a new action, hittable again within the hit gap the
    // counter had: the blow it countered, its box still up, is kept off once more.
    move("砍技13", 548, M.blow(27, {S::body("kj17", 4, 6, 170, 140)}))
        .at(548, keepOffCounteredBlow())
        .at(554, wallKnock("kj17"), machine.addQi(10))
        .at(574, machine.idle());
    // A rising attack; "砍技22" when `kj222` meets the opponent.
    move("砍技2", 575, M.thrust(25, {S::body("kj21", 4, 7, 240, 140)}))
        .at(577, machine.setHitTarget("kj222", "砍技22"))
        .at(579, launch(C::airWave), effect.shake(3, 3), machine.addQi(10))
        .at(582, machine.dash(12))
        .at(583, machine.dashStop())
        .at(587, machine.move(10, -35), machine.isApplyG(false))
        .at(588, machine.move(4, -11))
        .at(590, machine.move(2, -4))
        .at(595, machine.stopMove())
        .at(596, machine.setAllAct(), machine.opens(Slot::attackAIR), machine.opens(Slot::skillAIR), machine.opens(Slot::bishaAIR),
            machine.opens(Slot::skill2, "砍2"))
        .at(599, machine.idle());
    move("砍技22", 600, M.leap(24))
        .at(603, effect.shake(3, 3), launch(C::airWave))
        .at(606, fighter.moveToTarget(-50, 0, true))
        .at(611, machine.move(10, -35), machine.isApplyG(false), machine.addQi(10))
        .at(612, machine.move(4, -11))
        .at(614, machine.move(2, -4))
        .at(619, machine.stopMove())
        .at(620, machine.opens(Slot::attackAIR), machine.opens(Slot::skillAIR), machine.opens(Slot::bishaAIR),
            machine.opens(Slot::skill2, "砍2"))
        .at(623, machine.idle());
    move("砍技23", 624, M.blow(31))
        .at(631, launch(C::heavyDust), machine.addQi(10))
        .at(654, machine.idle());
    // The toggling special: the rush on every odd use, "招22" on every even one. Its rush
    // keeps the staggered opponent hittable, so z21 lands on every tick it stands.
    repeats("z21", 21);
    move("招2", 655, M.thrust(42, {S::body("z21", 16, 36, 150, 130)}))
        .at(662, when(z221.is(2), machine.gotoAndPlay("招22")))
        .at(668, machine.addQi(10), z221.set(2), machine.addQi(10), effect.shake(4, 4), effect.shine(0xFFFFFF))
        .at(669, machine.dash(1))
        .at(670, launch(C::comet), machine.dashStop(), machine.move(2, 0), rushOn())
        .at(691, machine.stopMove(), rushOff())
        .at(692, machine.opens(Slot::skill2, "砍技23"), machine.opens(Slot::zhao1), machine.opens(Slot::zhao2),
            machine.opens(Slot::zhao3), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP))
        .at(696, machine.idle());
    move("招22", 697, M.thrust(24, {S::body("z22", 9, 12, 170, 130)}))
        .at(699, machine.addQi(10))
        .at(705, machine.addQi(10), effect.shake(4, 4), effect.shine(0xFFFFFF))
        .at(706, machine.dash(3))
        .at(707, machine.dashStop(), launch(C::comet))
        .at(709, wallKnock("z22"), machine.endAct(), z221.set(1))
        .at(720, machine.idle());
    // The rock throw, tested by its hit "z32".
    move("招3", 721, M.blow(36))
        .at(727, machine.addQi(10))
        .at(733, launch(C::rock))
        .at(734, effect.shake(4, 4))
        .at(737, when(hurtBy("z32"), machine.opens(Slot::zhao1), machine.opens(Slot::bisha, "疾风连环拳", 100)))
        .at(746, machine.opens(Slot::skill2, "砍技23"))
        .at(751, machine.endAct())
        .at(756, machine.idle());
    // The catch and its blow reach an opponent the blow before them pushed back.
    move("招1", 757, M.thrust(12, {S::hand("s1", 1, 3, 160, 100), {.id = "s12", .from = 6, .to = 9, .w = 220, .h = 130, .joint = kit::Figure::Joint::Hip, .dx = 90}}))
        .at(759, machine.addQi(10))
        .at(768, machine.idle());
    // The chain blow after a landed "k1": its box reaches the opponent that "k1" threw back.
    move("砍21", 769, M.blow(16, {{.id = "k1", .from = 3, .to = 6, .w = 200, .h = 90, .dx = 40}}))
        .at(774, machine.addQi(10))
        .at(780, machine.gotoAndPlay("砍2"))
        .at(784, machine.idle());
}

}  // namespace clockHoldFighter
