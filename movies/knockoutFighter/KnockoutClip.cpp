/*
 * Builds this fighter's whole timeline: the constructor prepares the three attackers of the last
 * super, declares the range boxes, then adds the moves in frame order with the cues they run. Cues
 * carry frames of the whole clip, so a move cannot grow without shifting what follows it. Control
 * passes between moves by label: a cue opens an input slot towards a follow-up, or a hit given or
 * taken redirects the playhead; otherwise an idle cue usually ends the move. The poses come from
 * KnockoutMoves, the grip and the slam from their own clips.
 */
#include "KnockoutClip.h"

#include "BulletClip.h"
#include "GripClip.h"
#include "KnockoutLook.h"
#include "KnockoutMoves.h"
#include "SlamClip.h"

namespace knockoutFighter {

using kit::Slot;
using M = KnockoutMoves;
using L = KnockoutLook;

namespace {

constexpr uint32_t white = 0xFFFFFF;
constexpr uint32_t red = 16711680;

// Returns a new clip on each call, so two bolts never share a playhead; the 60 by 60 box is
// centred on the clip's origin.
std::shared_ptr<kit::BulletClip> makeBolt() {
    using kit::Mark;
    return std::make_shared<kit::BulletClip>(
        4,
        std::vector<Mark>{{.kind = Mark::Kind::Orb, .from = 1, .to = 4, .x = 0, .y = 0, .size = 46, .color = L::emberColor},
                          {.kind = Mark::Kind::Wind, .from = 1, .to = 4, .x = -30, .y = 0, .size = 50, .color = L::dustColor}},
        rt::Rectangle{-30, -30, 60, 60},
        Mark{.kind = Mark::Kind::Blast, .x = 0, .y = 0, .size = 80, .color = L::emberColor});
}

}  // namespace

// Moves the clip's own playhead instead of asking the machine. The step keeps the bare pointer, so
// the label must live as long as the step, as a string literal does; the same label is also listed
// as a use of the step.
kit::Step KnockoutClip::playOwn(const char* label) {
    return kit::Step([this, label] { gotoAndPlay(rt::Value(label)); }, {{kit::Use::Kind::Label, label}}, true);
}

KnockoutClip::KnockoutClip()
    : CharacterClip(3154, L::figure()),
      bolt_{"ybs71atm", [](int) { return rt::DisplayObjectPtr(makeBolt()); }, 60, -70},
      grip_{kit::child<GripClip>("aabb")},
      slam_{kit::child<SlamClip>("aa")} {
    // In each box y is minus the height, so it stands on the origin line, and x starts at 0:
    // "zh2mian" covers 0 to 400 across and 140 up.
    rangeBoxes({
        {"tkanmian", {0, -150, 130, 150}}, {"tzmian", {0, -160, 120, 160}},  {"kanmian", {0, -140, 120, 140}},
        {"kj1mian", {0, -140, 170, 140}},  {"kj2mian", {0, -140, 180, 140}}, {"zh1mian", {0, -140, 200, 140}},
        {"zh2mian", {0, -140, 400, 140}},  {"zh3mian", {0, -140, 300, 140}}, {"bsmian", {0, -150, 260, 150}},
        {"kbsmian", {0, -160, 340, 160}},  {"sbsmian", {0, -200, 200, 200}}, {"cbsmian", {0, -150, 150, 150}}});

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand());
    move("走", 14, M::walk())
        .at(27, machine.loop("走"));
    move("防御", 28, M::guard());
    move("防御恢复", 32, M::guard());
    move("落地", 33, M::landing())
        .at(36, machine.idle());
    move("瞬步", 37, M::dash())
        .at(40, effect.dash(), effect.dash(), machine.dash(4), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP),
            machine.opens(Slot::bishaSUPER))
        .at(45, machine.dashStop())
        .at(48, machine.idle());
    // These four labels, three frames apiece from 49 to 60, have no cue and so no exit of their
    // own; whatever plays them has to move the playhead on.
    move("起跳", 49, M::airborne());
    move("跳", 52, M::airborne());
    move("跳中", 55, M::airborne());
    move("落", 58, M::airborne());
    move("击飞_起", 61, M::getUp())
        .at(78, machine.idle());
    move("跳砍", 79, M::airStrike())
        .at(90, machine.setAirMove(true))
        .at(93, machine.move(0, -5), machine.damping(0, 0.3))
        .at(99, machine.opens(Slot::skillAIR), machine.opens(Slot::bishaAIR))
        .at(105, machine.endAct())
        .at(108, machine.idle());
    move("跳招", 109, M::airSkill())
        .at(129, machine.endAct())
        .at(132, machine.idle());
    move("被打", 133, M::beHit());
    move("击飞", 141, M::knockFlight());
    move("击飞_落", 150, M::knockFlight());
    move("击飞_弹", 160, M::knockFlight());
    move("击飞_倒", 168, M::knockLie());
    // The five cuts chain through the attack slot, opened at 185, 209, 230 and 261; without input
    // in time a cut runs on to idle.
    move("砍1", 172, M::jab())
        .at(178, machine.move(0.25, 0), machine.damping(0.01, 0))
        .at(185, machine.opens(Slot::attack, "砍2"))
        .at(191, machine.endAct())
        .at(196, machine.idle());
    move("砍2", 197, M::cross())
        .at(201, machine.move(0.25, 0), machine.damping(0.02, 0))
        .at(209, machine.opens(Slot::skill2), machine.opens(Slot::attack, "砍3"))
        .at(213, machine.endAct())
        .at(216, machine.idle());
    move("砍3", 217, M::hook())
        .at(223, machine.movePercent(0.5, 0), machine.dampingPercent(0.05, 0))
        .at(230, machine.opens(Slot::bishaSUPER), machine.opens(Slot::bishaUP), machine.opens(Slot::bisha),
            machine.opens(Slot::attack, "砍4"), machine.opens(Slot::dash), machine.opens(Slot::bisha, "奋力头追"),
            machine.opens(Slot::zhao2, "招25"))
        .at(234, machine.endAct())
        .at(243, machine.idle());
    // The turn to the opponent at 250 comes before the step at 254, so the advance goes the right
    // way even if the opponent has changed sides.
    move("砍4", 244, M::body())
        .at(250, fighter.setDirectToTarget())
        .at(254, machine.movePercent(0.5, 0), machine.dampingPercent(0.05, 0))
        .at(261, machine.opens(Slot::zhao1), machine.opens(Slot::attack, "砍5"))
        .at(267, machine.endAct())
        .at(272, machine.idle());
    move("砍5", 273, M::uppercut())
        .at(277, machine.movePercent(0.5, 0), machine.dampingPercent(0.05, 0))
        .at(295, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::zhao1), machine.opens(Slot::jump))
        .at(302, machine.endAct())
        .at(316, machine.idle());
    move("砍技1", 317, M::shoulder())
        .at(335, machine.addQi(5))
        .at(354, machine.endAct())
        .at(360, machine.idle());
    move("砍技2", 361, M::stampede())
        .at(376, machine.addQi(5))
        .at(382, machine.endAct())
        .at(398, machine.idle());
    move("招1", 399, M::stamp())
        .at(431, machine.addQi(5))
        .at(436, machine.opens(Slot::bishaUP, "奋力踏地"))
        .at(442, machine.idle());
    // The fighter is put beside the opponent at 470, and at 479 the attack slot opens on "砍3", so
    // the chain resumes at its third cut.
    move("招2", 443, M::warp())
        .at(470, fighter.moveToTarget(60, 0, true))
        .at(475, machine.endAct())
        .at(479, machine.opens(Slot::skill2), machine.opens(Slot::attack, "砍3"))
        .at(486, machine.endAct())
        .at(496, machine.idle());
    move("招3", 497, M::ambush())
        .at(520, machine.addQi(5))
        .at(524, fighter.moveToTarget(0, 0, true), effect.shine(white))
        .at(531, machine.opens(Slot::bishaUP, "超市"))
        .at(540, machine.endAct())
        .at(544, machine.idle());
    // Gravity goes off on the frame that places the fighter 30 px up; otherwise it would start to
    // drop before the air super opens at 580.
    move("招25", 545, M::blink())
        .at(572, machine.addQi(10))
        .at(575, fighter.moveToTarget(30, -30, true), machine.isApplyG(false))
        .at(580, machine.opens(Slot::bishaAIR))
        .at(593, machine.endAct())
        .at(598, machine.idle());
    // Half of a loop: the last frame, 609, enters "招22", whose attack slot at 621 leads back here,
    // so the lunge can be repeated as long as the input comes.
    move("砍41", 599, M::lungeEntry())
        .at(609, playOwn("招22"));
    move("招22", 610, M::lunge())
        .at(610, machine.movePercent(2, 0), machine.dampingPercent(0.4, 0))
        .at(621, machine.opens(Slot::attack, "砍41"), machine.opens(Slot::skill2, "砍技23"))
        .at(627, machine.endAct())
        .at(634, machine.idle());
    move("摔1", 635, M::throwOver())
        .at(659, machine.endAct())
        .at(675, machine.idle());
    // The 50 qi is added at 688, ahead of the slot for "死" at 695, so it is in hand when that
    // super is asked for.
    move("砍技23", 676, M::deathStance())
        .at(688, machine.addQi(50))
        .at(695, machine.opens(Slot::bisha, "死"))
        .at(706, machine.idle());
    move("摔2", 707, M::passThrough())
        .at(722, machine.addQi(5))
        .at(726, fighter.setCross(true), machine.opens(Slot::bisha, "深海"))
        .at(737, machine.idle());
    move("招23", 738, M::spinUp())
        .at(743, machine.addQi(10))
        .at(747, machine.opens(Slot::bisha, "折返跳"), machine.opens(Slot::bishaUP, "旋转"))
        .at(770, machine.idle());
    // From 817 the rush moves, and contact through "bs0atm" leads to "必杀2" at 1245; without
    // contact the move idles at 843.
    move("必杀", 771, M::rushSuper())
        .at(777, effect.bisha(false, "榆尘1"))
        .at(815, effect.endBisha(), effect.shine(red))
        .at(817, machine.movePercent(1, 0), machine.setHitTarget("bs0atm", "必杀2"))
        .at(838, machine.dampingPercent(0.1, 0))
        .at(840, machine.endAct())
        .at(843, machine.idle());
    move("上必杀", 844, M::shakeSuper())
        .at(846, effect.bishaUnregistered(false, "榆1"))
        .at(910, effect.endBisha())
        .at(912, effect.startShake(4, 4))
        .at(976, effect.endShake())
        .at(977, effect.startShake(5, 5))
        .at(985, effect.endShake())
        .at(990, machine.endAct())
        .at(1003, machine.idle());
    move("超市", 1004, M::farJump())
        .at(1007, effect.bisha(false, "榆尘1"), effect.startShake(5, 5))
        .at(1142, effect.endShake())
        .at(1197, effect.endBisha())
        .at(1198, fighter.moveToTarget(200, 0, false))
        .at({1206, 1210, 1215, 1230}, effect.shake(5, 5))
        .at(1242, machine.endAct())
        .at(1244, machine.idle());
    move("必杀2", 1245, M::rushFollow())
        .at(1261, machine.endAct())
        .at(1301, machine.idle());
    move("空中必杀", 1302, M::airSuper())
        .at(1316, effect.dash(), effect.bisha(false, "榆尘1"))
        .at(1319, effect.endBisha(), machine.isApplyG(false))
        .at(1346, machine.idle());
    move("起身", 1347, M::rise())
        .at(1369, machine.idle());
    // Reached from "超必杀" through the slot it opens at 3138. Two super screens play in turn, the
    // first ended at 1500 before the second starts at 1588.
    move("联合", 1370, M::twinScreen())
        .at(1392, effect.bisha(true, "榆尘2"))
        .at(1500, effect.endBisha(), effect.startShake(5, 5))
        .at(1588, effect.bishaUnregistered(true, "榆2"))
        .at(1646, effect.endBisha())
        .at(1689, effect.endShake(), machine.endAct())
        .at(1690, machine.idle());
    move("开场", 1691, M::intro())
        .at(1778, machine.idle());
    move("死1", 1779, M::counterReply())
        .at(1801, machine.idle());
    move("收势", 1802, M::settle())
        .at(1872, machine.idle());
    // Win and lose stop on their last frame; with no cue there the playhead would run on into the
    // next label.
    move("胜利", 1873, M::win())
        .at(2080, machine.stop());
    move("失败", 2081, M::lose())
        .at(2124, machine.stop());
    move("死", 2125, M::knockout())
        .at(2131, effect.bisha(true, "榆尘2"))
        .at(2167, effect.endBisha())
        .at(2173, effect.shake(5, 5))
        .at(2181, machine.idle());
    move("深海", 2182, M::abyss())
        .at(2182, effect.bisha(true, "榆尘2"))
        .at(2237, effect.endBisha())
        .at(2238, effect.shake(5, 5))
        .at(2254, machine.idle());
    // The reply is armed at 2265, as the super screen ends; a blow taken after that plays "死1",
    // otherwise the move idles at 2300.
    move("折返跳", 2255, M::counter())
        .at(2257, effect.bisha(true, "榆尘2"))
        .at(2265, effect.endBisha(), machine.setHurtAction("死1"))
        .at(2300, machine.idle());
    move("旋转", 2301, M::whirl())
        .at(2302, fighter.moveToTarget(30, 0, true))
        .at(2303, effect.bisha(true, "榆尘2"))
        .at(2493, effect.endBisha())
        .at(2494, effect.shake(7, 7))
        .at(2519, machine.idle());
    move("奋力头追", 2520, M::headHunt())
        .at(2521, effect.bisha(true, "榆尘2"))
        .at(2537, effect.endBisha())
        .at(2576, machine.idle());
    // Three passes out and back: out at 2617, back at 2626, damped at 2635, then the same again
    // from 2636 and from 2655, the last damped at 2673. The sign given to movePercent sets the
    // direction, so the cues must keep alternating.
    move("奋力踏地", 2577, M::threeRushes())
        .at(2579, effect.bisha(true, "榆尘2"))
        .at(2617, effect.endBisha(), effect.shadow(255, 255, 0), machine.movePercent(1, 0), effect.startShake(3, 3))
        .at({2626, 2645, 2664}, machine.movePercent(-1, 0))
        .at({2635, 2654}, machine.dampingPercent(0.1, 0))
        .at({2636, 2655}, machine.movePercent(1, 0))
        .at(2673, effect.endShadow(), machine.dampingPercent(0.1, 0))
        .at(2674, effect.endShake())
        .at(2677, machine.idle());
    move("榆落", 2678, M::fall())
        .at(2680, effect.bisha(true, "榆尘2"))
        .at(2710, effect.endBisha())
        .at(2756, effect.shake(8, 8))
        .at(2769, machine.idle());
    // Gravity goes off with the upward push at 2801, so the climb is slowed by the damping at 2812
    // and not by a fall.
    move("榆升", 2770, M::ascent())
        .at(2770, effect.bisha(true, "榆尘2"))
        .at(2800, effect.endBisha())
        .at(2801, machine.movePercent(0, -0.5), machine.isApplyG(false))
        .at(2803, effect.shake(5, 5))
        .at(2812, machine.dampingPercent(0.1, 0.1))
        .at(2859, machine.idle());
    // The grip goes in 100 px short of the opponent and its clip has 73 frames; 2964 + 73 = 3037
    // is the frame on which the slam is placed at the opponent, so one takes over from the other.
    // Change the grip's length or either cue and the rest must follow. At 3138 the super slot
    // opens on "联合", ten frames before the attack ends.
    move("超必杀", 2860, M::finisher())
        .at(2860, effect.bisha(true, "榆尘2"))
        .at(2914, effect.endBisha())
        .at(2944, machine.fire(bolt_, {.x = kit::Speed{.start = 15, .hit = 0}, .y = kit::Speed{}, .hold = 2, .hits = 1, .hp = 100}))
        .at(2964, machine.addAttacker(grip_, {.x = kit::atTarget(-100), .y = kit::offset(0), .gravity = false}))
        .at(3037, machine.addAttacker(slam_, {.x = kit::atTarget(0), .y = kit::offset(0), .gravity = false}))
        .at(3129, machine.addQi(5), machine.movePercent(0.5, 0), machine.dampingPercent(0.05, 0))
        .at(3138, machine.opens(Slot::bishaSUPER, "联合"))
        .at(3148, machine.endAct())
        .at(3154, machine.idle());
}

}  // namespace knockoutFighter
