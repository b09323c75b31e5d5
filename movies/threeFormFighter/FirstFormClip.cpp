/*
 * Lays out the first form of a fighter as one long timeline: the constructor gives each label its
 * frames, poses, hit boxes and timed steps, and the constants above it describe the effects those
 * steps launch. A step can open a slot for a follow-up, jump to another label or put out a child
 * that strikes by itself, so the damage of a move is often spread over the clip and its children.
 * Boxes inside a move count from its first frame, steps from the clip's. A flag on the movie lets
 * a change of form cut the intro short.
 */
#include "FirstFormClip.h"

#include "EffectClip.h"
#include "FormCoolDown.h"
#include "HitFreezes.h"
#include "MoveSketch.h"
#include "PillarClip.h"
#include "SpaceFlash.h"
#include "ThreeFormFighterMovie.h"
#include "ThreeFormLook.h"

namespace threeFormFighter {

using kit::Mark;
using kit::Slot;
using kit::when;
using L = ThreeFormLook;

namespace {

// Shared by the moves below; it supplies the poses and places boxes on the weapon's tip, the hand
// or the body.
const kit::MoveSketch M{L::first(), L::stormColor};

// One slash mark for several effects; only its frames and size differ, so a change of angle or
// height here shows in each of them.
Mark wave(int from, int to, double size) {
    return {.kind = Mark::Kind::Slash, .from = from, .to = to, .x = 0, .y = -60, .size = size, .angle = 10, .color = L::stormColor};
}

// Two separate strikes, "ccc" early and "ccc1" from frame 19, each with its own shake.
const kit::Child bang = kit::child<kit::EffectClip>(
    "bang", kit::Effect{.frames = 30, .boxes = {{"ccc", 2, 5, {-20, -100, 150, 100}}, {"ccc1", 19, 22, {-50, -110, 140, 110}}},
                   .shakes = {{2, 5, 5}, {22, 5, 5}}, .marks = {wave(2, 10, 110), wave(18, 24, 140)}});
// It shares the id "kj3atm" with sjjl, so hits of both count against the same limit of repeats.
// This one is larger and goes to the back on its first frame.
const kit::Child sjjl0 = kit::child<kit::EffectClip>(
    "sjjl0", kit::Effect{.frames = 26, .boxes = {{"kj3atm", 2, 5, {-60, -120, 160, 120}}}, .crossMap = true, .toBackOn = 1,
                    .endActOn = 20, .marks = {wave(2, 18, 160)}});
const kit::Child sjjl = kit::child<kit::EffectClip>(
    "sjjl", kit::Effect{.frames = 26, .boxes = {{"kj3atm", 2, 5, {-40, -100, 120, 100}}}, .crossMap = true, .endActOn = 20,
                   .marks = {wave(2, 18, 120)}});
// Two ids in turn: "kj4atm" from frame 2, then the longer "kj5atm" from frame 9.
const kit::Child sjjl1 = kit::child<kit::EffectClip>(
    "sjjl1", kit::Effect{.frames = 24, .boxes = {{"kj4atm", 2, 5, {-40, -100, 240, 100}}, {"kj5atm", 9, 12, {-40, -120, 260, 120}}},
                    .endActOn = 16, .marks = {wave(2, 14, 130)}});
// The box runs from -50 to 50 across and from -150 to 0 in height, so the bolt strikes evenly on
// both sides of the point where it is put and down to that point.
const kit::Child skjz = kit::child<kit::EffectClip>(
    "skjz", kit::Effect{.frames = 26, .boxes = {{"za", 5, 8, {-50, -150, 100, 150}}}, .shakes = {{7, 5, 5}, {13, 5, 5}, {20, 5, 5}},
                   .marks = {{.kind = Mark::Kind::Bolt, .from = 3, .to = 20, .x = 0, .y = -300, .size = 26, .color = L::silverColor}}});
// The vortex stands 200 px short of the opponent and 50 px above it: it whirls round the
// opponent's body; each wind strikes once, the first just before the move looks for its hit.
const rt::Rectangle vortex{140, -100, 120, 160};
// Started on 1060, its frames 36 to 39 fall at about 1095 to 1098, just ahead of the test for
// "swf" on 1099. Moving either one alone would make the test miss the hit. The box is centred on
// 140 + 60 = 200, the distance to the opponent.
const kit::Child sf = kit::child<kit::EffectClip>(
    "sf", kit::Effect{.frames = 100,
                 .boxes = {{"swfatm", 36, 39, vortex}, {"swf1atm", 41, 44, vortex}, {"swf2atm", 61, 64, vortex}},
                 .crossMap = true,
                 .marks = {{.kind = Mark::Kind::Wind, .from = 3, .to = 90, .x = 200, .y = -20, .size = 150, .color = L::stormColor}}});
const kit::Child zhuzi = kit::child<PillarClip>("zhuzi");
// Keeps skill1 from being used again for a while after the stance "砍技1" has been taken; the empty
// effect adds no box or mark.
const kit::Child duncd = kit::child<FormCoolDown>("duncd", kit::CoolDown{.slots = {Slot::skill1}, .until = 88}, kit::Effect{});
// Put out by "招3" just before it changes form, and it covers defence and jumping as well as that
// move.
const kit::Child sw = kit::child<FormCoolDown>("sw", kit::CoolDown{.slots = {Slot::zhao3, Slot::defense, Slot::jump}, .until = 292},
                                               kit::Effect{});

}  // namespace

FirstFormClip::FirstFormClip() : FormClip(1810, L::first().figure) {
    const auto trail = [this] { return effect.shadow(0, 0, 0); };
    // The ranges are exactly the frames of "摔1" and "入", the two moves that carry the opponent to
    // "jz". If either move is shifted, its range here must shift with it, or the carry has no
    // point to follow.
    carryPoint(131, 161);
    carryPoint(1154, 1193);

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, fighter.hitsUpHandler(), kit::hitFreezes({{3, 100}, {5, 400}, {6, 100}, {7, 100}, {8, 100}, {9, 100}, {11, 400}}));
    move("站立1", 2, M.stand())
        .at(12, machine.idle());
    // The loop goes back to 13, so the trail is asked for again on each round, with two footsteps
    // a round.
    move("走", 13, M.walk())
        .at(14, trail())
        .at({18, 26}, effect.walk())
        .at(28, machine.loop("走"));
    // The labels from here to "落" give only poses: no step ends them, unlike the moves that return
    // to idle themselves.
    move("防御", 29, M.guard());
    move("防御恢复", 33, M.guard());
    move("起跳", 34, M.crouch());
    move("跳", 35, M.air());
    move("跳中", 38, M.air());
    move("落", 40, M.air());
    // The supers open on the first frame, so a dash can be cancelled into one at any time before
    // it ends. The dash is stopped on 51, and the remaining frames up to 59 are spent standing.
    move("瞬步", 43, M.dash())
        .at(43, machine.dash(3), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER))
        .at(51, machine.dashStop())
        .at(59, machine.idle());
    move("落地", 60, M.crouch())
        .at(87, machine.idle());
    // Gravity goes off on 93, one frame before the box opens at 88 + 6 = 94, so the fighter hangs
    // in the air while it strikes. The follow-up "跳招" opens on 100, after the cut.
    move("跳砍", 88, M.leap(19, {kit::MoveSketch::tip("tkatm", 6, 9)}))
        .at(93, machine.setAirMove(true), machine.isApplyG(false), trail())
        .at(100, machine.opens(Slot::skillAIR, "跳招"))
        .at(106, machine.idle());
    // Dropped on the opponent from 50 px above it: the cut sweeps back along the blade, down
    // over the opponent's head, not out past it from the raised tip.
    move("跳招", 107, M.leap(24, {{.id = "tzatm", .from = 12, .to = 15, .w = 120, .h = 110, .joint = kit::Figure::Joint::WeaponTip,
                                   .dx = -60, .dy = 60}}))
        .at(109, machine.isApplyG(false))
        .at(113, fighter.moveToTarget(30, -50, true))
        .at(119, machine.movePercent(0.5, 1), trail())
        .at(124, machine.stopMove(), effect.endShadow())
        .at(130, machine.idle());
    // The catch opens at 131 + 2 = 133, and the carry to "jz" follows on 137. The blast put out on
    // 150 strikes twice, the second time at about 168, when the fighter is already idle from 161.
    move("摔1", 131, M.thrust(31, {kit::MoveSketch::hand("sh1atm", 2, 5)}))
        .at(137, machine.moveTarget({.followmc = "jz", .speed = 15}), effect.shake(5, 5), shine())
        .at(150, machine.addAttacker(bang, still))
        .at(161, machine.idle());
    // The chain's cuts reach from the weapon's tip back to the body's front: a box at the
    // tip alone stood beyond the gaps players fight at.
    const auto cut = [](const char* id, int from, int to) {
        // Takes the sketch's box at the tip and moves its centre 70 px back, so the five cuts
        // share one reach and differ only in id and frames.
        auto box = kit::MoveSketch::tip(id, from, to, 170, 80);
        box.dx = -70;
        return box;
    };
    // The step forward has no damping, so stopMove on 169 is what ends it. It shares the frame on
    // which the follow-ups open, so the next move starts from rest.
    move("砍1", 162, M.blow(14, {cut("k1atm", 4, 7)}))
        .at(165, machine.movePercent(0.6, 0))
        .at(167, effect.shake(1, 1))
        .at(169, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::zhao1), machine.opens(Slot::bisha), machine.stopMove())
        .at(175, machine.idle());
    move("砍2", 176, M.blow(24, {cut("k2atm", 8, 11)}))
        .at(183, machine.movePercent(1.05, 0))
        .at(185, effect.shake(1, 1))
        .at(191, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao1), machine.opens(Slot::bisha),
            machine.opens(Slot::skill2), machine.stopMove())
        .at(199, machine.idle());
    // This rush slows down by its damping and needs no stopMove. The box opens at 200 + 5 = 205,
    // together with the rush.
    move("砍3", 200, M.thrust(29, {cut("k3atm", 5, 8)}))
        .at(201, trail())
        .at(205, machine.movePercent(2, 0), machine.dampingPercent(0.1, 0))
        .at(206, shine())
        .at(214, machine.opens(Slot::bishaSUPER), machine.opens(Slot::skill1), machine.opens(Slot::zhao2),
            machine.opens(Slot::attack, "砍4"), effect.endShadow())
        .at(221, machine.endAct())
        .at(228, machine.idle());
    // Again a step without damping, from 232 to the stopMove on 240; the windows open two frames
    // later, once the fighter stands.
    move("砍4", 229, M.blow(25, {cut("k4atm", 3, 6)}))
        .at(230, trail())
        .at(232, machine.movePercent(1.1, 0), shine())
        .at(238, shine(), effect.shake(3, 3))
        .at(240, machine.stopMove())
        .at(242, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::dash),
            machine.opens(Slot::attack, "砍5"), machine.opens(Slot::bisha), effect.endShadow())
        .at(248, machine.endAct())
        .at(253, machine.idle());
    // Two cuts follow closely: "k5atm" opens at 254 + 5 = 259 and "k6atm" at 262, each on the
    // frame of its shake. No slot opens, so the chain ends here.
    move("砍5", 254, M.gather(29, {cut("k5atm", 5, 8), cut("k6atm", 8, 11)}))
        .at(259, effect.shake(3, 3))
        .at(262, shine(), effect.shake(3, 3))
        .at(282, machine.idle());
    // The intro flag is raised on the first frame, well before the change of form on the last one,
    // so it is already set when the next form begins.
    move("万解", 283, M.gather(12))
        .at(283, cutIntros())
        .at(294, fighter.doWanKai(3));
    // The boxes open at 295 + 13 = 308 and 316, where the shines are. From 323 a press of attack
    // goes straight to the chain's third cut.
    move("招1", 295, M.blow(43, {reaching("th", 13, 16), reaching("th1", 21, 24, 240)}))
        .at(303, machine.addQi(10))
        .at(308, shine())
        .at(312, effect.shake(1, 1))
        .at(316, shine(), effect.shake(3, 3))
        .at(323, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP))
        .at(337, machine.idle());
    // Reached by pressing skill2 again in "砍技2". The weapon's blow opens at 338 + 4 = 342, and the
    // child put out on 347 adds two more strikes.
    move("砍技22", 338, M.blow(32, {reaching("bianatm", 4, 7)}))
        .at(339, machine.dampingPercent(0.2, 0), effect.endShadow())
        .at(347, machine.addAttacker(sjjl1, still), shine(), effect.shake(3, 3))
        .at(361, machine.opens(Slot::attack, "砍3"))
        .at(369, machine.idle());
    // Its three waves (sjjl, sjjl0 and a second sjjl) each strike once with kj3.
    repeats("kj3atm", 3);
    // The check for the other version comes on 371, before the first wave on 373; if it jumps,
    // none of the waves is put out.
    move("砍技2", 370, M.blow(30, {kit::MoveSketch::tip("kj2atm", 3, 6)}))
        .at(371, spaceCheck("砍技2空"))
        .at(373, machine.addAttacker(sjjl, still), effect.shake(2, 2))
        .at(376, machine.addAttacker(sjjl0, still), shine())
        .at(379, machine.addAttacker(sjjl, still), shine(), effect.shake(3, 3))
        .at(384, machine.opens(Slot::skill2, "砍技22"), machine.opens(Slot::attack, "火"), machine.opens(Slot::zhao1))
        .at(399, machine.idle());
    // The cooldown starts only at the end, on 430. The jump on 431 skips "砍技10", which lies next
    // on the timeline and would otherwise give its qi without a press.
    move("砍技1", 400, M.gather(32))
        .at(430, machine.addAttacker(duncd, still))
        .at(431, machine.gotoAndPlay("砍技11"));
    // Three frames that pay 5 qi and return to the stance. Each return opens skill2 again, so the
    // stance can be renewed: three presses give 15 qi.
    move("砍技10", 432, M.gather(3))
        .at(432, machine.addQi(5))
        .at(434, machine.gotoAndPlay("砍技11"));
    // The counter is armed on the first frame, so a hit taken in the stance plays "砍技12". A press
    // of zhao3 leaves it for "乱", and without either it ends its act on 467.
    move("砍技11", 435, {.poses = {{0, L::first().stock.guard()}}})
        .at(435, machine.setHurtAction("砍技12"), machine.opens(Slot::skill2, "砍技10"), machine.opens(Slot::zhao3, "乱"))
        .at(467, machine.endAct())
        .at(480, machine.idle());
    // The pillar starts 50 px short of the opponent and 500 px above it, with gravity off, so its
    // own script must bring it down. The fighter then leaves a bolt where it stands and springs
    // back and up; gravity goes off on 506 so that it stays in the air.
    move("砍技12", 481, M.thrust(39, {kit::MoveSketch::tip("kj1atm", 2, 5, 100, 70)}))
        .at(485, machine.addAttacker(zhuzi, {.x = kit::atTarget(-50), .y = kit::atTarget(-500), .gravity = false}))
        .at(500, machine.endAct())
        .at(504, machine.addAttacker(skjz, still))
        .at(505, machine.move(-25, -25), machine.damping(1, 1), trail(), effect.jump())
        .at(506, machine.isApplyG(false))
        .at(516, machine.opens(Slot::zhao1), machine.opens(Slot::bisha))
        .at(519, machine.idle());
    // The version of "砍技2" reached through its check: it has no box and puts out no wave, and
    // gives 10 qi instead.
    move("砍技2空", 520, M.gather(41))
        .at(524, machine.addQi(10))
        .at(560, machine.idle());
    // The check on 563 must come before the payment on 564: the other version then costs nothing
    // and even gains 20 qi, while this one takes 50. The change of form is last, since it takes
    // the fighter out of this clip.
    move("招3", 561, M.gather(15))
        .at(563, spaceCheck("招3空"))
        .at(564, machine.addQi(-50), cutIntros(), shine(), effect.shake(3, 3), machine.addAttacker(sw, still))
        .at(574, machine.addAttacker(bian, still))
        .at(575, fighter.doWanKai(4));
    // The rush and the box start together, at 576 + 21 = 597, so the body strikes for as long as
    // the rush is fresh.
    move("招2", 576, M.thrust(38, {kit::MoveSketch::body("wx", 21, 24)}))
        .at(594, machine.addQi(10))
        .at(597, machine.move(15, 0), machine.damping(1, 0))
        .at(602, effect.shake(1, 1))
        .at(613, machine.idle());
    // Placed 20 px from the opponent on 634, one frame before the box opens at 614 + 21 = 635.
    // Gravity is already off from 626, so the fighter does not sink before the blow.
    move("招3空", 614, M.leap(29, {kit::MoveSketch::tip("za", 21, 24, 100, 90)}))
        .at(624, machine.addQi(20))
        .at(626, machine.isApplyG(false))
        .at(634, fighter.moveToTarget(20, 0, true))
        .at(642, machine.idle());
    // The check runs on the very first frame, so "乱1" replaces this move before its box opens at
    // 643 + 6 = 649.
    move("乱", 643, M.blow(36, {kit::MoveSketch::tip("luanatm", 6, 9, 110, 80)}))
        .at(643, spaceCheck("乱1"), effect.shake(5, 5))
        .at(650, effect.shake(5, 5), shine())
        .at(678, machine.idle());
    move("乱1", 679, M.gather(41, {kit::MoveSketch::tip("luan1atm", 12, 15, 120, 100)}))
        .at(685, effect.shake(5, 5), shine())
        .at(689, effect.shake(3, 3))
        .at(693, effect.shake(10, 5), shine())
        .at(719, machine.idle());
    // Both boxes open with a shake, at 720 + 16 = 736 and 757. The check on 734 comes just before
    // the first one, so "跳火" is entered without a strike from this move. The held shake from 761
    // needs its endShake on 776.
    move("火", 720, M.gather(91, {kit::MoveSketch::tip("bs1atm", 16, 19, 120, 90), reaching("bs11atm", 37, 40, 280, 160)}))
        .at(734, spaceCheck("跳火"))
        .at(736, effect.shake(4, 4), shine())
        .at(744, effect.shake(4, 4))
        .at(750, effect.shake(6, 6))
        .at(757, effect.shake(5, 5), shine())
        .at(761, effect.startShake(3, 3))
        .at(776, effect.shake(8, 8), shine(), effect.endShake())
        .at(810, machine.idle());
    // The held shake covers the time between the two strikes: it starts with the first box at 811
    // + 3 = 814 and ends before the second opens at 836.
    move("跳火", 811, M.leap(35, {kit::MoveSketch::body("bs12atm", 3, 6, 160, 120), kit::MoveSketch::tip("bs13atm", 25, 28)}))
        .at(814, effect.startShake(3, 3))
        .at(831, effect.endShake())
        .at(836, effect.shake(10, 10), shine())
        .at(845, machine.idle());
    // Struck from 200 px beyond the opponent and above it, drifting away: the blow is a wave
    // thrown down at it as the held shake ends.
    move("必杀", 846, marked(M.leap(54), {.kind = Mark::Kind::Slash, .from = 37, .to = 44, .x = 150, .y = 40, .size = 300,
                                           .angle = 30, .color = L::stormColor}))
        .at(855, fighter.moveToTarget(200, -80, true))
        .at(856, machine.isApplyG(false))
        .at(859, machine.move(-10, -10), machine.damping(2, 2), machine.isApplyG(false))
        .at(866, machine.stopMove())
        .at(867, effect.startShake(5, 5), shine(), machine.move(-2, -2))
        .at(871, machine.stopMove())
        .at(872, machine.move(-0.5, -0.5))
        .at(882, machine.stopMove())
        .at(883, effect.shake(6, 8), shine(), effect.endShake())
        .at(899, machine.idle());
    // Given in the clip's frames, not the move's: 883 is 846 + 37, where the wave mark starts, so
    // the two must be moved together. The box reaches 330 px ahead and 160 px below the fighter,
    // because the fighter hangs above its opponent.
    hitBox("bs14atm", 883, 886, {0, -60, 330, 220});
    // The super branches here on 945, before its screen opens on 948, so there is no super screen
    // to close in this move.
    move("时空", 900, M.gather(31))
        .at(930, machine.idle());
    // The dimming holds the fight's hit checks until 965: the hold strikes once it ends.
    move("超必杀", 931, M.gather(112, {kit::MoveSketch::body("bs2atm", 35, 38, 200, 160), kit::MoveSketch::body("bs21atm", 75, 78, 240, 180)}))
        .at(945, spaceCheck("时空"))
        .at(948, effect.bisha(true, ""))
        .at(950, effect.startShake(3, 2), shine())
        .at(965, effect.shake(5, 5), shine(), effect.endBisha(), effect.endShake())
        .at(966, view.focusSelf(1, 30))
        .at(1006, effect.shake(15, 15), shine())
        .at(1008, effect.startShake(5, 5))
        .at(1032, screen.inGameLayer("pmtx3", [] { return rt::make<SpaceFlash>(); }), effect.endShake())
        .at(1039, effect.endBisha())
        .at(1042, machine.idle());
    // The opponent is hidden from 1105 to 1150. Since "入" can be entered within that time and
    // skips the step on 1150, it has to show the opponent again itself.
    move("上必杀", 1043, M.gather(111, {kit::MoveSketch::tip("cbs1", 20, 23, 120, 100)})).enters("xi", 1100).enters("放出", 1104)
        .at(1044, spaceCheck("上必杀1"))
        .at(1060, machine.addAttacker(sf, {.x = kit::atTarget(-200), .y = kit::atTarget(-50), .gravity = false}))
        .at(1099, when(fighter.justHit("swf"), machine.gotoAndPlay("xi")))
        .at(1103, machine.gotoAndPlay("放出"))
        .at(1105, view.targetHidden(), machine.opens(Slot::zhao2, "入"))
        .at(1150, view.targetShown())
        .at(1153, machine.idle());
    // The vortex is taken away by its name "sf" on 1181, because it can outlast the move that put
    // it out. A speed of 0 goes with the carry here, where the throw uses 15.
    move("入", 1154, M.thrust(40, {kit::MoveSketch::tip("cbs2", 20, 23, 120, 100)}))
        .at(1179, machine.addAttacker(space, still))
        .at(1181, machine.moveTarget({.followmc = "jz", .speed = 0}), machine.removeAttacker("sf"), view.targetShown(),
            machine.addAttacker(cha, still))
        .at(1193, machine.idle());
    // The later sections are 46 frames apart (1261, 1307, 1353, 1399), and so are their bolts and
    // air steps; a change in one should be made in the others. Air movement goes off with each
    // bolt and comes back three frames later, except after the fifth. Played straight through,
    // five single bolts are followed by five more at gaps of three frames.
    move("上必杀1", 1194, M.gather(318, {kit::MoveSketch::tip("cbs3", 40, 43, 140, 120), kit::MoveSketch::body("skjzz", 250, 253, 260, 200),
                                        kit::MoveSketch::tip("cbs4", 295, 298, 160, 140)}))
        .enters("第一", 1228).enters("第二", 1261).enters("第三", 1307).enters("第四", 1353).enters("第五", 1399)
        .at(1198, effect.jump())
        .at(1204, view.focusSelf(1, 20))
        .at(1213, fighter.moveOnce(0, -20), machine.isApplyG(false), machine.setAirMove(true))
        .at(1227, machine.opens(Slot::attack, "第一"))
        .at({1249, 1295, 1341, 1387, 1433}, machine.addAttacker(skjz, still), machine.setAirMove(false))
        .at({1252, 1298, 1344, 1390}, machine.setAirMove(true))
        .at(1260, machine.opens(Slot::attack, "第二"))
        .at(1306, machine.opens(Slot::attack, "第三"))
        .at(1352, machine.opens(Slot::attack, "第四"))
        .at(1398, machine.opens(Slot::attack, "第五"))
        .at({1445, 1448, 1451, 1454, 1457}, machine.addAttacker(skjz, still), machine.setAirMove(false))
        .at(1484, view.focusSelf(2, 20))
        .at(1498, effect.shake(25, 25))
        .at(1500, screen.inGameLayer("pmtx3", [] { return rt::make<SpaceFlash>(); }), effect.endShake())
        .at(1502, machine.removeAttacker("地图"))
        .at(1509, effect.endBisha())
        .at(1510, xr.set(0))
        .at(1511, machine.idle());
    // This label and the four after it hold poses without steps, so nothing in the table leads out
    // of them; getting up has labels of its own that return to idle.
    move("被打", 1512, M.hurt());
    move("击飞", 1530, M.air());
    move("击飞_落", 1545, M.air());
    move("击飞_弹", 1555, M.lying());
    move("击飞_倒", 1565, M.lying());
    move("起身", 1579, M.getUp())
        .at(1579, machine.movePercent(0.5, 0))
        .at(1584, machine.idle());
    move("击飞_起", 1585, M.getUp())
        .at(1603, machine.idle());
    // The flag is tested once, on 1617. If it is set by then, the rest of the intro is skipped
    // with its shake on 1689; if it is set later, the intro plays to 1716.
    move("开场", 1604, M.intro())
        .at(1617, when(introsCut(), machine.idle()))
        .at(1689, effect.shake(5, 5), shine())
        .at(1716, machine.idle());
    // Without the stop the clip would play on into "失败" on 1783.
    move("胜利", 1717, M.win())
        .at(1782, machine.stop());
    move("失败", 1783, M.lose())
        .at(1810, machine.stop());
}

// Returns a step, so the movie is looked up when the frame is reached and not while the clip is
// being built. The flag belongs to the movie and so outlives this clip; no step here lowers it
// again.
kit::Step FirstFormClip::cutIntros() const {
    return [this] { movieAs<ThreeFormFighterMovie>()->introCut = true; };
}

// The flag is read each time the test runs, so a change made after the clip was built is seen.
kit::Test FirstFormClip::introsCut() const {
    return [this] { return movieAs<ThreeFormFighterMovie>()->introCut; };
}

}  // namespace threeFormFighter
