/*
 * Lays out the action moves on the clip's timeline: a row gives a label, a first frame, a pose
 * sketch and steps tied to frames. Building the rows runs none of these steps; they wait for the
 * timeline to reach their frames. Play passes between rows through labels written into slots or by
 * direct jumps, and a row ends by going idle, or by looping in the walk. Where a row summons the
 * stand, the send that gives it a move comes one frame later.
 */
#include "BulletClip.h"
#include "RivalKnife.h"
#include "RivalTimeClip.h"
#include "StandRivalClip.h"
#include "StandRivalLook.h"
#include "rt/Random.h"
#include "rt/ScriptError.h"

namespace standRivalFighter {

using kit::Slot;
using S = kit::MoveSketch;

void StandRivalClip::actions() {
    const auto writes = [this](Slot slot, const char* label) { return machine.writes(slot, label); };
    // The air knife: a bullet carrying the attack "tz".
    const kit::Child airKnife = kit::child<kit::BulletClip>(
        "tzatm", 4,
        std::vector<kit::Mark>{{.kind = kit::Mark::Kind::Bolt, .from = 1, .to = 4, .x = -18, .y = -18, .size = 6,
                                .color = StandRivalLook::goldColor, .toX = 14, .toY = 14}},
        rt::Rectangle{-16, -16, 32, 32},
        kit::Mark{.kind = kit::Mark::Kind::Spark, .x = 0, .y = 0, .size = 36, .color = StandRivalLook::violetColor});
    const kit::Child timeClip = kit::child<RivalTimeClip>("TIMEHALTED");
    // Both flags are read when the test runs, not when the table is built, so a time stop begun by
    // either fighter just before the dash still counts.
    const kit::Test halted = [own = ownTimeHalted(), other = opponentTimeHalted()] { return own() || other(); };
    // The up-super's opening: most times the action ends; a stand still out leaves. A
    // failure of either is passed over.
    const kit::Step opening = [this] {
        // Both calls share one try block, so a ScriptError from ending the action also skips the
        // stand's "end". A draw of 0.5 ends the action and then sends the stand off; a draw of 0.8
        // goes straight to the send.
        try {
            if (rt::random() < 0.7) machine.endAct()();
            stand.send("end")();
        } catch (const rt::ScriptError&) {
        }
    };

    // Frames | Script (one line a row of the table)
    move("走", 23, M.walk())
        .at(23, handlers.start())
        .at({27, 35}, effect.walk())
        .at(37, machine.loop("走"));
    // The test sits on the first frame, so under a time stop play jumps to 51 and passes over
    // frame 44: that dash gets neither the 280 step nor the three slot writes.
    move("瞬步", 38, M.dash())
        .at(38, kit::when(halted, machine.gotoAndPlay("瞬步2")))
        .at(44, fighter.moveOnce(280, 0), writes(Slot::bisha, "必杀"), writes(Slot::bishaUP, "上必杀"),
            writes(Slot::bishaSUPER, "超必杀"))
        .at(45, effect.slowDown(0.1))
        .at(50, machine.idle());
    move("瞬步2", 51, M.dash())
        .at(51, machine.dash(3), effect.dash())
        .at(61, machine.dashStop())
        .at(62, machine.idle());
    // The number opening the sketch is the move's length: 18 frames from 88 end on 105, where the
    // idle step stands, and the next row starts on 106. The rows below that give a length keep the
    // same sum, so change length, idle frame and next start together. Hit box frames such as 6 to
    // 9 count from the move's start, not the clip's.
    move("跳砍", 88, M.leap(18, {S::hand("tk", 6, 9, 90, 90)}))
        .at(93, machine.setAirMove(true))
        .at(100, writes(Slot::bishaAIR, "空中必杀"), machine.opens(Slot::attackAIR, "跳砍2"), machine.opens(Slot::skillAIR, "跳招"))
        .at(105, machine.idle());
    // The knife's two speeds share the same numbers, 5 rising by 1 to 15 in ten gains, so it keeps
    // to a diagonal, as its bolt is drawn.
    move("跳砍2", 106, M.leap(17, {S::hand("tk2", 3, 6, 90, 90)}))
        .at(106, machine.addQi(5), machine.move(0, -5), machine.damping(0, 0.5))
        .at(113, machine.fire(airKnife.at(40, -50), {.x = kit::Speed{.start = 5, .add = 1, .max = 15},
                                                     .y = kit::Speed{.start = 5, .add = 1, .max = 15}, .hold = 60, .hits = 1}),
            effect.shine(0x93F6F6))
        .at(115, writes(Slot::skillAIR, "跳招"))
        .at(122, machine.idle());
    // The number given to summon must repeat the row's own frame, because summon places the child
    // on exactly that frame while the table is built. The send waits until 126, when the stand has
    // been placed and summoned.
    move("跳招", 123, M.leap(19))
        .at(123, machine.movePercent(1.5, 0), machine.dampingPercent(0.1, 0))
        .at(125, machine.movePercent(-1, -1), machine.dampingPercent(0.05, 0.05), summon(125))
        .at(126, stand.send("tz", {0}))
        .at(141, machine.idle());
    move("砍1", 142, M.blow(14, {S::hand("k1", 3, 6)}))
        .at(144, machine.movePercent(0.25, 0))
        .at(150, writes(Slot::attack, "砍2"))
        .at(155, machine.idle());
    move("砍2", 156, M.blow(33, {S::hand("k2", 6, 9, 100, 70), S::body("k22", 10, 13, 160, 110)}))
        .at(167, machine.movePercent(0.5, 0))
        .at(170, writes(Slot::skill1, "砍技1"), writes(Slot::attack, "砍3"))
        .at(172, machine.stopMove())
        .at(178, machine.endAct())
        .at(188, machine.idle());
    move("砍3", 189, M.thrust(28, {S::hand("k3", 4, 7, 90, 70)}))
        .at(193, machine.movePercent(1.2, 0), machine.dampingPercent(0.05, 0))
        .at(198, writes(Slot::attack, "砍4"), writes(Slot::zhao2, "招2"), writes(Slot::bishaSUPER, "超必杀"),
            writes(Slot::bisha, "必杀"), machine.reopens(Slot::dash), machine.stopMove())
        .at(205, machine.endAct())
        .at(216, machine.idle());
    move("砍4", 217, M.blow(18, {S::hand("k4", 3, 6, 80, 80)}))
        .at(218, machine.movePercent(1, 0), machine.dampingPercent(0.05, 0))
        .at(228, writes(Slot::skill2, "砍技2"), writes(Slot::attack, "砍5"), writes(Slot::bisha, "必杀"), writes(Slot::zhao1, "招1"))
        .at(234, machine.idle());
    // The attack chain ends here, as this row writes no slot. It is reached from 砍4 through the
    // write on 228, or from 招1 through the one on 425.
    move("砍5", 235, M.thrust(20, {S::hand("k5", 1, 4, 150, 80)}))
        .at(238, machine.movePercent(-1, 0), machine.dampingPercent(0.05, 0))
        .at(254, machine.idle());
    // No summon here: the send on the first frame is meant for a stand that is already out.
    move("k6", 255, M.gather(27))
        .at(255, stand.send("kj12", {12}))
        .at(281, machine.idle());
    move("砍技1", 282, M.gather(41))
        .at(286, summon(286))
        .at(287, machine.addQi(10), stand.send("kj1", {0}))
        .at(319, machine.endAct())
        .at(322, machine.idle());
    move("砍技2", 323, M.thrust(23))
        .at(323, summon(323))
        .at(324, stand.send("kj2", {0, 12}))
        .at(345, machine.idle());
    // Only the fighter's own time stop is tested, unlike in the dash. If it is running, the move
    // goes idle on its first frame and never gets to 394, where the time clip is launched.
    move("招3", 346, M.gather(67))
        .at(346, machine.endAct(), kit::when(ownTimeHalted(), machine.idle()))
        .at(347, machine.addQi(5))
        .at(394, machine.addAttacker(timeClip, {.gravity = false}))
        .at(412, machine.idle());
    // Six knives leave on frame 420 from four classes, so child names and class names differ: "II"
    // and "V" are both KnifeVII, the second placed at -20, and "IV" and "VI" are both KnifeV, the
    // second at +20.
    move("招1", 413, M.thrust(25))
        .at(413, machine.setSteelBody(true))
        .at(415, machine.addQi(10))
        .at(420, machine.addAttacker(kit::child<KnifeIV>("I"), {.gravity = false}),
            machine.addAttacker(kit::child<KnifeVII>("II"), {.gravity = false}),
            machine.addAttacker(kit::child<KnifeVI>("III"), {.gravity = false}),
            machine.addAttacker(kit::child<KnifeV>("IV"), {.gravity = false}),
            machine.addAttacker(kit::child<KnifeVII>("V").at(0, -20), {.gravity = false}),
            machine.addAttacker(kit::child<KnifeV>("VI").at(0, 20), {.gravity = false}))
        .at(425, writes(Slot::attack, "砍5"))
        .at(430, machine.endAct())
        .at(437, machine.idle());
    move("招2", 438, M.thrust(25))
        .at(438, machine.setSteelBody(true), summon(438))
        .at(439, machine.addQi(5), stand.send("zh2", {0, 13}))
        .at(460, machine.setSteelBody(false))
        .at(462, machine.idle());
    // The four heals of 20 add 80 in all. They are tied to frames, and this row does not test
    // whether a strike landed.
    move("摔1", 463, M.thrust(46, {S::hand("sh1", 1, 4, 80, 100), S::hand("sh12", 14, 16, 80, 100),
                                   S::hand("sh12", 22, 24, 80, 100), S::hand("sh12", 30, 32, 80, 100),
                                   S::hand("sh13", 38, 40, 80, 100)}))
        .at(464, machine.addQi(10))
        .at({478, 486, 494, 502}, fighter.addHp(20), effect.shake(1, 1))
        .at(508, machine.idle());
    // The throw strikes three times with sh12, one strike a drain (478 to 494), then sh13.
    repeats("sh12", 3);
    move("摔2", 509, M.thrust(11, {S::hand("sh1", 1, 4, 80, 100)}))
        .at(510, machine.addQi(20))
        .at(514, summon(514))
        .at(515, stand.send("sh1", {0}))
        .at(519, machine.idle());
    // The stand is summoned on 550, one frame after the special screen ends on 549.
    move("必杀", 520, M.gather(134))
        .at(520, effect.bisha(false))
        .at(549, effect.endBisha())
        .at(550, summon(550))
        .at(551, stand.send("bs", {0, 12, 13}))
        .at(645, machine.endAct())
        .at(653, machine.idle());
    move("上必杀", 654, M.gather(61))
        .at(655, opening, effect.bisha(false))
        .at(678, effect.endBisha())
        .at(706, machine.addAttacker(timeClip, {.gravity = false}))
        .at(714, machine.idle());
}

}  // namespace standRivalFighter
