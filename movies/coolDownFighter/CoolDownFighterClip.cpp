/*
 * Lays out the whole fighter as one timeline of 2031 frames, cut into labelled moves that carry
 * both their art and their frame scripts. The constants above the constructor are templates for
 * effects and cool-downs, which the scripts launch through addAttacker. Frames in an at call are
 * counted on the whole timeline, while strike windows inside a move's art are counted from 0 at
 * its first frame. A move goes on to another through a slot it opens or a hit it checks, and
 * otherwise returns to idle at its end.
 */
#include "CoolDownFighterClip.h"

#include "CoolDownClip.h"
#include "CoolDownLook.h"
#include "MoveSketch.h"
#include "EffectClip.h"

namespace coolDownFighter {

using kit::Mark;
using kit::Slot;
using kit::when;
using L = CoolDownLook;
using S = kit::MoveSketch;

namespace {

const kit::MoveSketch M{L::look(), L::iceColor};

// The scythe's blade: its tip rides high above a standing opponent's head, so a cut strikes
// with the blade hooked down from it and back along the haft, over the opponent's body.
kit::Strike blade(const char* id, int from, int to) {
    // The window counts from 0 at the move's start: "k1" with 8 to 11, in the move that starts at
    // 348, strikes on frames 356 to 359.
    return {.id = id, .from = from, .to = to, .w = 150, .h = 130, .joint = kit::Figure::Joint::WeaponTip, .dx = -50, .dy = 70};
}
const kit::Launch still{.gravity = false};
// Takes both coordinates from the opponent with no offset, for effects that appear on him wherever
// he stands.
const kit::Launch onTarget{.x = kit::atTarget(0), .y = kit::atTarget(0), .gravity = false};

// The labels on which a cool-down gives its slot back at its end.
const std::vector<std::string> neutral{"站立", "防御", "走", "瞬步", "跳", "被打"};
// Closes one slot. Because it is given back only on a neutral label, a cool-down that runs out in
// the middle of an attack does not open the slot there.
kit::Child coolDown(const char* name, Slot slot, int until) {
    return kit::child<kit::CoolDownClip>(name, kit::CoolDown{.slots = {slot}, .until = until, .reopenOn = neutral});
}
// These constants are built in the order they are written, and coolDown reads `neutral` while they
// are built, so that list has to stay above them.
const kit::Child kj1lq = coolDown("kj1lq", Slot::skill1, 64);
const kit::Child kj2lq = coolDown("kj2lq", Slot::skill2, 381);
const kit::Child z2lq = coolDown("z2lq", Slot::zhao2, 113);
const kit::Child z3lq = coolDown("z3lq", Slot::zhao3, 135);
const kit::Child sbslq = coolDown("sbslq", Slot::bishaUP, 850);
// The ultimate's: closed as long as the clip is in the fight, 30 seconds of running time.
const kit::Child cbslq = kit::child<kit::CoolDownClip>("cbslq", kit::CoolDown{.slots = {Slot::bishaSUPER}, .frames = 900});

// The default height is that of the body; effects on the ground or centred on their own origin
// pass 0.
Mark mark(Mark::Kind kind, int from, int to, double size, uint32_t color, double y = -60) {
    return {.kind = kind, .from = from, .to = to, .x = 0, .y = y, .size = size, .color = color};
}
// The smaller box "tk11" is the trigger: from frame 4 on, its hit or a touch of the floor jumps to
// "消失" at 30, where the bolt gives way to shards, and the clip is removed at 40. Boxes with a
// trailing true, here "tk12", are the ones the constructor limits to one strike through repeats,
// so a new one that should hit once has to be added there too.
const kit::Child mfj = kit::child<kit::EffectClip>(
    "mfj", kit::Effect{.frames = 42, .labels = {{30, "消失"}},
                       .boxes = {{"tk12", 4, 29, {-30, -30, 60, 60}, true}, {"tk11", 4, 29, {-20, -20, 40, 40}}}, .crossMap = true,
                       .moves = {{4, 20, 17}}, .dampings = {{32, 50.8, 50}}, .hitTarget = {{4, "tk11", "消失"}},
                       .touchFloor = {{4, "消失"}}, .removals = {40},
                       .marks = {mark(Mark::Kind::Bolt, 2, 29, 30, L::iceColor, 0), mark(Mark::Kind::Shards, 30, 40, 60, L::iceColor, 0)}});
// The two boxes cover the same area in turn, 2 to 12 and 13 to 25. Each may strike once, so one
// pass can hit twice.
const kit::Child k3lj = kit::child<kit::EffectClip>(
    "k3lj", kit::Effect{.frames = 28, .boxes = {{"k31", 2, 12, {-40, -140, 80, 140}, true}, {"k32", 13, 25, {-40, -140, 80, 140}, true}},
                        .crossMap = true, .moves = {{1, 12, 0}}, .dampings = {{13, 10.1, 10}}, .removals = {26},
                        .marks = {mark(Mark::Kind::Wind, 1, 25, 120, L::iceColor, -70)}});
// A hit by "k41" jumps straight to "爆炸" at 14, where the wider "k42" opens. On a miss the clip
// runs into frame 14 by itself, so it explodes either way.
const kit::Child k4q = kit::child<kit::EffectClip>(
    "k4q", kit::Effect{.frames = 25, .labels = {{14, "爆炸"}},
                       .boxes = {{"k41", 3, 13, {-30, -90, 60, 90}}, {"k42", 14, 17, {-70, -120, 140, 120}}}, .crossMap = true,
                       .moves = {{3, 16, 0}}, .dampings = {{13, 10.1, 10}}, .hitTarget = {{3, "k41", "爆炸"}}, .removals = {23},
                       .marks = {mark(Mark::Kind::Orb, 2, 13, 50, L::iceColor), mark(Mark::Kind::Blast, 14, 22, 130, L::iceColor)}});
// The second burst, at 60 to 63, comes after its launcher is done: the effect starts at 480 and
// the move goes idle at 516.
const kit::Child kj2 = kit::child<kit::EffectClip>(
    "kj2", kit::Effect{.frames = 82, .boxes = {{"kj11", 2, 5, {-60, -160, 120, 160}}, {"kj12", 60, 63, {-80, -180, 160, 180}}},
                       .crossMap = true, .removals = {80}, .marks = {mark(Mark::Kind::Shards, 2, 70, 170, L::iceColor, -80)}});
// Frame 64 plays "长暗" at 50 again, so the darkness repeats 50 to 64 for as long as it is needed.
// It ends only when the move sends it to "消失" at 70, which lets it run on to its removal at 86;
// without that send the loop would go on.
const kit::Child am = kit::child<kit::EffectClip>(
    "am", kit::Effect{.frames = 88, .labels = {{50, "长暗"}, {70, "消失"}}, .crossMap = true, .plays = {{64, "长暗"}}, .removals = {86},
                      .marks = {mark(Mark::Kind::Shadow, 2, 86, 900, L::nightColor, -200)}});
const kit::Child kj212 = kit::child<kit::EffectClip>(
    "kj212", kit::Effect{.frames = 27, .boxes = {{"kj25", 3, 6, {-60, -140, 120, 140}}}, .crossMap = true, .removals = {25},
                         .marks = {mark(Mark::Kind::Splash, 2, 24, 140, L::bloodColor)}});
// Has no boxes and does no harm: it is the blood left behind after kj212 has struck.
const kit::Child dx = kit::child<kit::EffectClip>(
    "dx", kit::Effect{.frames = 88, .crossMap = true, .removals = {86},
                      .marks = {mark(Mark::Kind::Splash, 2, 86, 200, L::bloodColor, 0)}});
// Three boxes with their own names, so each can land as a separate blow; the last is the widest.
const kit::Child z2 = kit::child<kit::EffectClip>(
    "z2", kit::Effect{.frames = 43,
                      .boxes = {{"z21", 3, 6, {-70, -140, 140, 140}}, {"z22", 12, 15, {-70, -140, 140, 140}}, {"z23", 24, 27, {-90, -160, 180, 160}}},
                      .crossMap = true, .removals = {41},
                      .marks = {mark(Mark::Kind::Blast, 3, 34, 170, L::bloodColor), mark(Mark::Kind::Flame, 10, 38, 120, 0xF07030)}});
const kit::Child z3 = kit::child<kit::EffectClip>(
    "z3", kit::Effect{.frames = 66, .boxes = {{"z31", 5, 8, {-80, -160, 160, 160}}, {"z32", 32, 35, {-80, -160, 160, 160}}},
                      .crossMap = true, .removals = {64},
                      .marks = {mark(Mark::Kind::Smoke, 3, 62, 180, L::nightColor), mark(Mark::Kind::Aura, 5, 55, 120, 0x6040A0)}});
// The narrow "bs10" decides the outcome. Its hit jumps to "打中" at 29, past the removal at 28, and
// "bs12" then strikes at 31 to 34. If it never hits, the clip reaches 28 and is removed, so the
// second cut does not happen.
const kit::Child bs1 = kit::child<kit::EffectClip>(
    "bs1", kit::Effect{.frames = 87, .labels = {{29, "打中"}},
                       .boxes = {{"bs10", 4, 27, {-20, -120, 40, 120}}, {"bs11", 4, 27, {-40, -140, 80, 140}, true}, {"bs12", 31, 34, {-60, -160, 120, 160}}},
                       .crossMap = true, .moves = {{4, 20, 0}, {31, 2, 0}}, .hitTarget = {{4, "bs10", "打中"}},
                       .removals = {28, 85},
                       .marks = {mark(Mark::Kind::Slash, 4, 27, 140, L::iceColor, -70), mark(Mark::Kind::Slash, 29, 60, 180, L::bloodColor, -70)}});

}  // namespace

// 2031 is also the last frame of the final move, which starts at 1317 and lasts 715 frames. Making
// a move longer means shifting the start and script frames of those after it, and this total.
CoolDownFighterClip::CoolDownFighterClip() : CharacterClip(2031, L::look().figure), view(*this, fighter) {
    // Each box begins at x 0 and reaches forward only, and its height ends at the floor line,
    // since y and height cancel out.
    rangeBoxes({{"kanmian", {0, -130, 120, 130}}, {"tkanmian", {0, -140, 120, 140}}, {"kj1mian", {0, -130, 110, 130}},
                {"kj2mian", {0, -130, 140, 130}}, {"zh1mian", {0, -130, 160, 130}}, {"zh2mian", {0, -130, 400, 130}},
                {"zh3mian", {0, -130, 400, 130}}, {"bsmian", {0, -140, 500, 140}}, {"sbsmian", {0, -200, 200, 200}},
                {"cbsmian", {0, -150, 300, 150}}});
    // The sword, the tornado and the flying slash fly on to the opponent over their long
    // spans and strike it once: each box goes once it has struck.
    for (const char* box : {"tk12", "k31", "k32", "bs11"}) repeats(box, 1);

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand());
    move("防御", 2, M.guard());
    move("防御恢复", 8, M.guard());
    // Jumps back to its own label on 24, the last frame before "瞬步" begins at 25; without the jump
    // a walk would run on into the dash.
    move("走", 13, M.walk())
        .at({14, 22}, effect.walk())
        .at(24, machine.loop("走"));
    move("瞬步", 25, M.dash())
        .at(35, machine.dash(3), effect.shake(3, 3))
        .at(42, machine.dashStop())
        .at(43, machine.idle());
    move("起跳", 55, M.crouch())
        .at(60, effect.jump());
    move("跳", 62, M.air());
    move("跳中", 66, M.air());
    move("落", 70, M.air());
    move("落地", 73, M.crouch())
        .at(75, effect.touchFloor())
        .at(80, machine.idle());
    move("起身", 81, M.getUp())
        .at(92, machine.idle());
    move("被打", 93, M.hurt());
    move("击飞", 110, M.air());
    move("击飞_落", 125, M.air());
    move("击飞_弹", 134, M.lying())
        .at(138, effect.hitFloor(0));
    move("击飞_倒", 142, M.lying());
    move("击飞_起", 146, M.getUp())
        .at(152, machine.idle());
    move("开场", 153, M.intro())
        .at(174, machine.idle());
    // The throw lasts four frames, shorter than the pause after a hit in which the same
    // opponent cannot be hit again: the shove reaches past the grab and lands on an opponent
    // the grab missed.
    move("摔1", 175, M.thrust(4, {S::hand("s11", 0, 1), {.id = "s12", .from = 2, .to = 3, .w = 110, .h = 90, .dx = 90}}))
        .at(178, machine.idle());
    move("胜利", 179, M.win())
        .at(258, machine.stop());
    move("失败", 259, M.lose())
        .at(305, machine.stop());
    // Gravity is off from the first frame so that he hangs in the air while the sword leaves, and
    // it comes back at 318, one frame before idle. Both calls are needed, or he would stay
    // hanging.
    move("跳砍", 306, M.leap(14))
        .at(306, machine.isApplyG(false))
        .at(310, effect.shake(3, 3), machine.addAttacker(mfj.at(40, -60), still))
        .at(318, machine.isApplyG(true))
        .at(319, machine.idle());
    move("跳招", 320, M.leap(28))
        .at(347, machine.idle());
    // The next cut can be entered from 360, after the blade's window has closed at 359, until idle
    // at 365. That idle also keeps the timeline from running into "砍2" at 366 unasked.
    move("砍1", 348, M.blow(18, {blade("k1", 8, 11)}))
        .at(360, machine.opens(Slot::attack, "砍2"))
        .at(365, machine.idle());
    move("砍2", 366, M.blow(18, {blade("k2", 5, 8)}))
        .at(375, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::skill1), machine.opens(Slot::skill2),
            machine.opens(Slot::zhao1), machine.opens(Slot::zhao2), machine.opens(Slot::zhao3), machine.opens(Slot::bisha),
            machine.opens(Slot::jump))
        .at(383, machine.idle());
    // The blow has no box of its own; the hits come from the tornado launched at 390. The slots
    // open in two steps, at 396 and 402.
    move("砍3", 384, M.blow(30))
        .at(390, effect.shake(3, 3), machine.addAttacker(k3lj.at(60, 0), still))
        .at(396, machine.opens(Slot::zhao3), machine.opens(Slot::zhao2), machine.opens(Slot::jump))
        .at(402, machine.opens(Slot::attack, "砍4"), machine.opens(Slot::zhao1), machine.opens(Slot::skill2))
        .at(408, machine.endAct())
        .at(413, machine.idle());
    // As in the cut before it, the harm is done by the launched effect, here k4q.
    move("砍4", 414, M.thrust(25))
        .at(417, effect.shake(3, 3), machine.addAttacker(k4q.at(60, -50), still))
        .at(433, machine.endAct())
        .at(438, machine.idle());
    // The hand strikes on 449 to 452, and the hit is checked at 456 and 465. If neither check
    // finds it, the move goes idle at 477, and since both kj2 and the cool-down kj1lq are launched
    // in "砍技12", a miss does not close the slot.
    move("砍技1", 439, M.thrust(39, {S::hand("kj10", 10, 13, 80, 80)}))
        .at(442, fighter.setDirectToTarget())
        .at({456, 465}, when(fighter.justHit("kj10"), machine.gotoAndPlay("砍技12")))
        .at(477, machine.idle());
    // The shake started at 478 must be ended at 498. The slots opened next lead to special
    // follow-ups such as "招11" and "招21", and skill1 is not among them, as its cool-down has just
    // been launched at 497.
    move("砍技12", 478, M.gather(39))
        .at(478, effect.startShake(2, 3))
        .at(480, machine.addAttacker(kj2, onTarget))
        .at(497, machine.addAttacker(kj1lq, still))
        .at(498, effect.endShake())
        .at(499, machine.opens(Slot::zhao1, "招11"), machine.opens(Slot::skill2), machine.opens(Slot::zhao2, "招21"),
            machine.opens(Slot::zhao3, "招31"), machine.opens(Slot::bisha), machine.opens(Slot::jump))
        .at(504, machine.opens(Slot::attack, "砍4"))
        .at(508, machine.endAct())
        .at(516, machine.idle());
    // The grab is open on 521 to 524 and is checked once, at 527. A miss goes idle at 538 and
    // launches no cool-down, because kj2lq starts only late in "砍技21".
    move("砍技2", 517, M.thrust(22, {S::hand("kj21", 4, 7, 80, 80)}))
        .at(527, when(fighter.justHit("kj21"), machine.gotoAndPlay("砍技21")))
        .at(538, machine.idle());
    // The heart's hold keeps the grabbed opponent through the dimming to the blood burst.
    move("砍技21", 539, M.gather(175, {S::body("kj22", 2, 5, 180, 160)}))
        .at(548, machine.addAttacker(am, still))
        .at(550, effect.bisha(true, ""))
        .at(600, effect.shake(4, 4))
        .at(612, effect.endBisha())
        .at(614, effect.startShake(2, 2), view.focusTarget(6))
        .at(640, effect.shake(5, 5))
        .at(655, effect.shake(4, 4))
        .at(670, effect.slowDown(3))
        .at(680, machine.addAttacker(kj212, onTarget))
        .at(684, effect.shake(10, 10))
        .at(685, machine.addAttacker(dx, onTarget))
        .at(691, machine.addAttacker(kj2lq, still))
        .at(709, machine.sendAttacker("am", "消失"), effect.endShake(), effect.endBisha())
        .at(713, machine.idle());
    // The two cuts fall on 734 to 737 and 754 to 757, and the shake from 735 to 756 ties them
    // together.
    move("招1", 714, M.blow(65, {blade("z11", 20, 23), blade("z12", 40, 43)}))
        .at(729, machine.addQi(5))
        .at(735, effect.startShake(3, 3))
        .at(756, effect.endShake())
        .at(763, machine.opens(Slot::zhao2, "招21"), machine.opens(Slot::attack, "砍4"))
        .at(778, machine.idle());
    // The cool-down starts at 788, three frames before the burst, so a move broken off in between
    // has already closed its slot.
    move("招2", 779, M.gather(55))
        .at(780, fighter.setDirectToTarget())
        .at(781, machine.addQi(10))
        .at(788, machine.addAttacker(z2lq, still))
        .at(791, machine.addAttacker(z2, onTarget))
        .at(792, machine.endAct())
        .at(833, machine.idle());
    // Here too the slot closes before the effect appears. The launch takes only x from the
    // opponent and leaves y unset, unlike onTarget.
    move("招3", 834, M.gather(73))
        .at(838, machine.addQi(5), fighter.setDirectToTarget())
        .at(842, machine.addAttacker(z3lq, still))
        .at(850, machine.addAttacker(z3, {.x = kit::atTarget(0), .gravity = false}))
        .at(851, effect.startShake(2, 3))
        .at(887, machine.opens(Slot::zhao2, "招21"))
        .at(888, effect.endShake())
        .at(906, machine.idle());
    // A short follow-up without a strike that gives 10 qi and opens the slots again, among them
    // zhao1 back to this same label. It can therefore be chained into itself from 920 until idle
    // at 923.
    move("招11", 907, M.blow(17))
        .at(909, machine.addQi(10))
        .at(920, machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::zhao1, "招11"),
            machine.opens(Slot::zhao2, "招21"), machine.opens(Slot::zhao3, "招31"), machine.opens(Slot::bisha), machine.opens(Slot::jump))
        .at(923, machine.idle());
    // Gives 20 qi, the largest amount of any move here, and has no strike of its own.
    move("招21", 924, M.gather(69))
        .at(939, machine.addQi(20))
        .at(992, machine.idle());
    // The slash is launched at 1035, after endBisha at 1032, and it carries all the boxes; the
    // fighter's own part is over with endAct on the same frame.
    move("必杀", 993, M.gather(77))
        .at(1003, effect.bisha(false, ""))
        .at(1032, effect.endBisha())
        .at(1035, machine.endAct(), machine.addAttacker(bs1.at(50, 0), still))
        .at(1069, machine.idle());
    move("招31", 1070, M.gather(22))
        .at(1070, view.focusTarget(4))
        .at(1091, machine.idle());
    // The strikes fall on 1187 to 1190 and 1292 to 1295, both inside the shake from 1183 to 1302.
    // The cool-down is launched only at 1306, so the slot stays unclosed by it if the move is
    // broken off earlier.
    move("上必杀", 1092, M.gather(225, {S::body("sbs11", 95, 98, 180, 160), S::body("sbs12", 200, 203, 200, 180)}))
        .at(1093, fighter.setDirectToTarget(), effect.bisha(false, ""))
        .at(1182, effect.endBisha())
        .at(1183, effect.startShake(3, 3))
        .at(1302, effect.endShake())
        .at(1306, machine.addAttacker(sbslq, still))
        .at(1316, machine.idle());
    // The wide box is open on 1837 to 1840, after endBisha at 1814. Frame 1860 then calls
    // strikeTarget with the same id, "cbs11", and launches the ultimate's cool-down.
    move("超必杀", 1317, M.gather(715, {S::body("cbs11", 520, 523, 220, 180)}))
        .at(1320, effect.bisha(true, ""))
        .at(1814, effect.endBisha())
        .at(1860, fighter.strikeTarget("cbs11"), machine.addAttacker(cbslq, still))
        .at(2031, machine.idle());
}

}  // namespace coolDownFighter
