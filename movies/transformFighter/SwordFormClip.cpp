/*
 * Builds the sword form's clip: shared sketches and child clips are static, and the constructor
 * sets the range boxes and then fills the timeline through basicMoves, skills and supers. In
 * basicMoves, scripts use absolute frames and strikes use offsets from the move's start. The five
 * ground blows link through the attack slot, each naming the label that the next press plays. Some
 * of those labels enter a move partway, to skip its wind-up.
 */
#include "SwordFormClip.h"

#include "BulletClip.h"
#include "EffectClip.h"
#include "TransformLook.h"

namespace transformFighter {

using kit::Mark;
using kit::MoveSketch;
using kit::Slot;
using L = TransformLook;

// M draws the poses, while S makes the strikes that follow the blade; a ground blow below combines
// the two.
const kit::MoveSketch SwordFormClip::M{L::sword(), L::steelColor};
const kit::StrikeSet SwordFormClip::S{{.blade = {150, 100}, .bladeBack = 55}};

// The hit rectangle is centred on the bullet's origin, 35 to each side and 45 up and down. The
// last mark is a separate spark, not part of the flight's list.
const kit::Child SwordFormClip::zh1atm = kit::child<kit::BulletClip>(
    "zh1atm", 4,
    std::vector<Mark>{{.kind = Mark::Kind::Slash, .from = 1, .to = 4, .x = 0, .y = 0, .size = 70, .angle = 90, .color = L::steelColor},
                      {.kind = Mark::Kind::Wind, .from = 1, .to = 4, .x = -20, .y = 0, .size = 50, .color = 0xE8F0FF}},
    rt::Rectangle{-35, -45, 70, 90}, Mark{.kind = Mark::Kind::Spark, .size = 70, .color = L::steelColor});
// The box stands on the clip's origin, 90 to each side and 150 high, and is live on frames 3 to 6
// only; the marks play on to 14 without hitting.
const kit::Child SwordFormClip::fanzhi = kit::child<kit::EffectClip>(
    "fanzhi", kit::Effect{.frames = 20,
                          .boxes = {{"zh32atm", 3, 6, {-90, -150, 180, 150}}},
                          .marks = {{.kind = Mark::Kind::Slash, .from = 3, .to = 10, .x = 0, .y = -75, .size = 150, .angle = 30,
                                     .color = L::steelColor},
                                    {.kind = Mark::Kind::Shards, .from = 4, .to = 14, .x = 0, .y = -75, .size = 120,
                                     .color = 0xB0B8C8}}});
// It uses the same box and timing as fanzhi under another strike id, so each can have its own
// attack entry.
const kit::Child SwordFormClip::shuai1 = kit::child<kit::EffectClip>(
    "shuai1", kit::Effect{.frames = 20,
                          .boxes = {{"sh12atm", 3, 6, {-90, -150, 180, 150}}},
                          .marks = {{.kind = Mark::Kind::Blast, .from = 3, .to = 12, .x = 0, .y = -70, .size = 140,
                                     .color = L::steelColor}}});

kit::Step SwordFormClip::blueTrail() const { return effect.shadow(0, 0, 255); }

kit::Step SwordFormClip::white() const { return effect.shine(0xFFFFFF); }

SwordFormClip::SwordFormClip() : CharacterClip(totalFrames, L::sword().figure) {
    set("IS_VEXAR", IS_VEXAR);
    rangeBoxes({{"kanmian", {0, -130, 150, 130}}, {"tkanmian", {0, -60, 150, 220}}, {"kj1mian", {0, -130, 200, 130}},
                {"kj2mian", {0, -130, 160, 130}}, {"zh1mian", {0, -130, 400, 130}}, {"zh2mian", {0, -130, 300, 130}},
                {"zh3mian", {0, -130, 120, 130}}, {"tzmian", {0, 0, 200, 220}}, {"bsmian", {0, -150, 220, 150}},
                {"sbsmian", {0, -150, 160, 150}}, {"cbsmian", {0, -150, 260, 150}}});
    basicMoves();
    skills();
    supers();
}

void SwordFormClip::basicMoves() {
    // An air blow's box reaching down from the sword to an opponent standing below.
    const auto below = [](const char* id, int from, int to) {
        return kit::Strike{.id = id, .from = from, .to = to, .w = 160, .h = 240, .joint = kit::Figure::Joint::Hip, .dx = 60, .dy = 90};
    };

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand()).held();  // 1: an empty script
    move("走", 12, M.walk())
        .at({13, 18, 23}, effect.walk())
        .at(26, machine.loop("走"));
    // The supers open at 35 and the attack at 36. That attack goes to 砍3攻击, frame 172, and so
    // skips the third blow's six wind-up frames.
    move("瞬步", 27, M.dash())
        .at(34, blueTrail())
        .at(35, machine.dash(2.5), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            effect.dash())
        .at(36, machine.opens(Slot::attack, "砍3攻击"))
        .at(44, machine.dashStop())
        .at(46, machine.idle());
    move("防御", 47, M.guard()).held();
    move("防御恢复", 51, M.guard()).held();
    move("起跳", 53, M.crouch()).held();
    move("跳", 57, M.air()).held();
    move("跳中", 61, M.air()).held();
    move("落", 65, M.air()).held();
    move("落地", 72, M.crouch())
        .at(78, machine.idle());
    // The strike is live on frames 85 to 87, the recoil comes at 88 and the dive opens at 92.
    // Gravity goes off at 83, before the hit, so that the fighter does not sink through it.
    move("跳砍", 79, M.leap(22, {below("tkatm", 6, 8)}))
        .at(83, machine.setAirMove(true), machine.isApplyG(false))
        .at(88, machine.move(-5, -5), machine.damping(0.2, 0.2))
        .at(92, machine.opens(Slot::skillAIR, "跳招"))
        .at(101, machine.idle());
    // The dive reaches on to an opponent a late 跳砍 pushed back.
    kit::Strike dive = below("tzatm", 10, 13);
    dive.w = 240;
    dive.dx = 80;
    // Frames 112 to 120 repeat until the fighter lands, which the floor target set at 110 turns
    // into a jump to 跳招3; nothing else in this table leaves the loop. The energy is added at 110,
    // outside the loop, so a long fall earns it once. The strike, offsets 10 to 13, lies inside
    // the loop on frames 112 to 115. 跳招3 clears the blue trail at 122.
    move("跳招", 102, M.leap(26, {dive}))
        .enters("跳招2", 112)
        .enters("跳招3", 121)
        .at(102, machine.isApplyG(false))
        .at(110, machine.addQi(5), machine.setTouchFloor("跳招3", true), machine.isApplyG(true), machine.movePercent(-0.5, -0.5),
            blueTrail())
        .at(112, machine.movePercent(2, 1.5))
        .at(120, machine.loop("跳招2"))
        .at(122, effect.endShadow())
        .at(127, machine.idle());
    // The step forward at 133 falls on the first strike frame, and 137 both stops it and opens the
    // second blow, leaving seven frames before the idle.
    move("砍1", 128, M.blow(17, {S.blade("k1atm", 5, 7)}))
        .at(133, machine.movePercent(0.25, 0))
        .at(137, machine.opens(Slot::attack, "砍2"), machine.stopMove())
        .at(144, machine.idle());
    // 147: an empty script.
    move("砍2", 145, M.blow(21, {S.blade("k2atm", 5, 7)}))
        .at(149, machine.movePercent(0.5, 0))
        .at(156, machine.opens(Slot::attack, "砍3"), machine.opens(Slot::skill2, "砍技2无前摇"), machine.opens(Slot::zhao1, "招1攻击"),
            machine.stopMove())
        .at(163, machine.endAct())
        .at(165, machine.idle());
    // The extra label sits on the first strike frame, offset 6 from 166, so an entry from the dash
    // loses no part of the hit or the lunge. The fourth blow opens at 177, after the strike ends
    // at 174, and turns to the target at 198 before its own lunge at 204.
    move("砍3", 166, M.thrust(31, {S.blade("k3atm", 6, 8)}))
        .enters("砍3攻击", 172)
        .at(172, machine.movePercent(2.5, 0), machine.dampingPercent(0.1, 0), fighter.setCross(true), effect.dash())
        .at(177, machine.opens(Slot::dash), machine.opens(Slot::skill1), machine.opens(Slot::zhao2), machine.opens(Slot::attack, "砍4"))
        .at(182, machine.endAct(), machine.opens(Slot::dash))
        .at(196, machine.idle());
    // The third blow's dash can end on the opponent, so the turning cuts of the fourth and
    // fifth reach both ways about the body.
    move("砍4", 197, M.blow(27, {MoveSketch::body("k4atm", 8, 10, 300, 110)}))
        .at(198, fighter.setDirectToTarget())
        .at(204, machine.movePercent(2, 0), machine.dampingPercent(0.2, 0))
        .at(210, machine.opens(Slot::bishaSUPER))
        .at(213, machine.opens(Slot::skill1), machine.opens(Slot::attack, "砍5"))
        .at(217, machine.endAct())
        .at(223, machine.idle());
    // This ends the attack chain: no further attack opens, but a super, 招21 and the jump do at
    // 231, just after the strike on frames 227 to 229.
    move("砍5", 224, M.blow(29, {MoveSketch::body("k5atm", 3, 5, 300, 120)}))
        .at(226, machine.movePercent(1.2, 0), machine.dampingPercent(0.1, 0))
        .at(231, machine.opens(Slot::bishaUP), machine.opens(Slot::zhao2, "招21"), machine.opens(Slot::jump))
        .at(237, machine.endAct(), machine.opens(Slot::jump))
        .at(252, machine.idle());
}

}  // namespace transformFighter
