/*
 * Builds the fighter's timeline: the constructor prepares two watches and the range boxes, then
 * registers the moves with the steps their frames run. The small helpers return steps or tests and
 * do nothing by themselves; the work happens when the timeline reaches the frame that holds them.
 * Effects leave the clip through launch(), while the watches act on every stage frame between
 * their start and stop.
 */
#include "ClockHoldClip.h"

#include <cmath>
#include <memory>

#include "ClockHoldEffects.h"
#include "ClockHoldLook.h"
#include "FightSteps.h"
#include "GameSprites.h"
#include "HitFreezes.h"
#include "SparkClip.h"
#include "WallClip.h"
#include "rt/Random.h"
#include "rt/ScriptError.h"

namespace clockHoldFighter {

using kit::Slot;
using kit::when;
using C = ClockHoldEffects;
using L = ClockHoldLook;

const kit::MoveSketch ClockHoldClip::M{L::look(), L::sandColor};

namespace {

// The wall knock's trail spark and crash (the movie's `xiao` and `wall`).
rt::DisplayObjectPtr xiao() { return rt::make<kit::SparkClip>(kit::Spark{.color = L::sandColor}); }
// wallKnock() passes this function and xiao() themselves, not finished clips; each call makes a
// new object. With `slow` at 0 this crash has no slow motion.
rt::DisplayObjectPtr wall() {
    return rt::make<kit::WallClip>(kit::WallImpact{.impact = {.shakeX = 4, .shakeY = 4, .flashes = 1, .slow = 0}, .registersItself = true,
                                                    .color = L::sandColor});
}

}  // namespace

kit::Step ClockHoldClip::launch(const kit::Child& child) const { return machine.addAttacker(child, {.gravity = false}); }

kit::Test ClockHoldClip::hurtBy(const char* id) const { return fighter.justHit(id); }

bool ClockHoldClip::ownHurt() const { return kit::sprites::holdsHurt(kit::sprites::own(*this)); }

// The sprite is made unhittable first and hittable again by a delayed call after 4 ticks. That
// call holds only a weak pointer, so it neither keeps the sprite alive nor touches one that is
// gone. A clip without its own sprite raises a script error instead of skipping the step.
kit::Step ClockHoldClip::keepOffCounteredBlow() const {
    return [this] {
        auto own = kit::sprites::own(*this);
        if (!own) throw rt::ScriptError(className() + ": the clip has no fighter of its own");
        kit::sprites::setHittable(own, false);
        std::weak_ptr<qarn::IGameSprite> kept = own;
        kit::sprites::delayAnimate(own, [kept] {
            if (auto sprite = kept.lock()) kit::sprites::setHittable(sprite, true);
        }, 4);
    };
}

// The throw comes before the crash sequence, so the opponent is already on its way to the side
// when contact is watched for. At 60 ms apart, 20 sparks cover about 1.2 seconds.
kit::Step ClockHoldClip::wallKnock(const char* hit) const {
    return kit::seq(when(fighter.justHit(hit, true), rival.fighter.moveOnce(-1600, 0)),
                    wallCrash.hitTheWall({.crash = wall, .hit = hit, .spark = xiao, .sparks = 20, .contact = true,
                                          .sparkDelay = 60}));
}

kit::Step ClockHoldClip::hitsUp(bool on) { return on ? hitsUpWatch.start() : hitsUpWatch.stop(); }

kit::Step ClockHoldClip::rushOn() { return kit::seq(effect.startShake(2, 2), effect.shadow(0, 0, 0), hitsUp(true)); }

// Takes back the three things rushOn() starts, so the two belong together as a pair.
kit::Step ClockHoldClip::rushOff() { return kit::seq(effect.endShake(), effect.endGhostStep(), hitsUp(false)); }

kit::Step ClockHoldClip::standingSetUp() {
    // One of the two standing loops, even odds: "站立2" played, or frame 1 held.
    const kit::Test secondLoop = [] { return std::lround(rt::random()) + 1 == 1; };
    // The draw is made when this step runs, not when it is built, so each pass through frame 1
    // picks anew. A random value of 0.3 rounds to 0, gives 1 and plays the second loop; 0.7 rounds
    // to 1, gives 2 and leaves the clip on the first.
    return kit::seq(kit::hitFreezes({{3, 40}}), machine.setSteelBody(true, false), effect.endGlow(), beida2.start(),
                    when(secondLoop, machine.gotoAndPlay("站立2")));
}

ClockHoldClip::ClockHoldClip()
    : CharacterClip(totalFrames, L::look().figure),
      beida2(*this, [this] {
          if (fighter.targetStateBetween(12, 13)() || ownHurt()) kit::fight::resume()();
      }),
      hitsUpWatch(*this, fighter.hitsUpHandler()) {
    // Called without an argument, the script method switches the watch off.
    method("hitsUp", [this](std::optional<bool> on) { hitsUpWatch.on(on.value_or(false)); });
    // Each box reaches down to y 0, the fighter's feet. "cbsmian" has the same front reach as
    // "bsmian" (-60 + 380 = 320) but also covers 60 pixels behind.
    rangeBoxes({{"kanmian", {0, -130, 130, 130}}, {"jizhaomian", {0, -130, 200, 130}}, {"zhaomian", {0, -140, 260, 140}},
                {"bsmian", {0, -150, 320, 150}}, {"cbsmian", {-60, -180, 380, 180}}});
    basicMoves();
    skills();
    supers();
    ultimate();
}

// Frame numbers in at() count along the whole timeline, while hit windows such as 6 to 9 of "tk1"
// count within their move. The moves lie end to end: a leap of 19 frames from 318 ends at 336, and
// the next starts at 337. Changing one length therefore shifts every later number. Both air moves
// turn gravity off and stop the fighter before giving it a speed of their own.
void ClockHoldClip::basicMoves() {
    using S = kit::MoveSketch;

    // Frames | Script (one line a row of the table)
    move("站立", 1, M.stand()).enters("站立2", 2)
        .at(1, standingSetUp())
        .at(21, machine.gotoAndPlay("站立2"));
    move("走", 22, M.walk())
        .at({27, 35}, effect.walk(), launch(C::stepDust))
        .at(39, machine.loop("走"));
    move("防御", 40, M.guard());
    move("防御恢复", 44, M.guard());
    move("瞬步", 48, M.dash())
        .at(50, launch(C::airWave))
        .at(51, machine.dash(20), effect.shake(3, 0))
        .at(52, machine.dashStop())
        .at(56, machine.idle());
    move("起跳", 57, M.crouch());
    move("跳", 73, M.air())
        .at(73, effect.jump());
    move("跳中", 79, M.air());
    move("落", 83, M.air());
    move("落地", 88, M.crouch())
        .at(88, effect.touchFloor())
        .at(93, machine.idle());
    move("被打", 94, M.hurt());
    move("击飞", 106, M.air());
    move("击飞_落", 121, M.air());
    move("击飞_弹", 141, M.lying());
    move("击飞_倒", 151, M.lying())
        .at(151, effect.hitFloor(0), machine.addQi(20));
    move("击飞_起", 156, M.getUp())
        .at(167, machine.idle());
    move("起身", 168, M.getUp())
        .at(177, fighter.moveOnce(-20, 0))
        .at(182, machine.idle());
    move("开场", 183, M.intro())
        .at(236, machine.idle());
    // The win and the loss stop on their last frame instead of going idle, so the closing pose
    // stays; without the stop at 293 the win would run on into the loss at 294.
    move("胜利", 237, M.win())
        .at(293, machine.stop());
    move("失败", 294, M.lose())
        .at(317, machine.stop());
    // The air attack, from which the air skill and the air super can follow.
    move("跳砍", 318, M.leap(19, {S::body("tk1", 6, 9, 150, 160)}))
        .at(319, machine.isApplyG(false), machine.stopMove(), machine.addQi(5))
        .at(324, machine.move(20, 0), effect.shake(3, 3), launch(C::airWave))
        .at(327, machine.stopMove())
        .at(331, machine.opens(Slot::skillAIR, "跳招"), machine.opens(Slot::bishaAIR))
        .at(336, machine.idle());
    // The air move with the knock-back hit "tz1".
    move("跳招", 337, M.leap(21, {S::body("tz1", 11, 14, 170, 160)}))
        .at(338, machine.isApplyG(false), machine.stopMove(), machine.addQi(5))
        .at(342, machine.move(-3, 0))
        .at(344, machine.move(-6, 0))
        .at(348, machine.move(45, 0), effect.shake(3, 3))
        .at(349, launch(C::flash))
        .at(350, machine.stopMove())
        .at(352, wallKnock("tz1"))
        .at(357, machine.idle());
}

}  // namespace clockHoldFighter
