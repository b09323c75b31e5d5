/*
 * Fills the frames 23 to 48 and 74 to 708 of the character clip's timeline with the walk, the
 * dash, the attacks and the specials. Each row opens a move at its absolute start frame and hangs
 * steps on later absolute frames; the steps are built here once and run when the playhead reaches
 * them. The fighter's own blows come from the hand boxes of the sketch, the stand's from a summon
 * followed by a send. Most moves close with a return to idle, without which the playhead would run
 * on into the next row.
 */
#include "HeroTimeStop.h"
#include "StandHeroClip.h"
#include "rt/Random.h"

namespace standHeroFighter {

using kit::Slot;
using S = kit::MoveSketch;

void StandHeroClip::actions() {
    const auto move2 = [this](double x, double y) { return machine.movePercent(x, y); };
    const auto damp = [this](double x, double y) { return machine.dampingPercent(x, y); };
    // These helpers only build a step. The freeze begins or ends when the frame holding that step
    // plays, so both must be placed in a move for the pair to close.
    const auto freezeOn = [this] { return effect.bisha(false); };
    const auto freezeOff = [this] { return effect.endBisha(); };
    const kit::Child timeStop = kit::child<HeroTimeStop>("TIMEHALTED");

    // Frames | Script (one line a row of the table)
    move("走", 23, M.walk())
        .at(23, handlers.start())
        .at({27, 35}, effect.walk())
        .at(37, machine.loop("走"));
    move("瞬步", 38, M.dash())
        .at(39, machine.dash(2.5), machine.writes(Slot::bisha, "必杀"), machine.writes(Slot::bishaUP, "上必杀"),
            machine.writes(Slot::bishaSUPER, "超必杀"), effect.shadow(0, 0, 0), effect.dash())
        .at(47, machine.dashStop())
        .at(48, machine.idle());
    move("跳砍", 74, M.leap(20, {S::hand("tk", 6, 9, 90, 90)}))
        .at(79, machine.setAirMove(true), machine.isApplyG(false))
        .at(83, move2(1.5, 0), damp(0.1, 0))
        .at(88, machine.opens(Slot::skillAIR, "跳招"))
        .at(94, machine.idle());
    // The summon stands one frame before the send, here 97 and 98, so that the stand placed on the
    // first is there to take the order on the second. The list after the order's name holds the
    // stand phases it is sent from.
    move("跳招", 95, M.leap(18))
        .at(97, move2(-1, -1), damp(0.05, 0.05), summon(97))
        .at(98, stand.send("tz", {0}))
        .at(113, machine.idle());
    move("砍1", 114, M.blow(12, {S::hand("k1", 3, 6)}))
        .at(116, move2(0.5, 0), damp(0.05, 0))
        .at(120, machine.writes(Slot::attack, "砍2"))
        .at(126, machine.idle());
    // Hand frames count from the move's start: 3 to 6 here means frames 130 to 133, just after the
    // push on 129. On 133 the attack slot gets the next label, which chains 砍1, 砍2, k2 and 砍3; a
    // renamed move must be renamed in these writes too.
    move("砍2", 127, M.blow(15, {S::hand("k2", 3, 6)}))
        .at(129, move2(1, 0), damp(0.05, 0))
        .at(133, machine.writes(Slot::attack, "k2"), machine.writes(Slot::skill2, "砍技2"), machine.writes(Slot::skill1, "砍技1"))
        .at(142, machine.idle());
    move("k2", 143, M.thrust(31, {S::hand("k3", 13, 16, 90, 70)}))
        .at(145, move2(1, 0), damp(0.05, 0))
        .at(155, move2(1.5, 0), damp(0.1, 0))
        .at(165, machine.writes(Slot::attack, "砍3"), machine.writes(Slot::bisha, "必杀"), machine.writes(Slot::zhao1, "招1"))
        .at(174, machine.idle());
    move("砍3", 175, M.gather(33))
        .at(175, summon(175))
        .at(201, machine.endAct())
        .at(208, machine.idle());
    move("砍4", 209, M.blow(28))
        .at(211, stand.send("a2", {11, 15}))
        .at(230, machine.endAct())
        .at(237, machine.idle());
    // Only a stand in phase 12 gets the heavy order with its push and damping; the qi on frame 239
    // is added either way.
    move("k5", 238, M.gather(28))
        .at(238, kit::when(stand.inPhase({12}), stand.send("heavy"), stand.move(15, 0), stand.damping(4, 0)))
        .at(239, machine.addQi(10))
        .at(265, machine.idle());
    move("招3", 266, M.gather(39))
        .at(266, summon(266))
        .at(267, machine.addQi(10), stand.send("zh3", {0, 11, 12, 14, 15}))
        .at(304, machine.idle());
    move("招32", 305, M.gather(24))
        .at(305, summon(305))
        .at(306, stand.send("zh32", {0, 16}))
        .at(328, machine.idle());
    move("砍技1", 329, M.gather(37))
        .at(329, summon(329))
        .at(330, machine.addQi(10), stand.send("kj1", {0}))
        .at(362, machine.endAct())
        .at(365, machine.idle());
    move("砍技2", 366, M.gather(39))
        .at(366, summon(366))
        .at(367, stand.send("kj2", {0, 11, 12, 14, 15, 16}))
        .at(404, machine.idle());
    move("招1", 405, M.gather(40))
        .at(406, machine.setSteelBody(true), summon(406))
        .at(407, machine.addQi(5), stand.send("zh1", {0}))
        .at(422, machine.setSteelBody(false))
        .at(436, machine.endAct())
        .at(444, machine.idle());
    // The touch target and the box "pz" work as a pair: a touch during frames 446 to 456 sends the
    // clip to "zh2" on 466. With no touch the move ends on 465, so that "zh2" is not played by
    // running into it.
    move("招2", 445, M.thrust(21))
        .at(445, summon(445))
        .at(446, machine.setHitTarget("pz", "zh2"), move2(3, 0), effect.shadow(0, 0, 0), effect.dash(), stand.send("zh2", {0}))
        .at(456, machine.endAct(), damp(1, 0))
        .at(465, machine.idle());
    hitBox("pz", 446, 456, {0, -120, 80, 120});
    move("zh2", 466, M.gather(14))
        .at(466, stand.send("zh22", {10}), damp(1, 0))
        .at(479, machine.idle());
    move("摔1", 480, M.thrust(23, {S::hand("sh1", 2, 5, 80, 100)}))
        .at(481, machine.addQi(10))
        .at(488, summon(488))
        .at(489, stand.send("sh1", {0}))
        .at(502, machine.idle());
    // Both throws grab with the hand "sh1", which the root registers with power 0, and differ in
    // the stand's order and in the qi, 10 against 20.
    move("摔2", 503, M.thrust(11, {S::hand("sh1", 2, 4, 80, 100)}))
        .at(504, machine.addQi(20))
        .at(508, summon(508))
        .at(509, stand.send("sh2", {0}))
        .at(513, machine.idle());
    move("必杀", 514, M.gather(134))
        .at(514, freezeOn())
        .at(543, freezeOff())
        .at(544, summon(544))
        .at(545, stand.send("bs", {0, 11, 12, 14, 15}))
        .at(639, machine.endAct())
        .at(647, machine.idle());
    // The random test sits in a lambda, so it is drawn anew each time frame 649 plays: about three
    // times in ten the action is ended there, while the freeze starts in any case. The time stop
    // is added on 700, well after the freeze ends on 672.
    move("上必杀", 648, M.gather(61))
        .at(649, kit::when([] { return rt::random() < 0.3; }, machine.endAct()), freezeOn())
        .at(672, freezeOff())
        .at(700, machine.addAttacker(timeStop, {.gravity = false}))
        .at(708, machine.idle());
}

}  // namespace standHeroFighter
