/*
 * Builds the second form's whole timeline of 1121 frames. The constants at the top describe the
 * clips and shots its moves launch; the constructor then lays the moves one after another, each
 * with a label, a first frame, art and scripts. Control passes between moves by the slots a script
 * opens, by a hit, or by the pocket-space check, and otherwise returns to idle. Script frames and
 * `hitBox` frames are absolute, while boxes and marks inside the art count from the move's first
 * frame, so moving a move means changing the former by hand.
 */
#include "SecondFormClip.h"

#include "BulletClip.h"
#include "EffectClip.h"
#include "FormCoolDown.h"
#include "HitFreezes.h"
#include "MoveSketch.h"
#include "ThreeFormLook.h"

namespace threeFormFighter {

using kit::Mark;
using kit::Slot;
using L = ThreeFormLook;

namespace {

const kit::MoveSketch M{L::second(), L::emberColor};

// Centred on the launching point and 60 px up; `flameAhead` is the one for bursts thrown forward.
Mark flame(int from, int to, double size) {
    return {.kind = Mark::Kind::Flame, .from = from, .to = to, .x = 0, .y = -60, .size = size, .color = L::emberColor};
}

// The two blows carry different attack ids, `ccc` and `ccc1`, and each flame covers the frames of
// its box: 2 to 10 over 2 to 5, 18 to 24 over 19 to 22.
const kit::Child bang = kit::child<kit::EffectClip>(
    "bang", kit::Effect{.frames = 30, .boxes = {{"ccc", 2, 5, {-20, -100, 220, 100}}, {"ccc1", 19, 22, {-50, -110, 260, 110}}},
                   .shakes = {{2, 5, 5}, {22, 5, 5}}, .marks = {flame(2, 10, 100), flame(18, 24, 130)}});
// Attacking ends on frame 16, just after the second box closes on 15.
const kit::Child sjjl1 = kit::child<kit::EffectClip>(
    "sjjl1", kit::Effect{.frames = 24, .boxes = {{"kj4atm", 6, 9, {-40, -100, 240, 100}}, {"kj5atm", 12, 15, {-40, -120, 260, 120}}},
                    .endActOn = 16, .marks = {flame(2, 14, 120)}});
// One clip does two jobs: it strikes three times and keeps `zhao2` closed, so shortening it also
// shortens the wait before the next use.
const kit::Child mu = kit::child<FormCoolDown>(
    "mu", kit::CoolDown{.slots = {Slot::zhao2}, .until = 67},
    kit::Effect{.boxes = {{"matm", 2, 5, {-50, -60, 100, 60}}, {"m1atm", 21, 24, {-50, -160, 100, 160}}, {"m2atm", 41, 44, {-50, -60, 100, 60}}},
           .shakes = {{1, 5, 5}, {53, 5, 5}},
           .marks = {{.kind = Mark::Kind::Rock, .from = 2, .to = 60, .x = 0, .y = -40, .size = 90, .color = 0x7A4A30}}});
// The second blow comes late, on frame 77, and the slot stays closed long after it, until 157.
const kit::Child hyz = kit::child<FormCoolDown>(
    "hyz", kit::CoolDown{.slots = {Slot::zhao2}, .until = 157},
    kit::Effect{.boxes = {{"hyz1", 2, 5, {-70, -130, 140, 130}}, {"hyz2", 77, 80, {-90, -150, 180, 150}}},
           .shakes = {{1, 5, 5}, {77, 5, 5}}, .marks = {flame(2, 70, 120), flame(77, 140, 160)}});
// Set down 200 px short of the opponent: the wooden dragon strikes where the opponent stands.
const kit::Child mulong = kit::child<kit::EffectClip>(
    "mulong", kit::Effect{.frames = 40, .boxes = {{"zh1", 4, 7, {140, -120, 120, 120}}, {"zh11", 15, 18, {140, -120, 120, 120}},
                                             {"zh2", 24, 27, {120, -160, 160, 160}}},
                     .marks = {{.kind = Mark::Kind::Flame, .from = 4, .to = 32, .x = 200, .y = -60, .size = 140, .color = L::emberColor}}});
// The super's blast fills the screen ahead: the blow before it has flung the opponent far.
const kit::Child bj = kit::child<kit::EffectClip>(
    "bj", kit::Effect{.frames = 60, .boxes = {{"sbs", 20, 23, {-120, -300, 640, 320}}},
                 .marks = {{.kind = Mark::Kind::Blast, .from = 20, .to = 40, .x = 200, .y = -120, .size = 520, .color = L::emberColor}}});
// `frame` is the firing frame on the form's timeline and sets only the height, 3 px lower per
// frame: 279 gives -82, 283 gives -70 and 287 gives -58, so the three flames fly 12 px apart.
kit::Child shot(int frame) {
    return kit::child<kit::BulletClip>(
        "zh100atm", 4, std::vector<Mark>{flame(1, 4, 40)}, rt::Rectangle{-20, -20, 40, 40},
        Mark{.kind = Mark::Kind::Blast, .size = 50, .color = L::emberColor}).at(60, -70 + (frame - 283) * 3);
}
// A burst thrown forward and down from a fighter in the air, over a standing opponent up to
// 300 px ahead and below.
const rt::Rectangle ahead{0, -100, 320, 220};
// Centred at x 160, the middle of the `ahead` box, so the burst is drawn where it strikes.
Mark flameAhead(int from, int to) {
    return {.kind = Mark::Kind::Flame, .from = from, .to = to, .x = 160, .y = 20, .size = 200, .color = L::emberColor};
}
const kit::Shot triple{.x = kit::Speed{.start = 35, .hit = 1}, .y = kit::Speed{}, .hold = 2, .hits = 1};

}  // namespace

// The carry points cover exactly the two moves that pull the opponent, 招30 (313 to 331) and 铠灵
// (840 to 951). For art given a length, the last frame is start + length - 1: 砍技11 starts at 58
// with 27 frames and goes idle at 84. Change the length and the closing frame together.
SecondFormClip::SecondFormClip() : FormClip(1121, L::second().figure) {
    carryPoint(313, 331);
    carryPoint(840, 951);

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand())
        .at(1, kit::hitFreezes({{3, 50}, {5, 400}, {6, 50}, {7, 25}, {8, 100}, {9, 100}, {11, 400}}), armour())
        .at(5, machine.idle());
    move("防御", 6, M.guard())
        .at(6, armour());
    move("防御恢复", 10, M.guard());
    // Frame 29 goes back to the label, so the steps at 21 and 25 sound again on each round.
    move("走", 13, M.walk())
        .at(13, armour())
        .at({21, 25}, effect.walk())
        .at(29, machine.loop("走"));
    move("起跳", 30, M.crouch());
    move("跳", 33, M.air());
    move("跳中", 36, M.air());
    move("落", 38, M.air());
    // The three specials open on the first frame, so the dash can be broken off at once; the dash
    // speed is stopped at 49, before the return to idle.
    move("瞬步", 41, M.dash())
        .at(41, machine.dash(2.5), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            effect.shadow(255, 0, 0), effect.dash())
        .at(49, machine.dashStop())
        .at(53, machine.idle());
    // Reached from 砍技1 when its `zha` has hit.
    move("砍技11", 58, M.thrust(27))
        .at(58, armour())
        .at(84, machine.idle());
    // The follow-up 跳招 opens at 103, only two frames before idle.
    move("跳砍", 93, M.leap(13, {kit::MoveSketch::hand("tkatm", 3, 6)}))
        .at(93, armour(), machine.setAirMove(true))
        .at(96, effect.shake(3, 3), shine())
        .at(103, machine.opens(Slot::skillAIR, "跳招"))
        .at(105, machine.idle());
    // Flung back and up by the first blow, the form strikes again with a burst thrown down ahead.
    move("跳招", 111, marked(M.leap(22), flameAhead(14, 18)))
        .at(111, machine.isApplyG(false))
        .at(115, machine.move(-20, -10), machine.damping(-1, -0.5), shine())
        .at(118, shine())
        .at(119, machine.stopMove())
        .at(125, shine(), effect.shake(3, 3))
        .at(132, machine.idle());
    // The first blow comes down on the opponent below and ahead, before the leap back.
    hitBox("tzatm", 114, 117, {0, -60, 200, 200});
    // Matches the burst in the art: 111 + 14 is 125.
    hitBox("tz1atm", 125, 128, ahead);
    // The box is live from the first frame, hence the shake and flash at 149. From 156 the attack
    // slot leads on to 砍2.
    move("砍1", 149, M.blow(16, {kit::MoveSketch::hand("k1atm", 0, 3)}))
        .at(149, shine(), effect.shake(3, 3))
        .at(156, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::bisha), machine.opens(Slot::bishaSUPER),
            machine.opens(Slot::zhao2), machine.opens(Slot::skill2))
        .at(164, machine.idle());
    // Entered from 砍1 and also from 砍技21, so it must not rely on what 砍1 has set up.
    move("砍2", 169, M.blow(24, {reaching("k2atm", 3, 6)}))
        .at(169, machine.movePercent(0.5, 0), machine.dampingPercent(0.05, 0))
        .at(172, shine(), effect.shake(3, 3))
        .at(181, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP),
            machine.opens(Slot::zhao3), machine.opens(Slot::skill2), machine.opens(Slot::skill1))
        .at(190, machine.endAct())
        .at(192, machine.idle());
    // Last of the attack chain: it opens specials and skills but no further attack.
    move("砍3", 197, M.thrust(25, {reaching("k3atm", 3, 6)}))
        .at(197, effect.shake(3, 3))
        .at(200, shine(), effect.shake(5, 5))
        .at(212, machine.opens(Slot::bishaSUPER), machine.opens(Slot::skill1), machine.opens(Slot::skill2), machine.opens(Slot::zhao2))
        .at(219, machine.endAct())
        .at(221, machine.idle());
    // The slots open at 233, one frame before the second box (234 to 237), so a quick player can
    // give up that blow for a special or a dash.
    move("招1", 225, M.thrust(19, {reaching("th", 2, 5), reaching("th1", 9, 12)}))
        .at(225, machine.movePercent(1, 0), machine.dampingPercent(0.05, 0))
        .at(233, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3), machine.opens(Slot::dash))
        .at(243, machine.idle());
    // The box is live from 254 to 257 and the hit is asked about at 262, after it has closed;
    // without a hit the move plays on to idle.
    move("砍技1", 252, M.gather(23, {reaching("zhaatm", 2, 5, 220, 140)}))
        .at(252, effect.shake(10, 10), shine())
        .at(262, machine.justHitToPlay("zha", "砍技11"))
        .at(274, machine.idle());
    // The three flames it throws each strike once with zh100.
    repeats("zh100atm", 3);
    // Each flame leaves from its own height, so the frame passed to `shot` must stay equal to the
    // script's frame.
    move("招3", 279, M.thrust(32, {reaching("zh3atm", 1, 4, 240)}))
        .at(279, machine.fire(shot(279), triple), effect.shake(5, 5), shine())
        .at(283, machine.fire(shot(283), triple))
        .at(287, machine.fire(shot(287), triple))
        .at(290, machine.opens(Slot::zhao3, "招30"), machine.opens(Slot::zhao1), machine.opens(Slot::zhao2),
            machine.opens(Slot::skill2, "砍技21"))
        .at(310, machine.idle());
    // The opponent is drawn to `jz` from the first frame, and `mu` is set down 50 px short of it
    // at 326, when the pull has had time to work.
    move("招30", 313, M.thrust(19, {reaching("sh22atm", 1, 4, 240)}))
        .at(313, machine.moveTarget({.followmc = "jz", .speed = 10}))
        .at(326, machine.addAttacker(mu, {.x = kit::atTarget(-50), .gravity = false}))
        .at(331, machine.idle());
    // The pocket-space check stands on the first frame, before the qi at 348 and the wave at 349,
    // so the variant 砍技20 gets neither.
    move("砍技2", 347, M.blow(33, {reaching("kj2atm", 2, 5)}))
        .at(347, spaceCheck("砍技20"))
        .at(348, machine.addQi(10))
        .at(349, machine.addAttacker(sjjl1, still), shine(), effect.shake(3, 3))
        .at(362, machine.opens(Slot::skill2, "砍技21"))
        .at(374, machine.endAct())
        .at(379, machine.idle());
    // Its skill slot leads back to itself from 404, so the move can be repeated; the attack slot
    // joins the sword chain at 砍2.
    move("砍技21", 380, M.blow(42, {reaching("kj21atm", 2, 5)}))
        .at(380, shine(), machine.addAttacker(bang, still))
        .at(404, machine.opens(Slot::skill2, "砍技21"), machine.opens(Slot::attack, "砍2"), machine.opens(Slot::bisha))
        .at(418, machine.endAct())
        .at(421, machine.idle());
    move("砍技20", 422, M.gather(56, {kit::MoveSketch::body("kj20atm", 20, 23)}))
        .at(477, machine.idle());
    // Ends by switching the root to the first form instead of going idle, so attacking is ended
    // beforehand, at 488.
    move("万解", 478, M.gather(15))
        .at(488, machine.endAct())
        .at(492, fighter.doWanKai(2));
    // In pocket space it leaves for 招20 before `mulong` is launched at 500. Otherwise the dragon
    // stands 200 px short, and its box from x 140 to 260 is centred on the opponent: -200 + 200 is
    // 0.
    move("招2", 496, M.thrust(21, {kit::MoveSketch::hand("sh", 1, 4)}))
        .at(496, spaceCheck("招20"))
        .at(500, machine.addAttacker(mulong, {.x = kit::atTarget(-200), .gravity = false}))
        .at(510, machine.endAct())
        .at(516, machine.idle());
    // `hyz` starts with the move and keeps `zhao2` closed beyond this move's 29 frames.
    move("招20", 519, M.gather(29, {kit::MoveSketch::hand("sh1", 10, 13)}))
        .at(519, machine.addAttacker(hyz, still))
        .at(534, machine.addQi(5))
        .at(547, machine.idle());
    move("被打", 548, M.hurt());
    move("击飞", 556, M.air());
    move("击飞_落", 561, M.air());
    move("击飞_弹", 564, M.lying());
    move("击飞_倒", 567, M.lying());
    // Three get-up stretches and two get-up labels: the slow get-up carries the first two
    // (its 613 stays unplayed), the quick one the stretch at 1015.
    move("击飞_起", 570, M.getUp())
        .at(570, machine.addQi(10))
        .at(579, effect.shake(3, 3), shine())
        .at(584, machine.idle())
        .at(613, machine.idle());
    // The heavy shake at 636 falls within the box, live from 635 to 638.
    move("必杀", 627, M.gather(34, {reaching("xzz", 8, 11, 260, 160)}))
        .at(627, effect.shake(5, 5), shine())
        .at(636, effect.shake(20, 20), shine())
        .at(660, machine.idle());
    move("落地", 661, M.crouch())
        .at(663, machine.endAct())
        .at(666, machine.idle());
    // The leap back leaves the opponent far ahead and below: the last blow is a burst thrown at it.
    move("上必杀", 671, marked(marked(M.leap(53), flameAhead(6, 9)), flameAhead(37, 40)))
        .at(671, machine.move(-30, -15), machine.damping(2, 1), effect.jump())
        .at(676, effect.startShake(5, 5), shine(), machine.stopMove(), machine.isApplyG(false))
        .at(677, machine.move(-2, -1))
        .at(680, machine.stopMove())
        .at(707, effect.endShake())
        .at(708, effect.shake(10, 10), shine())
        .at(723, machine.idle());
    // 671 + 6 is 677: box and first burst share their frames, and must be moved together.
    hitBox("xzz1", 677, 680, ahead);
    // Likewise 671 + 37 is 708, where the shake and flash also fall.
    hitBox("xzz2", 708, 711, ahead);
    // The check comes before the special's effect starts at 727, so 铠灵 takes over without it. The
    // form's own blows land at 746 and 754; `bj`, launched at 745, strikes later, on its own frame
    // 20.
    move("超必杀", 724, M.gather(113, {kit::MoveSketch::body("bs21", 22, 25, 200, 160), reaching("bs2", 30, 33, 300, 180)}))
        .at(724, spaceCheck("铠灵"))
        .at(727, effect.bisha(true, ""))
        .at(733, shine())
        .at(745, effect.endBisha(), machine.addAttacker(bj, still))
        .at(746, view.focusSelf(1, 10))
        .at(758, effect.shake(5, 5), shine())
        .at(787, effect.shake(5, 20), shine())
        .at(805, machine.endAct())
        .at(823, effect.endBisha())
        .at(836, machine.idle());
    // The first blow's box opens at 860, after the opponent has been carried to `jz`, its gravity
    // switched off and the fighter moved to it. The last opens at 937, where the pocket space
    // closes: `xr` goes back to 0 and 地图 is removed, so later moves pass their check and play
    // their usual form.
    move("铠灵", 840, M.gather(112, {kit::MoveSketch::body("xzxz", 20, 23), kit::MoveSketch::body("xzxz1", 30, 33), kit::MoveSketch::body("xzxz2", 44, 47),
                                    kit::MoveSketch::body("xzxz3", 51, 54), kit::MoveSketch::body("xzxz4", 73, 76),
                                    kit::MoveSketch::body("xzxz5", 97, 100, 200, 180)}))
        .at(840, fighter.strikeTarget("zn"))
        .at(853, machine.moveTarget({.followmc = "jz", .speed = 0}), view.targetShown(), opponentGravity(false))
        .at(855, view.focusSelf(1.5), opponentGravity(false))
        .at(856, fighter.moveToTarget(-20, 120, true), machine.isApplyG(false))
        .at(869, effect.shake(5, 5), shine())
        .at(884, view.focusSelf(1.5, 30), opponentGravity(false), effect.startShake(10, 10), shine())
        .at(890, effect.endShake())
        .at(891, view.focusTarget(1, 30), effect.shake(30, 30), shine())
        .at(913, effect.shake(10, 5), shine())
        .at(917, effect.startShake(5, 5))
        .at(932, effect.endShake())
        .at(937, effect.shake(10, 10), xr.set(0), machine.removeAttacker("地图"), effect.endBisha())
        .at(951, machine.idle());
    move("开场", 952, M.intro())
        .at(969, machine.idle());
    // A short form of 万解: the switch comes on its second frame.
    move("万解W", 970, M.gather(2))
        .at(971, fighter.doWanKai(2));
    move("起身", 1015, M.getUp())
        .at(1015, machine.movePercent(0.5, 0))
        .at(1019, machine.idle());
    // Stops on its last frame instead of going idle, so the pose is held; 失败 does the same on the
    // timeline's final frame.
    move("胜利", 1020, M.win())
        .at(1093, machine.stop());
    move("失败", 1094, M.lose())
        .at(1121, machine.stop());
}

// Run on entering the stance, guard and walk, and on the first frames of 砍技11 and 跳砍.
kit::Step SecondFormClip::armour() const { return kit::seq(machine.setSteelBody(true), effect.endGlow()); }

}  // namespace threeFormFighter
