/*
 * Builds the storm form's whole 800-frame timeline in the constructor. basicMoves fills frames 1
 * to 142 and 641 to 800, and attacks fills 143 to 640. Script frames are absolute, while strike
 * frames are offsets from the move's first frame, so the two must be shifted together. Blows chain
 * through slots that a script opens partway through a move; with no input taken, the move runs on
 * to its idle step.
 */
#include "StormFormClip.h"

#include "TransformLook.h"

namespace transformFighter {

using kit::MoveSketch;
using kit::Slot;
using L = TransformLook;

const kit::MoveSketch StormFormClip::M{L::storm(), L::stormColor};

kit::Step StormFormClip::gold() const { return effect.shine(L::stormColor); }

StormFormClip::StormFormClip() : CharacterClip(totalFrames, L::storm().figure) {
    // Boxes are x, y, width and height with y growing downwards. Ground boxes end at 0, while
    // "tzmian" runs from 0 to 220, below the fighter, for use from the air.
    rangeBoxes({{"kanmian", {0, -130, 140, 130}}, {"tkanmian", {0, -60, 140, 220}}, {"kj1mian", {0, -130, 220, 130}},
                {"kj2mian", {0, -130, 120, 130}}, {"zh1mian", {0, -130, 150, 130}}, {"zh2mian", {0, -130, 300, 130}},
                {"zh3mian", {0, -160, 140, 160}}, {"tzmian", {0, 0, 200, 220}}, {"bsmian", {0, -150, 200, 150}},
                {"sbsmian", {0, -150, 180, 150}}, {"cbsmian", {0, -150, 200, 150}}});
    basicMoves();
    attacks();
}

void StormFormClip::basicMoves() {
    // Hangs a tall box from the hip, shifted 90 downwards, so an air blow can still meet an
    // opponent on the ground.
    const auto below = [](const char* id, int from, int to) {
        return kit::Strike{.id = id, .from = from, .to = to, .w = 160, .h = 240, .joint = kit::Figure::Joint::Hip, .dx = 60, .dy = 90};
    };

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand()).held();
    move("走", 8, M.walk())
        .at({9, 13, 17}, effect.walk())
        .at(20, machine.loop("走"));
    // The dash proper lasts from 23 to 30; the four frames up to the idle at 34 are its recovery.
    move("瞬步", 21, M.dash())
        .at(22, effect.shadow(242, 200, 48))
        .at(23, machine.dash(3), effect.dash())
        .at(30, machine.dashStop())
        .at(34, machine.idle());
    move("防御", 35, M.guard()).held();
    move("防御恢复", 39, M.guard()).held();
    move("起跳", 41, M.crouch()).held();
    move("跳", 45, M.air()).held();
    move("跳中", 49, M.air()).held();
    move("落", 53, M.air()).held();
    move("落地", 57, M.crouch())
        .at(62, machine.idle());
    // The strike at offsets 4 to 6 is live on frames 67 to 69, so the dive opens at 70, once the
    // slash has had its chance to hit. Gravity is off from the first frame to hold the height.
    move("跳砍", 63, M.leap(18, {below("tkatm", 4, 6)}))
        .at(63, machine.isApplyG(false))
        .at(66, machine.movePercent(1, -0.5), machine.damping(0.2, 0.2))
        .at(70, machine.opens(Slot::skillAIR, "跳招"))
        .at(80, machine.idle());
    // The dive: a landing ends it at once.
    move("跳招", 81, M.leap(16, {below("tzatm", 5, 8)}))
        .at(81, machine.isApplyG(false))
        .at(85, machine.movePercent(1.5, 2), machine.setTouchFloor("落地", true))
        .at(96, machine.idle());
    // The blow hits on frames 100 to 102 and its follow-ups open at 104, which leaves four frames
    // before the idle step at 108.
    move("砍1", 97, M.blow(12, {MoveSketch::hand("k1atm", 3, 5, 110, 90)}))
        .at(98, machine.movePercent(0.3, 0))
        .at(104, machine.opens(Slot::attack, "砍2"), machine.opens(Slot::skill1), machine.opens(Slot::zhao1))
        .at(108, machine.idle());
    // It hits on frames 113 to 115. The third blow and the two skills open at 117, ahead of the
    // endAct at 120.
    move("砍2", 109, M.blow(15, {MoveSketch::hand("k2atm", 4, 6, 120, 100)}))
        .at(110, machine.movePercent(0.5, 0))
        .at(117, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::zhao2), machine.opens(Slot::skill2))
        .at(120, machine.endAct())
        .at(123, machine.idle());
    // The last blow of the chain opens no further attack, only two supers and a skill, at 134
    // after its hit on frames 129 to 131.
    move("砍3", 124, M.thrust(19, {MoveSketch::hand("k3atm", 5, 7, 140, 120)}))
        .at(125, machine.movePercent(1, 0), machine.dampingPercent(0.1, 0))
        .at(134, machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::zhao3))
        .at(137, machine.endAct())
        .at(142, machine.idle());

    // The stagger plays seven frames of "被打" before the engine holds it.
    move("被打", 641, M.hurt()).held();
    // These knockdown labels have no script that leaves them; only 击飞_起 below returns to idle, at
    // 680.
    move("击飞", 650, M.air()).held();
    move("击飞_落", 655, M.air()).held();
    move("击飞_弹", 660, M.lying()).held();
    move("击飞_倒", 665, M.lying()).held();
    move("击飞_起", 670, M.getUp())
        .at(680, machine.idle());
    // The negative percentage carries the fighter backwards while rising.
    move("起身", 681, M.dash())
        .at(684, machine.movePercent(-1, 0))
        .at(692, machine.idle());
    // Entered by the transformation, in the transforming state: its end lifts the screen.
    move("开场", 693, M.intro())
        .at(720, gold())
        .at(740, effect.endWanKai())
        .at(741, machine.idle());
    // The win and lose moves end in a stop on their last frames, 780 and 800, so a win does not
    // play on into the lose pose.
    move("胜利", 742, M.win())
        .at(780, machine.stop());
    move("失败", 781, M.lose())
        .at(800, machine.stop());
}

