/*
 * Adds the first form's own moves, frames 288 to 933, to the timeline whose frames up to 287 the
 * WarcallerClip constructor has already built. A move names a label, its first clip frame and a
 * sketch with a length, and the .at() steps then hang calls on absolute clip frames. Steps that
 * open a slot lead from one label to another, so the labels, here and in the shared stretch, are
 * the links of the chains. Attack clips are described once as constants and launched by
 * addAttacker with the inherited launch `common`.
 */
#include "FirstFormClip.h"

#include "EffectClip.h"
#include "WarcallerLook.h"
#include "rt/Sprite.h"

namespace secondFormFighter {

using kit::Mark;
using kit::MoveSketch;
using kit::Slot;
using L = WarcallerLook;

namespace {

// The numbers of a box are x, y, width and height from the launch point: {0, -120, 320, 120} runs
// from 0 to 320 across and from 120 px up down to the launch height. The two shakes start with the
// first and the last box, on frames 6 and 50.
const kit::Child earth = kit::child<kit::EffectClip>(
    "诺萨", kit::Effect{.frames = 64,
                        .boxes = {{"ki", 6, 9, {0, -120, 320, 120}}, {"kj2", 20, 23, {0, -120, 320, 120}},
                                  {"zh1atm", 34, 37, {0, -130, 330, 130}}, {"ki1", 50, 53, {0, -150, 340, 150}}},
                        .shakes = {{6, 5, 5}, {50, 10, 10}},
                        .marks = {{.kind = Mark::Kind::Crack, .from = 6, .to = 60, .x = 160, .y = 0, .size = 300,
                                   .color = L::stoneColor},
                                  {.kind = Mark::Kind::Rock, .from = 34, .to = 60, .x = 200, .y = -60, .size = 150,
                                   .color = L::stoneColor}}});
// One bolt serves all three boxes: it lasts from frame 4 to 26, past the last box's end on 23, and
// runs to x 300, the width of the first two boxes.
const kit::Child storm = kit::child<kit::EffectClip>(
    "戈弥", kit::Effect{.frames = 30,
                        .boxes = {{"i2", 4, 7, {0, -140, 300, 140}}, {"i3", 12, 15, {0, -140, 300, 140}},
                                  {"i31", 20, 23, {0, -160, 320, 160}}},
                        .marks = {{.kind = Mark::Kind::Bolt, .from = 4, .to = 26, .x = 0, .y = -80, .size = 40,
                                   .color = L::amberColor, .toX = 300, .toY = -60}}});
// The petals span all four boxes. The ring joins on frame 22 with the last and largest one, 300 by
// 160 against 260 by 130.
const kit::Child blades = kit::child<kit::EffectClip>(
    "塔茵", kit::Effect{.frames = 32,
                        .boxes = {{"wi", 4, 7, {0, -130, 260, 130}}, {"wi1", 10, 13, {0, -130, 260, 130}},
                                  {"wi2", 16, 19, {0, -130, 260, 130}}, {"wi3", 22, 25, {0, -160, 300, 160}}},
                        .marks = {{.kind = Mark::Kind::Petals, .from = 4, .to = 28, .x = 130, .y = -70, .size = 200,
                                   .color = L::amberColor},
                                  {.kind = Mark::Kind::Ring, .from = 22, .to = 28, .x = 150, .y = -80, .size = 180,
                                   .color = 0xFFFFFF}}});

}  // namespace

// The moves lie end to end, so a changed length shifts every later frame number and the total of
// 933. The grab, for example, starts on 288 with 19 frames and ends on 306, and "招1" begins on
// 307. Box frames count from the start of their move, while .at() frames count from the start of
// the clip. The carry point is placed for exactly the grab's span, 288 to 306, and must move with
// it.
FirstFormClip::FirstFormClip()
    : WarcallerClip(933, L::first(), L::amberColor,
                    {.trail = {0, 0, 0},
                     .counterOpensSuper = false,
                     .counter = {MoveSketch::body("sj12atm", 1, 4), MoveSketch::body("wuatm", 6, 9, 160, 120)}}) {
    // The grab's carry point: the opponent is held here, mirrored by the facing.
    place(288, 306, "bsatm", [] { return rt::make<rt::Sprite>(); }).at(70, -30);

    // Frames | Script (one line a row of the table)
    move("砍技2", 288, M.thrust(19, {MoveSketch::hand("wjatm", 1, 4, 90, 90)}))
        .at(288, machine.moveTarget({.followmc = "bsatm", .x = 26, .y = -90, .speed = 0}))
        .at(299, machine.opens(Slot::zhao3), machine.opens(Slot::attack, "砍6"), machine.opens(Slot::zhao1))
        .at(305, machine.endAct())
        .at(306, machine.idle());
    // The chain runs through the slot zhao1, which each of the first three blows points at the
    // next label shortly before its end: 318 leads to "招12", 329 to "招13", 342 to "招14". If
    // nothing is taken, the blow falls through to idle on its last frame. Each forward move is
    // ended by a stopMove two frames later.
    move("招1", 307, M.blow(14, {blade("uatm", 6, 9)}))
        .at(307, machine.addQi(5))
        .at(313, machine.move(4, 0))
        .at(315, machine.stopMove())
        .at(318, machine.opens(Slot::zhao1, "招12"))
        .at(319, machine.endAct())
        .at(320, machine.idle());
    move("招12", 321, M.blow(11, {blade("u12atm", 4, 7)}))
        .at(325, machine.move(4, 0))
        .at(327, machine.stopMove())
        .at(329, machine.opens(Slot::zhao1, "招13"))
        .at(330, machine.endAct())
        .at(331, machine.idle());
    move("招13", 332, M.thrust(13, {blade("u13atm", 8, 11)}))
        .at(340, machine.move(4, 0))
        .at(342, machine.opens(Slot::zhao1, "招14"), machine.opens(Slot::jump), machine.stopMove())
        .at(343, machine.endAct())
        .at(344, machine.idle());
    // The rise started on 354 ends on 362, and the exits that follow on 363 are air ones. "跳砍" and
    // "跳招" are labels of the shared stretch, at frames 80 and 97.
    move("招14", 345, M.leap(26, {blade("u14atm", 9, 12, 160)}))
        .at(354, machine.movePercent(0, -1))
        .at(362, machine.stopMove())
        .at(363, machine.opens(Slot::attackAIR, "跳砍"), machine.opens(Slot::bishaAIR, std::nullopt, 100),
            machine.opens(Slot::skillAIR, "跳招"))
        .at(369, machine.endAct())
        .at(370, machine.idle());
    move("招2", 371, M.gather(12))
        .at(371, machine.addAttacker(brute, common))
        .at(381, machine.endAct())
        .at(382, machine.idle());
    // The slots open on 384, one frame in, so this long move can be left almost at once. The
    // lasting shake runs from 400 until endShake on 456.
    move("招3", 383, M.gather(77))
        .at(383, machine.addQi(2), effect.shake(5, 5), machine.addAttacker(earth, common))
        .at(384, machine.opens(Slot::skill1), machine.opens(Slot::zhao3), machine.opens(Slot::bisha, std::nullopt, 100),
            machine.opens(Slot::skill2))
        .at(400, effect.startShake(5, 5))
        .at(456, effect.endShake())
        .at(458, machine.endAct())
        .at(459, machine.idle());
    // Entered from the counter stance, which points zhao1 at this label on frame 260. "必杀2" opens
    // on 483, one frame ahead of the other exits.
    move("招15", 460, M.gather(38))
        .at(460, machine.addQi(5))
        .at(483, machine.opens(Slot::bisha, "必杀2", 100))
        .at(484, machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::bisha, "必杀2", 100), walking(),
            machine.opens(Slot::zhao1, "招16"), machine.opens(Slot::jump))
        .at(496, machine.endAct())
        .at(497, machine.idle());
    move("摔1", 498, M.thrust(28, {MoveSketch::hand("adjatm", 3, 6, 90, 90), MoveSketch::body("adj1atm", 14, 17)}))
        .at(498, machine.addQi(10))
        .at(525, machine.idle());
    move("摔2", 526, M.blow(45, {MoveSketch::hand("aduatm", 3, 6, 90, 90), MoveSketch::body("adu1atm", 20, 23)}))
        .at(526, machine.addQi(20))
        .at(570, machine.idle());
    // There is no idle step, because toForm on 584 leaves this clip for root frame 3 before the
    // span ends on 586.
    move("万解S", 571, M.gather(16))
        .at(571, effect.shake(5, 5))
        .at(584, toForm(3));
    move("招16", 587, M.gather(10))
        .at(587, machine.addAttacker(fang, common))
        .at(595, machine.endAct())
        .at(596, machine.idle());
    // bisha and endBisha form a pair and must both stay: here the effect is ended three frames
    // after it starts.
    move("必杀", 597, M.gather(15))
        .at(597, effect.bisha(false, ""), machine.addAttacker(storm, common))
        .at(600, effect.endBisha())
        .at(610, machine.endAct())
        .at(611, machine.idle());
    move("必杀2", 612, M.gather(25))
        .at(612, effect.bisha(false, ""), machine.addAttacker(blades, common))
        .at(614, effect.endBisha())
        .at(635, machine.endAct())
        .at(636, machine.idle());
    // The effect opened on 637 is held for 39 frames and ended on 676, the frame that also turns
    // the fighter right and moves it to the opponent. The push begun on 722 lasts a single frame,
    // as 723 stops it.
    move("超必杀", 637, M.gather(106, {MoveSketch::body("iatm", 40, 43), MoveSketch::body("siatm", 60, 63),
                                      MoveSketch::body("si1atm", 80, 83, 160, 130)}))
        .at(637, effect.bisha(true, ""))
        .at(676, faceRight(), fighter.moveToTarget(-3, 0, true), effect.endBisha())
        .at(722, machine.movePercent(-5, 0), effect.shake(5, 5))
        .at(723, machine.stopMove())
        .at(742, machine.idle());
    move("上必杀", 743, M.gather(78))
        .at(743, machine.addQi(10))
        .at(820, machine.idle());
    move("开场", 821, M.intro())
        .at(878, machine.idle());
    // The win pose stops on its last frame instead of going idle, so the timeline does not run on
    // into "失败".
    move("胜利", 879, M.win())
        .at(909, machine.stop());
    move("失败", 910, M.lose()).held();
    // The transformation: the engine took 300 qi to start it; the clip gives it back.
    move("万解", 912, M.gather(22))
        .at(923, machine.addQi(300))
        .at(927, fighter.doWanKai())
        .at(933, machine.stop());
}

}  // namespace secondFormFighter
