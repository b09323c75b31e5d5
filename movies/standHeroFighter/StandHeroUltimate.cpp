/*
 * Plays the counter ultimate, frames 709 to 1397: a start-up, the hold "cbs", the rush "cbs1" and
 * the launch. Two watches hold the opponent in turn, the first from 804 to 1078 and the second
 * from 1079 to 1302. During the second the opponent's HP is put back after each loss and the
 * losses are summed; frame 1364 takes the sum off in one go and launches. An opponent showing its
 * own marked ultimate is left alone by both watches.
 */
#include <algorithm>
#include <cmath>

#include "FighterNumbers.h"
#include "GameSprites.h"
#include "StandHeroClip.h"
#include "rt/ScriptError.h"

namespace standHeroFighter {

using S = kit::MoveSketch;

namespace {

// An opponent showing one of these labels is already falling, hurt or rising, so it is not forced
// to idle at the end and its animation can finish.
const std::vector<std::string> hurtOrGettingUp{"被打", "击飞", "击飞_倒", "击飞_起", "击飞_弹", "击飞_落", "起身"};

}  // namespace

// The step makers return callables, hence the second pair of brackets that runs them. Movement and
// dash are stopped before the action record is checked, so they are already stopped when a missing
// record throws.
void StandHeroClip::stillOpponent() const {
    const auto& m = opposing.machine;
    m.stopMove()();
    m.dashStop()();
    auto action = m.ref().call("getAction").toObject();
    if (!action) throw rt::ScriptError(className() + ": the opponent keeps no action record");
    action->set("isDashing", false);
    action->set("airMove", false);
    action->set("hurtAction", rt::Value(nullptr));
    m.endAct()();
}

// A watch outlives the clip's place on the stage, so it unregisters itself once the clip has no
// parent. From frame 1008 the label is "cbs1" and this does nothing more.
void StandHeroClip::cbsEndAct() {
    if (!parent()) return cbsEnd_.on(false);
    auto held = opponent();
    if (!held || rivalInUltimate()) return;
    const std::string shown = currentLabel();
    if (shown == "cbs" || shown == "cbs2") stillOpponent();
}

// Putting the HP back to the mark makes each loss count once. With a mark of 800 and an HP of 750,
// 50 is added to the sum and the HP returns to 800; the next tick then finds no loss. An HP above
// the mark is left as it is.
void StandHeroClip::targetEndAct() {
    if (!parent()) return targetEnd_.on(false);
    auto held = opponent();
    if (!held || rivalInUltimate()) return;
    auto m = opposing.machine.ref().require();
    m->call("gotoAndStop", {static_cast<int>(tFrame)});
    opposing.machine.isApplyG(false)();
    stillOpponent();
    kit::sprites::setEnergy(held, 0);
    held->set("actionState", 13);
    const double hp = kit::sprites::hp(held);
    if (hp < thp) {
        fthp = fthp + (thp - hp);
        kit::sprites::setHp(held, thp);
    }
}

void StandHeroClip::ultimate() {
    // An opponent in its marked ultimate keeps playing, but its gravity and action state are set
    // all the same.
    const kit::Step holdOpponent = [this] {
        auto held = opponent();
        if (!held) return;
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(fighter.targetClip.resolve());
        if (clip && !rivalInUltimate()) opposing.machine.ref().call("gotoAndStop", {clip->currentFrame()});
        opposing.machine.isApplyG(false)();
        held->set("actionState", 13);
    };
    const kit::Test near = [this] {
        auto held = opponent();
        auto me = own();
        return held && me && std::abs(me->x() - held->x()) < 65;
    };
    // Must run before the second watch starts, here on 1078 against 1079: the watch would
    // otherwise hold the opponent to the frame and HP of an earlier rush and add to its old sum.
    const kit::Step startRush = [this] {
        auto held = opponent();
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(fighter.targetClip.resolve());
        if (!held) return;
        tFrame = clip ? clip->currentFrame() : 0;
        thp = kit::sprites::hp(held);
        fthp = 0;
    };
    const kit::Step rushHitE = [this] { strikes.hitE("cbs1"); };
    // The HP stops at zero: 800 with a sum of 90 leaves 710, with a sum of 850 it leaves 0 and
    // strikes.
    const kit::Step settle = [this] {
        auto held = opponent();
        if (!held) return;
        kit::sprites::setHp(held, std::max(0.0, kit::sprites::hp(held) - fthp));
        // A rush that empties the HP ends the round: the launch strikes at once, so that the
        // fight's knock-out test runs on it.
        if (kit::sprites::hp(held) <= 0) fighter.strikeTarget("cbs5")();
        strikes.hitFly("cbs5", true, 450, 0);
    };
    const kit::Step freeOpponent = [this] {
        auto held = opponent();
        if (!held || fighter.targetShows(hurtOrGettingUp)()) return;
        opposing.machine.idle()();
    };

    // Frames | Script (one line a row of the table)
    move("超必杀", 709, M.gather(94))
        .at(715, [this] { home.call("HurtAction", {"cbs"}); })
        .at(716, [this] {
            if (auto me = own()) me->set("actionState", kit::state::neutral);
        })
        .at(803, machine.idle());
    jumpsTo("cbs");
    // "cbs2" and the rush "cbs1" are entries of the hold: it plays on into them. The rush's
    // box stands on its three runs of frames that keep the opponent hittable, striking on
    // each of their 180 ticks.
    repeats("cbs1", 180);
    // Hand frames are offsets from 804, so 276 to 335 are frames 1080 to 1139. The three "cbs1"
    // runs last 60, 64 and 56 frames, which makes the 180 above; they match the three spans that
    // keep the opponent hittable, and all of these must change together. On 922 a distance under
    // 65 skips the approach and jumps to 1008; exactly 65 still walks.
    move("cbs", 804, M.blow(594, {S::hand("cbs2", 70, 73, 90, 90), S::hand("cbs3", 136, 139, 90, 90),
                                  S::hand("cbs4", 196, 199, 90, 90), S::hand("cbs1", 276, 335, 110, 100),
                                  S::hand("cbs1", 351, 414, 110, 100), S::hand("cbs1", 428, 483, 110, 100),
                                  S::hand("cbs5", 552, 555, 120, 110)}))
        .enters("cbs2", 980)
        .enters("cbs1", 1008)
        .at(804, cbsEnd_.start(), machine.isApplyG(false), holdOpponent)
        .at(859, fighter.setDirectToTarget())
        .at(922, kit::when(near, machine.gotoAndPlay("cbs1")))
        .at(938, fighter.moveToTarget(-60, 0, false), machine.isApplyG(true))
        .at(955, machine.isApplyG(true), fighter.setDirectToTarget(), machine.movePercent(0.2, 0))
        .at(1007, machine.stopMove(), fighter.setDirectToTarget())
        .at(1078, cbsEnd_.stop(), startRush)
        .at(1079, targetEnd_.start())
        .every(1082, 1138, 2, rushHitE)
        .every(1156, 1204, 2, rushHitE)
        .at({1208, 1212, 1216}, rushHitE)
        .every(1232, 1270, 2, rushHitE)
        .at({1274, 1278, 1282, 1286}, rushHitE)
        .during(1080, 1139, fighter.targetHittable())
        .during(1155, 1218, fighter.targetHittable())
        .during(1232, 1287, fighter.targetHittable())
        .at(1302, targetEnd_.stop())
        .at(1364, settle)
        .at(1365, effect.shake(15, 15))
        .during(1366, 1372, [this] { strikes.touWall("cbs5"); })
        .at(1374, freeOpponent)
        .at(1397, machine.idle());
}

}  // namespace standHeroFighter