// The ordinary skills and throws each add energy on their second frame, from 5 for 招1 to 20 for
// 摔2. The three supers add none and instead open the super screen, which each closes before its
// first strike.
void StormFormClip::attacks() {
    const auto body = [](const char* id, int from, int to, double w = 200, double h = 150) { return MoveSketch::body(id, from, to, w, h); };
    const auto hand = [](const char* id, int from, int to) { return MoveSketch::hand(id, from, to, 110, 110); };
    // The super's rake, then its finisher while the opponent still reels.
    const std::vector<kit::Strike> claws{body("bs1atm", 30, 32), body("bs2atm", 42, 45, 240, 170)};

    // Frames | Script (one line a row of the table)
    move("砍技1", 143, M.thrust(26, {body("kj1atm", 8, 11, 220, 150)}))
        .at(144, machine.addQi(10))
        .at(149, machine.movePercent(2.5, 0), machine.dampingPercent(0.2, 0), effect.dash())
        .at(160, machine.endAct())
        .at(168, machine.idle());
    // The grab holds the opponent for the slam, as far off as the slam strikes.
    move("砍技2", 169, M.gather(37, {body("kj2atm", 3, 5, 220, 140), body("kj21atm", 22, 25, 220, 170)}))
        .at(170, machine.addQi(10))
        .at(190, effect.shake(4, 4))
        .at(205, machine.idle());
    // Two hits in one move: the claw on frames 210 to 212, after the step forward at 208, then a
    // wider body box on 218 to 221.
    move("招1", 206, M.blow(21, {hand("zh1atm", 4, 6), body("zh11atm", 12, 15)}))
        .at(207, machine.addQi(5))
        .at(208, machine.movePercent(0.6, 0))
        .at(226, machine.idle());
    // The rush starts at 232 and the box opens at offset 8, frame 235, so the fighter is already
    // moving when it hits.
    move("招2", 227, M.thrust(28, {body("zh2atm", 8, 11, 220, 150)}))
        .at(228, machine.addQi(10))
        .at(232, machine.movePercent(2.5, 0), machine.dampingPercent(0.15, 0), effect.dash(), effect.shadow(242, 200, 48))
        .at(248, machine.endAct())
        .at(254, machine.idle());
    // The flash at 262 falls on the first frame of the strike, offset 7 from 255.
    move("招3", 255, M.gather(26, {body("zh3atm", 7, 10, 240, 200)}))
        .at(256, machine.addQi(10))
        .at(262, gold())
        .at(280, machine.idle());
    move("摔1", 281, M.blow(30, {hand("sh1atm", 3, 5), body("sh12atm", 20, 23)}))
        .at(282, machine.addQi(10))
        .at(310, machine.idle());
    // The three strikes start on frames 314, 329 and 341, and the shake is timed to the last. A
    // change to the third offset has to move the shake as well.
    move("摔2", 311, M.gather(46, {hand("sh2atm", 3, 5), body("sh22atm", 18, 21), body("sh222atm", 30, 33, 240, 170)}))
        .at(312, machine.addQi(20))
        .at(341, effect.shake(5, 5))
        .at(356, machine.idle());
    // The screen ends at 385, the fighter moves at 386 and the first claw hits on 387 to 389. The
    // finisher follows on 399 to 402.
    move("必杀", 357, M.blow(99, claws))
        .at(360, effect.bisha(false, "岚生1"))
        .at(385, effect.endBisha())
        .at(386, machine.movePercent(1.5, 0), machine.dampingPercent(0.1, 0))
        .at(445, machine.endAct())
        .at(455, machine.idle());
    // The screen lifts at 480, two frames before the strike opens together with the flash at 482.
    move("上必杀", 456, M.thrust(65, {body("sbsatm", 26, 29, 220, 200)}))
        .at(458, effect.bisha(false, "岚生2"))
        .at(480, effect.endBisha())
        .at(482, gold())
        .at(483, effect.shake(5, 5))
        .at(520, machine.idle());
    // The strike is live on frames 583 to 586, after the screen ends at 580, with the flash and
    // shake on its last two frames. It is the only super here that passes true to bisha.
    move("超必杀", 521, M.gather(120, {body("cbsatm", 62, 65, 260, 200)}))
        .at(523, effect.bisha(true, "岚生3"))
        .at(580, effect.endBisha())
        .at(585, gold())
        .at(586, effect.shake(6, 6))
        .at(640, machine.idle());
}

}  // namespace transformFighter
