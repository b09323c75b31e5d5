/*
 * Plays the summoned puppet's moves and keeps its life in a counter outside its fighter, the `hp`
 * of its root. The constructor lays the moves on one timeline, whose first standing frame starts
 * disWatch. A run of dis turns a hurt of `main` into a loss of that counter, draws the bar from it
 * and ends the puppet at zero. It also zeroes the counter when the opponent or the summoner is
 * finished, so those ends go through the same branch.
 */
#include "CloneClip.h"

#include "BulletClip.h"
#include "CloneExitMarker.h"
#include "GameSprites.h"
#include "GolemMoves.h"
#include "LinkedMovie.h"
#include "SummonLook.h"
#include "rt/ScriptError.h"

namespace cloneSummonFighter {

using kit::Mark;
using kit::Slot;
using M = PuppetMoves;

namespace {

const kit::Child bolt = kit::child<kit::BulletClip>(
    "zh1atm", 4,
    std::vector<Mark>{{.kind = Mark::Kind::Petals, .from = 1, .to = 4, .x = 0, .y = 0, .size = 44, .color = SummonLook::leafColor}},
    rt::Rectangle{-22, -22, 44, 44},
    Mark{.kind = Mark::Kind::Blast, .x = 0, .y = 0, .size = 50, .color = SummonLook::leafColor});

}  // namespace

CloneClip::CloneClip() : CharacterClip(FRAMES, SummonLook::puppet()) {
    rangeBoxes({{"kanmian", {0, -120, 110, 120}}, {"tkanmian", {0, -60, 130, 160}}, {"zh1mian", {0, -120, 420, 120}}});
    place(1, FRAMES, "bar", [this] { return kit::makeLinked(*this, "bar"); }).at(-50, -150);
    // The marker covers the hurt and knock-down rows exactly, from "被打" on 366 to the last frame
    // before "胜利".
    place(366, 418, "exit", [] { return std::make_shared<CloneExitMarker>(); });

    // Frames | Script (one line a row of the table)
    move("站立", 1, M::stand())
        .at(1, disWatch.start());
    move("防御", 2, M::guard());
    move("防御恢复", 4, M::guard());
    move("起跳", 6, M::crouch());
    move("跳", 8, M::jump());
    move("跳中", 10, M::jump());
    move("落", 12, M::jump());
    move("走", 14, M::walk())
        .at({14, 22, 30}, effect.walk())
        .at(33, machine.loop("走"));
    move("瞬步", 34, M::dash())
        .at(36, machine.dash(5), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            effect.dash())
        .at(39, machine.dashStop())
        .at(43, machine.idle());
    // Idle stands on a row's last frame, here 73, so that play does not run on into the next row,
    // which begins on 74.
    move("砍1", 44, M::slash())
        .at(73, machine.idle());
    move("跳砍", 74, M::hop())
        .at(79, machine.setAirMove(true))
        .at(81, machine.move(0, -5), machine.damping(0, 0.3))
        .at(85, machine.opens(Slot::skillAIR, "跳招"))
        .at(90, machine.idle());
    // The two weaker pushes are damped one frame later, 115 then 116 and 125 then 126, while 102
    // and 131 push and damp together.
    move("跳招", 91, M::flurry())
        .at({102, 131}, machine.movePercent(1, 0), machine.dampingPercent(0.1, 0))
        .at(115, machine.movePercent(0.9, 0))
        .at({116, 126}, machine.dampingPercent(0.05, 0))
        .at(125, machine.movePercent(0.6, 0))
        .at(154, machine.fire(bolt.at(60, -70), {.x = kit::Speed{.start = 20}, .y = kit::Speed{}, .hold = 5, .hits = 99, .hp = 300}))
        .at(164, machine.idle());
    move("砍技1", 165, M::sweep())
        .at(253, machine.movePercent(0.2, 0))
        .at(256, machine.idle());
    // "起身" enters this row at 264, past its first seven frames, and shares its idle on 272.
    move("落地", 257, M::landing()).enters("起身", 264)
        .at(272, machine.idle());
    move("击飞_起", 273, M::getUp()).enters("开场", 320)
        .at(365, machine.idle());
    move("被打", 366, M::hurt());
    move("击飞", 378, M::hurt());
    move("击飞_落", 390, M::lie());
    move("击飞_弹", 400, M::lie());
    move("击飞_倒", 408, M::lie())
        .at(418, machine.stop());
    move("胜利", 419, M::win());
    move("失败", 433, M::lose())
        .at(446, machine.stop());
}

// The counter is read from the root at each use, so a value put earlier in the run counts at once.
// With 40 left and a hurt of 50, the bar is first drawn at 40, the counter falls to -10, and the
// same run empties the bar and ends the puppet.
void CloneClip::dis() {
    const auto main = kit::sprites::asFighter(home.read("main").as<qarn::IGameSprite>());
    if (!main) throw rt::ScriptError("clone: its root holds no fighter in `main`");
    const auto counter = [this] { return home.read("hp").toNumber(); };
    machine.closes(Slot::defense)();
    kit::sprites::setLosesHp(main, false);
    auto fill = [this]() -> rt::DisplayObjectPtr {
        auto bar = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("bar"));
        return bar ? bar->getChildByName("bar") : nullptr;
    };
    // Drawn before this run's hurt is taken, so a surviving puppet's bar shows the loss on the
    // next run.
    if (counter() > 0)
        if (auto f = fill()) f->setWidth(counter());
    if (auto power = kit::sprites::takeHurt(main)) home.put("hp", counter() - *power);
    if (counter() <= 0) {
        machine.idle()();
        if (auto f = fill()) f->setWidth(0);
        kit::sprites::die(main);
        machine.action.call("clearAction");
        machine.stopMove()();
        // Switched off here because the counter stays at or below zero and the ending would
        // otherwise be repeated.
        disWatch.on(false);
    }
    // Without an opponent the ties to the fighters wait; hurts alone lower the counter.
    auto opponent = kit::sprites::of(fighter.targetSprite);
    if (!opponent) return;
    const kit::EngineRef summonerRecord(fighter.targetSprite, "getCurrentTarget");
    // The summoner is found as the opponent's current target, and only if the opponent is itself a
    // fighter; otherwise the opponent's own state decides alone.
    auto summoner = kit::sprites::asFighter(opponent) ? kit::sprites::asFighter(kit::sprites::of(summonerRecord)) : nullptr;
    const bool opponentDown = !kit::sprites::alive(opponent);
    // This only zeroes the counter; the test for zero has already been made, so the ending waits
    // for the next run. A summoner without qi counts like a dead one.
    if (opponentDown || (summoner && (!kit::sprites::alive(summoner) || summonerRecord.read("qi").toNumber() <= 0))) home.put("hp", 0);
}

}  // namespace cloneSummonFighter
