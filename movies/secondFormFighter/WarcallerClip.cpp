/*
 * Builds the part of the timeline both forms share, frames 1 to 287, and defines the attack clips,
 * launches and step helpers their tables use. The constructor runs before the body of either
 * form's constructor, so labels such as "跳砍" and "砍6" already exist when a form adds its moves
 * from 288 on. In the other direction, the counter stance here opens "招15" and, for one form,
 * "必杀2", which the derived class must supply. What differs between the forms comes in through the
 * Differences argument and is read while the table is built.
 */
#include "WarcallerClip.h"

#include "EffectClip.h"
#include "GameSprites.h"
#include "WarcallerLook.h"
#include "rt/ScriptError.h"

namespace secondFormFighter {

using kit::Mark;
using kit::MoveSketch;
using kit::Slot;
using L = WarcallerLook;

const kit::Launch WarcallerClip::common{.x = kit::offset(0), .y = kit::offset(0), .gravity = false};
const kit::Launch WarcallerClip::beyondTarget{.x = kit::atTarget(125), .y = kit::atTarget(0), .gravity = false};

// Launched in the air: the boxes reach down to an opponent on the floor.
const kit::Child WarcallerClip::ku = kit::child<kit::EffectClip>(
    "ku", kit::Effect{.frames = 16,
                      .boxes = {{"kuatm", 2, 5, {0, -110, 170, 260}}, {"ku2", 8, 11, {0, -120, 190, 280}}},
                      .marks = {{.kind = Mark::Kind::Slash, .from = 2, .to = 12, .x = 80, .y = 20, .size = 150, .angle = 40,
                                 .color = L::amberColor}}});
// Launched in the air like `ku`, so the boxes reach below the launch point: the first spans from
// 150 px above it to 190 px below. A shake starts with each box.
const kit::Child WarcallerClip::dragon = kit::child<kit::EffectClip>(
    "龙", kit::Effect{.frames = 46,
                      .boxes = {{"sj", 4, 7, {0, -150, 320, 340}}, {"ki2", 24, 27, {0, -150, 340, 340}}},
                      .shakes = {{4, 5, 5}, {24, 5, 5}},
                      .marks = {{.kind = Mark::Kind::Flame, .from = 4, .to = 40, .x = 160, .y = 40, .size = 220,
                                 .color = L::amberColor}}});
// Three boxes strike in turn, but shakes go only with the first and the third, on 3 and 16. The
// boxes start 30 px from the launch point.
const kit::Child WarcallerClip::brute = kit::child<kit::EffectClip>(
    "霍坦", kit::Effect{.frames = 26,
                        .boxes = {{"su", 3, 6, {30, -140, 200, 140}}, {"su1", 10, 13, {30, -130, 210, 130}},
                                  {"su2", 16, 19, {30, -150, 230, 150}}},
                        .shakes = {{3, 5, 5}, {16, 5, 5}},
                        .marks = {{.kind = Mark::Kind::Rock, .from = 3, .to = 22, .x = 120, .y = -60, .size = 120,
                                   .color = L::stoneColor}}});
// The wind mark covers both boxes; the white slash starts with the second, on frame 12.
const kit::Child WarcallerClip::fang = kit::child<kit::EffectClip>(
    "尖牙", kit::Effect{.frames = 22,
                        .boxes = {{"u16", 3, 6, {0, -120, 260, 120}}, {"u161", 12, 15, {0, -130, 280, 130}}},
                        .marks = {{.kind = Mark::Kind::Wind, .from = 3, .to = 18, .x = 130, .y = -60, .size = 160,
                                   .color = L::amberColor},
                                  {.kind = Mark::Kind::Slash, .from = 12, .to = 18, .x = 160, .y = -70, .size = 120,
                                   .angle = -30, .color = 0xFFFFFF}}});

// The look's figure goes to the base class, while the whole look and the effect colour make `M`,
// which draws the moves here and in the derived tables. If counterOpensSuper is false, an empty
// Step takes the place of the extra exit on frame 260.
WarcallerClip::WarcallerClip(int totalFrames, const kit::SketchLook& look, uint32_t color, const Differences& d)
    : CharacterClip(totalFrames, look.figure), M(look, color) {
    set("WARCALLER_MARK", WARCALLER_MARK);
    // Each entry is x, y, width and height from the fighter. "tkanmian" starts only 60 px up and
    // is 220 high, so it reaches 160 px below, which suits an air attack; the ground entries end
    // at the fighter's own height.
    rangeBoxes({{"kanmian", {0, -130, 140, 130}}, {"tkanmian", {0, -60, 150, 220}}, {"kj1mian", {0, -130, 120, 130}},
                {"kj2mian", {0, -130, 130, 130}}, {"zh1mian", {0, -130, 130, 130}}, {"zh2mian", {0, -140, 220, 140}},
                {"zh3mian", {0, -130, 300, 130}}, {"bsmian", {0, -140, 260, 140}}, {"sbsmian", {0, -140, 260, 140}},
                {"cbsmian", {0, -130, 200, 130}}});

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand());
    // The walk has no idle step: frame 24 goes back to its label, and the cycle repeats until
    // something else takes over.
    move("走", 15, M.walk())
        .at(24, machine.loop("走"));
    // The engine plays "防御" on for 3 frames past its first.
    move("防御", 25, M.guard());
    move("防御恢复", 29, M.guard());
    move("起跳", 30, M.crouch());
    move("跳", 31, M.air());
    move("跳中", 32, M.air());
    move("落", 33, M.air());
    // The burst of speed lasts from 35 to 41, and the remaining frames up to 49 are recovery. The
    // super slots open on the first frame, so a dash can be cut short into them.
    move("瞬步", 35, M.dash())
        .at(35, machine.dash(2.5), machine.opens(Slot::bisha, std::nullopt, 100), machine.opens(Slot::bishaUP, std::nullopt, 100),
            machine.opens(Slot::bishaSUPER, std::nullopt, 300), effect.shadow(d.trail[0], d.trail[1], d.trail[2]), effect.dash())
        .at(41, machine.dashStop())
        .at(49, machine.idle());
    // The engine plays "被打" on for 7 frames past its first on a stagger, and "击飞_落" for
    // 3 past its first at the landing.
    move("被打", 50, M.hurt());
    move("击飞", 58, M.air());
    move("击飞_落", 60, M.air());
    move("击飞_弹", 64, M.lying());
    move("击飞_倒", 66, M.lying());
    // Three labels share one run of frames: "起身" joins at 72 and "落地" at 75, and all of them reach
    // the idle step on 79. Shifting this span means shifting the two entries as well.
    move("击飞_起", 68, M.getUp())
        .enters("起身", 72)
        .enters("落地", 75)
        .at(79, machine.idle());
    // The blade box is 140 high here instead of the default 80.
    move("跳砍", 80, M.leap(17, {blade("tkatm", 4, 7, 140)}))
        .at(95, machine.opens(Slot::bisha, std::nullopt, 100))
        .at(96, machine.idle());
    // The dash lasts from 101 to 105, and `ku` is launched on the frame that stops it, so the
    // strike starts where the dash ends.
    move("跳招", 97, M.leap(25))
        .at(101, machine.dash(5.5))
        .at(105, machine.dashStop(), machine.addAttacker(ku, common))
        .at(121, machine.idle());
    // The dragon's 46 frames, counted from 127, end at about 172, ahead of the idle step on 179.
    move("空中必杀", 122, M.leap(58))
        .at(127, machine.isApplyG(false), effect.bisha(false, ""), machine.addAttacker(dragon, common))
        .at(129, effect.endBisha())
        .at(178, machine.endAct())
        .at(179, machine.idle());
    // The ground chain runs through the attack slot: 188 opens "砍2", 201 "砍3", 216 "砍4", 226 "砍5"
    // and 238 "砍6". Each window lasts until the blow goes idle, for this one from 188 to 190.
    // Every move(4, 0) in the chain is paired with a stopMove one or two frames later.
    move("砍1", 180, M.blow(11, {blade("k1atm", 4, 7)}))
        .at(185, machine.move(4, 0))
        .at(187, machine.stopMove())
        .at(188, machine.opens(Slot::attack, "砍2"))
        .at(190, machine.idle());
    move("砍2", 191, M.blow(13, {blade("k2atm", 3, 6)}))
        .at(194, machine.move(4, 0))
        .at(195, machine.stopMove())
        .at(201, machine.opens(Slot::attack, "砍3"))
        .at(202, machine.endAct())
        .at(203, machine.idle());
    move("砍3", 204, M.blow(15, {blade("k3atm", 5, 8)}))
        .at(209, machine.move(4, 0))
        .at(211, machine.stopMove())
        .at(216, machine.opens(Slot::attack, "砍4"))
        .at(217, machine.endAct())
        .at(218, machine.idle());
    move("砍4", 219, M.thrust(10, {blade("k4atm", 4, 7)}))
        .at(224, machine.move(4, 0))
        .at(226, machine.opens(Slot::attack, "砍5"), machine.stopMove())
        .at(227, machine.endAct())
        .at(228, machine.idle());
    move("砍5", 229, M.blow(11, {blade("k5atm", 5, 8)}))
        .at(235, machine.move(4, 0))
        .at(236, machine.stopMove())
        .at(238, machine.opens(Slot::attack, "砍6"))
        .at(239, machine.idle());
    // The chain ends here, with no further attack opened. The label is also entered from the
    // counter strike and from the first form's grab, so it must work without the earlier blows.
    move("砍6", 240, M.blow(19, {blade("k6atm", 6, 9, 90)}))
        .at(257, machine.endAct())
        .at(258, machine.idle());
    // The counter stance: a hit on frames 259 to 267 plays the counter strike instead.
    move("砍技1", 259, M.guard())
        .at(259, machine.addQi(10), machine.setHurtAction("砍技12"))
        .at(260, machine.opens(Slot::zhao1, "招15"),
            d.counterOpensSuper ? machine.opens(Slot::bisha, "必杀2", 100) : kit::Step())
        .at(268, machine.endAct())
        .at(269, machine.idle());
    // Reached through setHurtAction in the stance above. It moves to the opponent on its first
    // frame, because the hit may have come from a distance, and the form's own boxes then strike
    // from there.
    move("砍技12", 270, M.thrust(18, d.counter))
        .at(270, fighter.moveToTarget(3, 0, true), effect.shake(5, 5))
        .at(274, machine.opens(Slot::attack, "砍6"), machine.opens(Slot::zhao1))
        .at(286, machine.endAct())
        .at(287, machine.idle());
}

// The box is tied to the weapon's tip, so it follows the sword through the pose, and dx of -45
// draws it back towards the hilt. The width of 150 is a fixed number chosen against weaponLength
// 92 in WarcallerLook, so a longer sword would not widen it.
kit::Strike WarcallerClip::blade(const char* id, int from, int to, double h) {
    return {.id = id, .from = from, .to = to, .w = 150, .h = h, .joint = kit::Figure::Joint::WeaponTip, .dx = -45};
}

// The fighter is looked up when the step runs, since the clip may have none while the table is
// being built. If there is still none then, the step throws instead of skipping the turn.
kit::Step WarcallerClip::faceRight() const {
    return [this] {
        auto own = kit::sprites::own(*this);
        if (!own) throw rt::ScriptError(className() + ": the clip has no fighter of its own");
        kit::sprites::turnTo(own, 1);
    };
}

// Joins the two openings into one step, so a table can list it beside other steps on a single
// frame.
kit::Step WarcallerClip::walking() const { return kit::seq(machine.opens(Slot::moveLeft), machine.opens(Slot::moveRight)); }

}  // namespace secondFormFighter
