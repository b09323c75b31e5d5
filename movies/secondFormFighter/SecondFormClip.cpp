/*
 * Adds the second form's moves, frames 288 to 983, after the shared stretch that the WarcallerClip
 * constructor builds. The moves work mostly by launching attack clips: the constants below
 * describe them, and addAttacker starts them either with `common` or, for the two that strike
 * backwards, with `beyondTarget`. Several moves repeat the first form's script at shifted frame
 * numbers, so the two tables have to be kept in step by hand. One step, holdAtMissingPoint, calls
 * the machine by method name instead of using a ready-made step.
 */
#include "SecondFormClip.h"

#include "EffectClip.h"
#include "MachineCalls.h"
#include "WarcallerLook.h"

namespace secondFormFighter {

using kit::Mark;
using kit::MoveSketch;
using kit::Slot;
using L = WarcallerLook;

namespace {

// Both bolts here share their path and colour and differ only in time. The frames are those of the
// effect clip that holds the mark, not of the character clip.
Mark bolt(int from, int to) {
    return {.kind = Mark::Kind::Bolt, .from = from, .to = to, .x = 0, .y = -80, .size = 50, .color = L::cyanColor,
            .toX = 300, .toY = -60};
}

// A single bolt from frame 3 to 22 covers all three boxes, the last of which closes on 21.
const kit::Child storm = kit::child<kit::EffectClip>(
    "强化戈弥", kit::Effect{.frames = 26,
                            .boxes = {{"i2", 3, 6, {0, -140, 300, 140}}, {"i21", 10, 13, {0, -150, 320, 150}},
                                      {"i3", 18, 21, {0, -140, 300, 140}}},
                            .marks = {bolt(3, 22)}});
// Five boxes follow one another at four-frame intervals from 2 to 21, so the whole attack fits in
// 26 frames where the first form's clip has four boxes in 64. The shakes start with the first and
// the last box.
const kit::Child earth = kit::child<kit::EffectClip>(
    "强化诺萨", kit::Effect{.frames = 26,
                            .boxes = {{"sj12", 2, 5, {0, -120, 320, 120}}, {"ki", 6, 9, {0, -120, 320, 120}},
                                      {"kj2", 10, 13, {0, -120, 320, 120}}, {"zh1atm", 14, 17, {0, -130, 330, 130}},
                                      {"ki1", 18, 21, {0, -150, 340, 150}}},
                            .shakes = {{2, 5, 5}, {18, 10, 10}},
                            .marks = {{.kind = Mark::Kind::Crack, .from = 2, .to = 22, .x = 160, .y = 0, .size = 300,
                                       .color = L::cyanColor},
                                      {.kind = Mark::Kind::Shards, .from = 14, .to = 22, .x = 200, .y = -60, .size = 150,
                                       .color = L::cyanColor}}});
// Set down 125 px beyond the opponent: its burst reaches back over it.
const kit::Child light = kit::child<kit::EffectClip>(
    "guang", kit::Effect{.frames = 16,
                         .boxes = {{"wu", 2, 5, {-200, -150, 220, 150}}},
                         .marks = {{.kind = Mark::Kind::Aura, .from = 2, .to = 12, .x = -100, .y = -70, .size = 200,
                                    .color = L::cyanColor}}});
// The boxes begin 60 px from the launch point, so the nearest strip is not covered; the last one
// reaches from 60 to 420. A shake starts with each box, on 6, 14 and 22, and the blast mark
// appears with the third.
const kit::Child artillery = kit::child<kit::EffectClip>(
    "炮兵", kit::Effect{.frames = 30,
                        .boxes = {{"i", 6, 9, {60, -140, 340, 140}}, {"sj", 14, 17, {60, -140, 340, 140}},
                                  {"ki2", 22, 25, {60, -150, 360, 150}}},
                        .shakes = {{6, 3, 3}, {14, 3, 3}, {22, 5, 5}},
                        .marks = {{.kind = Mark::Kind::Orb, .from = 4, .to = 26, .x = 20, .y = -90, .size = 30,
                                   .color = L::cyanColor, .toX = 300, .toY = -70},
                                  {.kind = Mark::Kind::Blast, .from = 22, .to = 26, .x = 250, .y = -70, .size = 140,
                                   .color = L::cyanColor}}});
// Two attacks joined in one clip: the petals run from 3 to 22 over the four "wi" boxes, then the
// bolt from 24 to 28 goes with the fifth box, which opens on 24.
const kit::Child stormAndBlades = kit::child<kit::EffectClip>(
    "强化戈弥和塔茵", kit::Effect{.frames = 32,
                                  .boxes = {{"wi", 3, 6, {0, -130, 280, 130}}, {"wi1", 8, 11, {0, -130, 280, 130}},
                                            {"wi2", 13, 16, {0, -130, 280, 130}}, {"wi3", 18, 21, {0, -160, 300, 160}},
                                            {"i31", 24, 27, {0, -160, 320, 160}}},
                                  .marks = {{.kind = Mark::Kind::Petals, .from = 3, .to = 22, .x = 140, .y = -70,
                                             .size = 220, .color = L::cyanColor},
                                            bolt(24, 28)}});
// Unlike `fang`, this clip has a third box, on frames 14 to 17, and the white slash starts with
// it. The wind mark lasts from the first box to just past the third.
const kit::Child greatFang = kit::child<kit::EffectClip>(
    "强化尖牙", kit::Effect{.frames = 22,
                            .boxes = {{"u16", 2, 5, {0, -120, 280, 120}}, {"u161", 8, 11, {0, -130, 290, 130}},
                                      {"wj", 14, 17, {0, -140, 300, 140}}},
                            .marks = {{.kind = Mark::Kind::Wind, .from = 2, .to = 18, .x = 140, .y = -60, .size = 180,
                                       .color = L::cyanColor},
                                      {.kind = Mark::Kind::Slash, .from = 14, .to = 18, .x = 170, .y = -70, .size = 140,
                                       .angle = -30, .color = 0xFFFFFF}}});
// Set down 125 px beyond the opponent: the blast covers it.
const kit::Child blast = kit::child<kit::EffectClip>(
    "爆炸", kit::Effect{.frames = 20,
                        .boxes = {{"si", 3, 6, {-220, -160, 240, 160}}, {"si1", 10, 13, {-220, -170, 240, 170}}},
                        .shakes = {{3, 10, 10}},
                        .marks = {{.kind = Mark::Kind::Blast, .from = 3, .to = 16, .x = -100, .y = -80, .size = 240,
                                   .color = L::cyanColor}}});

}  // namespace

// Each span begins on the frame after the previous one ends, so a changed length moves everything
// behind it and the total of 983. "砍技2" takes 24 frames from 288 and ends on 311, so "招1" starts
// on 312. That is five frames more than the first form's grab, which is why "招1" to "招2" carry the
// same script as there, five frames later.
SecondFormClip::SecondFormClip()
    : WarcallerClip(983, L::second(), L::cyanColor,
                    {.trail = {0, 255, 255},
                     .counterOpensSuper = true,
                     .counter = {MoveSketch::body("k6atm", 6, 9, 160, 120)}}) {
    // Frames | Script (one line a row of the table)
    move("砍技2", 288, M.gather(24))
        .at(288, machine.addAttacker(storm, common))
        .at(299, machine.opens(Slot::skill1), machine.opens(Slot::zhao3), machine.opens(Slot::zhao1))
        .at(310, machine.endAct())
        .at(311, machine.idle());
    // The four-blow chain again runs through zhao1: 323 opens "招12", 334 "招13" and 347 "招14". A
    // slot has to open before the blow's idle frame, 325 for this one, or the chain could not go
    // on.
    move("招1", 312, M.blow(14, {blade("uatm", 6, 9)}))
        .at(312, machine.addQi(5))
        .at(318, machine.move(4, 0))
        .at(320, machine.stopMove())
        .at(323, machine.opens(Slot::zhao1, "招12"))
        .at(324, machine.endAct())
        .at(325, machine.idle());
    move("招12", 326, M.blow(11, {blade("u12atm", 4, 7)}))
        .at(330, machine.move(4, 0))
        .at(332, machine.stopMove())
        .at(334, machine.opens(Slot::zhao1, "招13"))
        .at(335, machine.endAct())
        .at(336, machine.idle());
    move("招13", 337, M.thrust(13, {blade("u13atm", 8, 11)}))
        .at(345, machine.move(4, 0))
        .at(347, machine.opens(Slot::zhao1, "招14"), machine.opens(Slot::jump), machine.stopMove())
        .at(348, machine.endAct())
        .at(349, machine.idle());
    // Rises from 359 to 367 and then, on 368, opens air exits whose labels "跳砍" and "跳招" lie in
    // the shared stretch.
    move("招14", 350, M.leap(26, {blade("u14atm", 9, 12, 160)}))
        .at(359, machine.movePercent(0, -1))
        .at(367, machine.stopMove())
        .at(368, machine.opens(Slot::attackAIR, "跳砍"), machine.opens(Slot::bishaAIR, std::nullopt, 100),
            machine.opens(Slot::skillAIR, "跳招"))
        .at(374, machine.endAct())
        .at(375, machine.idle());
    move("招2", 376, M.gather(12))
        .at(376, machine.addAttacker(brute, common))
        .at(386, machine.endAct())
        .at(387, machine.idle());
    // The lasting shake starts one frame in and is ended on 401 together with endAct, so it is
    // over before idle on 402.
    move("招3", 388, M.gather(15))
        .at(388, machine.addQi(2), effect.shake(5, 5), machine.addAttacker(earth, common))
        .at(389, effect.startShake(5, 5))
        .at(401, machine.endAct(), effect.endShake())
        .at(402, machine.idle());
    // `light` starts 125 px beyond the opponent, and its box runs from 200 px back to 20 px on, so
    // the opponent, 125 px back, lies inside it. `artillery` starts at the fighter on the same
    // frame and strikes from there. The exits all open on 412, one frame before endAct.
    move("招15", 403, M.gather(12))
        .at(403, machine.addQi(5), machine.addAttacker(light, beyondTarget), machine.addAttacker(artillery, common))
        .at(412, machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::bisha, "必杀2", 100), walking(),
            machine.opens(Slot::zhao1, "招16"), machine.opens(Slot::jump))
        .at(413, machine.endAct())
        .at(414, machine.idle());
    move("摔1", 415, M.thrust(28, {MoveSketch::hand("adjatm", 3, 6, 90, 90), MoveSketch::body("adj1atm", 14, 17)}))
        .at(415, machine.addQi(10))
        .at(442, machine.idle());
    move("摔2", 443, M.blow(45, {MoveSketch::hand("aduatm", 3, 6, 90, 90), MoveSketch::body("adu1atm", 20, 23)}))
        .at(443, machine.addQi(20))
        .at(487, machine.idle());
    // Leaves for root frame 2 on 501, thirteen frames in, just as the first form's switch does; no
    // idle step follows.
    move("万解S", 488, M.gather(16))
        .at(488, effect.shake(5, 5))
        .at(501, toForm(2));
    move("招16", 504, M.gather(10))
        .at(504, machine.addAttacker(fang, common))
        .at(512, machine.endAct())
        .at(513, machine.idle());
    // The attack clip has 32 frames and the move 15, so its later boxes, from frame 18 on, are
    // timed past the fighter's return to idle on 528.
    move("必杀", 514, M.gather(15))
        .at(514, effect.bisha(false, ""), machine.addAttacker(stormAndBlades, common))
        .at(516, effect.endBisha())
        .at(527, machine.endAct())
        .at(528, machine.idle());
    // Three attack clips start on one frame. `brute` and `greatFang` strike forward from the
    // fighter, while `blast` starts beyond the opponent, and its boxes run from 220 px back to 20
    // px on, over the opponent 125 px back.
    move("必杀2", 529, M.gather(14))
        .at(529, effect.bisha(false, ""), machine.addAttacker(brute, common), machine.addAttacker(greatFang, common),
            machine.addAttacker(blast, beyondTarget))
        .at(531, effect.endBisha())
        .at(541, machine.endAct())
        .at(542, machine.idle());
    // Order matters here: the effect ends on 593, the fighter is turned and placed on 594, and the
    // first box, 57 frames into the move, opens only after that, at about clip frame 599. Placed
    // later, the fighter would begin its strikes away from the opponent.
    move("超必杀", 543, M.gather(217, {MoveSketch::body("si12atm", 57, 60), MoveSketch::body("si13atm", 87, 90),
                                      MoveSketch::body("si14atm", 157, 160, 160, 130)}))
        .at(546, effect.bisha(true, ""))
        .at(593, effect.endBisha())
        .at(594, faceRight(), fighter.moveToTarget(-4, 0, true))
        .at(618, holdAtMissingPoint())
        .at(759, machine.idle());
    move("上必杀", 760, M.gather(89))
        .at(760, machine.addQi(10))
        .at(848, machine.idle());
    move("开场", 849, M.intro())
        .at(871, machine.idle());
    // Stops on its last frame, so that the win pose does not run on into "失败" on 960.
    move("胜利", 872, M.win())
        .at(959, machine.stop());
    // The first form keeps these qi and doWanKai steps under a label of their own, "万解", and holds
    // its lose pose; here they follow directly in the lose span. In both, the qi is added four
    // frames before doWanKai, 973 and 977 here.
    move("失败", 960, M.lose())
        .at(973, machine.addQi(300))
        .at(977, fighter.doWanKai())
        .at(983, machine.idle());
}

// The options match those of the first form's grab except for the point's name. The call is made
// when the step runs, not when the table is built, and the step captures `this`, so it must not
// outlive the clip.
kit::Step SecondFormClip::holdAtMissingPoint() const {
    return [this] { machine.ref().call("moveTarget", {kit::carryOptions({.followmc = "bs1atm", .x = 26, .y = -90, .speed = 0})}); };
}

}  // namespace secondFormFighter
