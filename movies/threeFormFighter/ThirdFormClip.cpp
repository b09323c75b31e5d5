/*
 * Lays the third form out as one table of moves on a single timeline, with steps at absolute frame
 * numbers that run as the playhead reaches them. An attack leaves its stretch by jumping to
 * another label, by going idle or by switching the root to its frame 2. Where a move renews the
 * timer, the old one is dropped a frame or two before the new one is added. Move starts, sketch
 * lengths, step frames and carry ranges depend on each other and have to be shifted together.
 */
#include "ThirdFormClip.h"

#include "BulletClip.h"
#include "MoveSketch.h"
#include "ShurikenClip.h"
#include "ThreeFormLook.h"

namespace threeFormFighter {

using kit::Mark;
using kit::Slot;
using kit::when;
using L = ThreeFormLook;

namespace {

// The poses come from here and the drawn figure from a second call to third() in the constructor,
// so an edit of that look reaches both.
const kit::MoveSketch M{L::third(), L::voidColor};

const kit::Child bi = kit::child<kit::BulletClip>(
    "bi", 4,
    std::vector<Mark>{{.kind = Mark::Kind::Spark, .from = 1, .to = 4, .x = 0, .y = 0, .size = 30, .color = L::voidColor}},
    rt::Rectangle{-16, -16, 32, 32}, Mark{.kind = Mark::Kind::Blast, .size = 40, .color = L::voidColor});
const kit::Shot dart{.x = kit::Speed{.start = 20, .hit = 1}, .y = kit::Speed{}, .hold = 2, .hits = 1};

}  // namespace

ThirdFormClip::ThirdFormClip() : FormClip(597, L::third().figure) {
    const auto dropTimer = [this] { return machine.removeAttacker("bian"); };
    const auto startTimer = [this] { return machine.addAttacker(bian, still); };
    const auto carry = [this](double speed) { return machine.moveTarget({.followmc = "jz", .speed = speed}); };
    carryPoint(74, 112);  // the grab's carry, armed again at its neutral, ends with the move
    // The range is exactly the move "吸入", first frame to last, as the next one is exactly "入"; if
    // either move shifts, its range has to follow.
    carryPoint(234, 293);
    carryPoint(439, 464);
    // Placed on frame 188 alone, at (60, -70), the same point the two darts leave from.
    place(188, 188, "swslj", [] { return rt::make<ShurikenClip>(); }).at(60, -70);

    // Frames | Script (one line a row of the table)
    // No "站立1": the space clip's call on it finds none here, so "入" goes on to its switch.
    move("站立", 1, M.stand())
        .at(2, machine.idle());
    move("防御", 3, M.guard());
    move("防御恢复", 7, M.guard());
    // The loop passes frame 10 again and asks for the shadow anew. The walk has no step that ends
    // it, so the get-up and several attacks do that early in their own frames.
    move("走", 10, M.walk())
        .at(10, effect.shadow(0, 0, 0))
        .at({18, 24}, effect.walk())
        .at(26, machine.loop("走"));
    move("落地", 27, M.crouch())
        .at(31, machine.idle());
    move("起身", 32, M.getUp())
        .at(32, effect.endShadow())
        .at(64, machine.idle());
    move("起跳", 65, M.crouch());
    move("跳", 67, M.air());
    move("跳中", 69, M.air());
    move("落", 71, M.air());
    // The sketch's first number is the move's length: 74 to 97 is 24 frames. The catch is tested
    // on the odd frames from 77 to 95; with none by then, 97 goes idle and "砍2" is not entered.
    move("砍1", 74, M.thrust(24, {kit::MoveSketch::hand("sw", 8, 11, 90, 70)}))
        .at(74, dropTimer(), effect.endShadow())
        .at(76, startTimer(), fighter.setCross(true))
        .every(77, 95, 2, when(fighter.justHit("sw"), machine.gotoAndPlay("砍2")))
        .during(77, 96, carry(20))
        .at(97, machine.idle(), carry(20));
    move("砍2", 98, M.blow(15, {kit::MoveSketch::tip("bian1atm", 3, 6)}))
        .at({98, 99}, carry(20))
        .at(102, dropTimer())
        .at(104, view.targetHidden())
        .at(112, machine.gotoAndPlay("吸入"));
    move("砍技1", 113, M.gather(59, {reaching("huoatm", 10, 13), reaching("huo1atm", 25, 28, 240)}))
        .at(114, dropTimer(), effect.endShadow())
        .at(116, machine.addQi(10), startTimer())
        .at(121, effect.shake(0, 3))
        .at(142, machine.opens(Slot::zhao2), machine.opens(Slot::skill1))
        .at(164, dropTimer())
        .at(165, dropTimer(), fighter.doWanKai(2));  // the second drop first: the clip leaves the root with the switch
    // The two darts it throws each strike once with bi.
    repeats("bi", 2);
    // The tests fall on even frames up to 220 and on odd ones from 221 to 231, ahead of the idle
    // step at 233. The shuriken's own frame 42 is a second route to the same label.
    move("招1", 172, M.thrust(62))
        .at(172, effect.endShadow())
        .at({176, 180}, machine.fire(bi.at(60, -70), dart), shine())
        .at(188, shine())
        .every(190, 220, 2, when(fighter.justHit("swslj"), machine.gotoAndPlay("吸入")))
        .at({221, 223, 225, 227, 229, 231}, when(fighter.justHit("swslj"), machine.gotoAndPlay("吸入")))
        .at(233, machine.idle());
    // The hold catches once more with sw the opponent that the grab or the shuriken caught with it.
    repeats("swatm", 2);
    // It can be entered from "砍2", from the shots or by the shuriken, so it hides the target
    // itself instead of relying on frame 104. Its follow-ups open at 240 but the target is shown
    // only at 277; "入" can therefore begin with the target still hidden, and shows it at 455.
    move("吸入", 234, M.gather(60, {kit::MoveSketch::body("swatm", 4, 7)}))
        .at(236, view.targetHidden(), dropTimer(), effect.endShadow())
        .at(237, carry(0), dropTimer())
        .at(238, startTimer())
        .at(240, machine.opens(Slot::skill1, "暴风"), machine.opens(Slot::skill2, "杀"), machine.opens(Slot::zhao2, "入"))
        .at(276, machine.endAct())
        .at(277, view.targetShown())
        .at(292, dropTimer())
        .at(293, fighter.doWanKai(2));
    // isApplyG(false) at 297 comes ahead of the (20, -30) push at 300, and setAirMove follows it;
    // keep that order when retiming the leap.
    move("砍技2", 294, M.leap(38, {kit::MoveSketch::body("sw1atm", 6, 9)}))
        .at(295, machine.addQi(10))
        .at(296, dropTimer(), effect.endShadow())
        .at(297, machine.addQi(10), machine.isApplyG(false))
        .at(298, startTimer())
        .at(300, fighter.moveOnce(20, -30))
        .at(301, machine.setAirMove(true))
        .at(328, machine.endAct())
        .at(330, dropTimer())
        .at(331, fighter.doWanKai(2));
    move("招2", 332, M.blow(48, {reaching("shaatm", 11, 14, 260), reaching("sha1atm", 18, 21, 240)}))
        .at(333, dropTimer(), effect.endShadow())
        .at(335, startTimer())
        .at(336, view.targetShown())
        .at(343, shine())
        .at(346, effect.shake(3, 3))
        .at(350, shine(), effect.shake(3, 3))
        .at(354, effect.shake(3, 3))
        .at(358, shine())
        .at(361, shine(), effect.shake(5, 5))
        .at(366, machine.opens(Slot::zhao2))
        .at(377, dropTimer())
        .at(379, fighter.doWanKai(2));
    move("必杀", 380, M.gather(59, {reaching("sha2atm", 20, 23, 240), kit::MoveSketch::body("sha3atm", 35, 38, 180, 140)}))
        .at(380, dropTimer())
        .at(382, startTimer())
        .at(421, view.targetShown())
        .at(436, dropTimer())
        .at(438, fighter.doWanKai(2));
    // The space clip is added at 450 and calls its owner on its own frame 14, about 463 here; a
    // label "站立1" in this clip would pull the playhead away just before the switch at 464.
    move("入", 439, M.thrust(26))
        .at(439, dropTimer())
        .at(441, startTimer())
        .at(450, machine.addAttacker(space, still))
        .at(452, carry(0), dropTimer(), machine.addAttacker(cha, still))
        .at(455, view.targetShown())
        .at(462, dropTimer())
        .at(464, fighter.doWanKai(2));
    move("暴风", 465, M.gather(1))
        .at(465, shine(), fighter.doWanKai(2));  // the flash first: the clip leaves the root with the switch
    // The whip strikes as the hold's kill: in the grab the catch comes first and leads away.
    move("杀", 466, M.blow(13, {kit::MoveSketch::tip("bianatm", 4, 7, 110, 80)}))
        .at(478, fighter.doWanKai(2));
    move("被打", 479, M.hurt());
    move("击飞", 487, M.air());
    move("击飞_落", 492, M.air());
    move("击飞_弹", 497, M.lying());
    move("击飞_倒", 505, M.lying());
    move("击飞_起", 513, M.getUp())
        .at(513, machine.movePercent(0.5, 0))
        .at(520, machine.idle());
    move("开场", 521, M.intro())
        .at(535, machine.idle());
    move("上必杀", 536, M.gather(17))
        .at(552, fighter.doWanKai(2));
    // Without the stop at 572 the playhead would run on into the defeat pose at 573.
    move("胜利", 553, M.win())
        .at(572, machine.stop());
    // 573 to 597 ends on the total handed to FormClip, so a move added after this one needs a
    // larger total.
    move("失败", 573, M.lose())
        .at(597, machine.stop());
}

}  // namespace threeFormFighter
