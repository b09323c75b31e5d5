/*
 * Lays out the moves of both giant allies on one timeline and runs the watches that govern them.
 * The standing frames start the three watches, which then work beside whatever move is playing.
 * They find the ally's fighter through `main` and its enemy through that fighter's target. The
 * root's `hp` links the watches to the time bar: once it is 0 or below, the life step makes the
 * ally fall.
 */
#include "AllyClip.h"

#include <cmath>

#include "EffectClip.h"
#include "GameSprites.h"
#include "GiantFormLook.h"
#include "TimeBar.h"
#include "rt/ScriptError.h"
#include "rt/Unanswered.h"

namespace giantFormFighter {

using kit::Mark;
using kit::Slot;

namespace {

const kit::Child groundEffect = kit::child<kit::EffectClip>(
    "地面特效", kit::Effect{.frames = 42, .crossMap = true, .removals = {40},
                        .marks = {{.kind = Mark::Kind::Crack, .from = 2, .to = 38, .x = 60, .y = 0, .size = 220,
                                   .color = GiantFormLook::stoneColor},
                                  {.kind = Mark::Kind::Smoke, .from = 4, .to = 36, .x = 60, .y = -30, .size = 160,
                                   .color = GiantFormLook::stoneColor}}});

}  // namespace

AllyClip::AllyClip(bool first) : GiantFormClip(MOVES + STANDARD_POSES, GiantFormLook::ally(first).figure) {
    const kit::MoveSketch M{GiantFormLook::ally(first), first ? 0xFFD060 : 0x80D0FF};
    // The box name must belong to an attack that the ally's root registers. The second ally has
    // only "k1", so the name passed in is ignored for it: `blow("zh12atm", 50, 53)` gives
    // "zh12atm" to the first ally and "k1atm" to the second.
    const auto blow = [first](const char* firstBox, int from, int to) {
        return kit::MoveSketch::hand(first ? firstBox : "k1atm", from, to, 110, 110);
    };
    rangeBoxes({{"kanmian", {0, -200, 160, 200}}, {"kjmian", {0, -200, 220, 200}}});
    // `dis` finds this child by the name "bar" when it empties the bar.
    place(1, MOVES + STANDARD_POSES, "bar", [] { return std::make_shared<TimeBar>(); }).at(-50, -230);

    // Frames | Script (one line a row of the table; both allies unless marked)
    move("站立", 1, M.stand())
        .at(1, noMoveWatch.start(), unfreezeWatch.start(), machine.setSteelBody(true, true), effect.endGlow(), disWatch.start());
    move("走", 14, M.walk())
        .at({14, 22}, effect.walk())
        .at(27, machine.loop("走"));
    move("砍1", 28, M.blow(36, {blow("zh1atm", 16, 19)}))
        .at(63, machine.idle());
    move("砍2", 64, M.thrust(62, {blow("zh12atm", 50, 53)}))
        .at(119, machine.movePercent(0.5, 0))
        .at(125, machine.idle());
    move("落地", 126, M.crouch())
        .at(139, machine.idle());
    move("砍技1", 140, M.gather(67, {blow("zh12atm", 40, 43)}))
        .at(206, machine.idle());
    move("胜利", 207, M.win())
        .at(247, machine.stop());
    move("失败", 248, M.lose())
        .at(285, machine.stop());
    // The move starts on 286 for both allies. The first ally's 58 frames end on 343, which is
    // `MOVES`; the second's 43 end on 328 with a return to idle. The standard poses start on 344
    // for both. The first ally's watches stop on 342, a frame before it leaves the fight, so they
    // no longer act on it afterwards.
    if (first) {
        move("砍技2", 286, M.thrust(58, {blow("zh1atm", 30, 33)}))
            .at(308, machine.addAttacker(groundEffect, {.gravity = false}))
            .at(314, fighter.setDirectToTarget(), machine.move(10, 0))
            .at(319, effect.shake(2, 1), machine.damping(5, 5))
            .at(342, noMoveWatch.stop(), unfreezeWatch.stop(), disWatch.stop())
            .at(343, [this] {
                // Stopping keeps the clip from running on into the standard poses, and the ally is
                // marked as not alive before it leaves. The machine's calls return a step, so the
                // second pair of parentheses is what runs it.
                auto own = ownFighter();
                if (!own) throw rt::ScriptError("giant ally: not in the fight");
                machine.stop()();
                kit::sprites::setAlive(own, false);
                kit::sprites::leaveFight(own);
            });
    } else {
        move("砍技2", 286, M.thrust(43, {blow("k1atm", 20, 23)}))
            .at(328, machine.idle());
    }
    standardPoses(MOVES + 1, M);
}

// Null while the clip has no parent; `noMove` and `dis` then do nothing.
qarn::GameSpritePtr AllyClip::main() const {
    if (!parent()) return nullptr;
    return kit::sprites::asFighter(home.read("main").as<qarn::IGameSprite>());
}

void AllyClip::noMove() {
    if (!main()) return;
    machine.action.put("touchFloor", nullptr);
    for (Slot s : {Slot::jump, Slot::jumpDown, Slot::dash}) machine.closes(s)();
    machine.setAirMove(false)();
}

void AllyClip::unfreeze() {
    auto self = main();
    auto enemy = kit::sprites::asFighter(kit::sprites::targetOf(self));
    if (!enemy) return;
    // The fighter tested is whoever the enemy is aiming at, which need not be this ally.
    if (kit::sprites::holdsHurt(kit::sprites::targetOf(enemy))) kit::fight::resume()();
}

void AllyClip::dis() {
    auto self = main();
    if (!self) return;
    machine.closes(Slot::defense)();
    kit::sprites::setLosesHp(self, false);
    kit::sprites::takeHurt(self);
    // The time-to-live: unset until the time bar or the enemy's fall sets it.
    const rt::Value hp = parent() ? rt::getIfSet(*parent(), "hp") : rt::Value();
    // This is the root's time-to-live, not the fighter's HP. An unset value is not a number and so
    // never brings the ally down.
    if (hp.isNumber() && hp.toNumber() <= 0) {
        machine.idle()();
        // Two nested children are both called "bar": the time bar itself and the fill inside it.
        if (auto bar = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("bar")))
            if (auto fill = bar->getChildByName("bar")) fill->setWidth(0);
        kit::sprites::die(self);
        machine.action.call("clearAction");
        machine.stopMove()();
        // Turning the watch off makes the fall happen once; otherwise `hp` would still be 0 on the
        // next frame and start it again.
        disWatch.on(false);
        if (auto root = parent()) root->visible = false;
    }
    // With no enemy, or one that targets nobody, the ties wait for the next frame.
    auto enemy = kit::sprites::asFighter(kit::sprites::targetOf(self));
    if (!enemy) return;
    auto enemysTarget = kit::sprites::targetOf(enemy);
    if (!enemysTarget) return;
    // The 0 written here is read by the test above on the next run, so the ally falls one step
    // after its enemy or that enemy's target.
    if (!kit::sprites::alive(enemy) || !kit::sprites::alive(enemysTarget)) home.put("hp", 0);
}

}  // namespace giantFormFighter
