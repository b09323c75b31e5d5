/*
 * Holds the steps, tests and label layouts that a knife fighter's character clip builds its script
 * from. The constructor wires the side's hot key to the move named by the derived clip, but the
 * handler is added only when the addHotKey step runs. The other helpers return steps and tests
 * that read the fight when they are run, not when the script is built.
 */
#include "KnifeClip.h"

#include <algorithm>

#include "FlourishClip.h"
#include "GameSprites.h"
#include "KnifeTimeStop.h"
#include "FighterNumbers.h"
#include "rt/Unanswered.h"

namespace knifeStopFighter {

namespace {

const kit::Child sfts = kit::child<FlourishClip>("sfts");
const kit::Child shiting = kit::child<KnifeTimeStop>("shiting");

}  // namespace

const kit::Launch KnifeClip::here{.x = kit::Axis{.offset = 0}, .y = kit::Axis{.offset = 0}, .gravity = false};
const kit::Launch KnifeClip::still{.gravity = false};

KnifeClip::KnifeClip(int totalFrames, const kit::SketchLook& look, uint32_t color, const std::string& switchLabel)
    : CharacterClip(totalFrames, look.figure),
      M(look, color),
      keys_([this] { return kit::sprites::of(kit::EngineRef(fighter.targetSprite, "getCurrentTarget")); }),
      hotKey_(*this, keys_, {{"P1", KEY_P1}, {"P2", KEY_P2}}, machine.gotoAndPlay(switchLabel)) {
    rangeBoxes({{"kanmian", {0, -120, 130, 120}}, {"tkanmian", {0, -60, 140, 200}}, {"kj1mian", {0, -120, 120, 120}},
                {"zh1mian", {0, -120, 400, 120}}, {"bsmian", {0, -130, 240, 130}}, {"cbsmian", {0, -130, 200, 130}}});
}

kit::Step KnifeClip::addHotKey() { return kit::when(view.onScreen(), hotKey_.add()); }

kit::Test KnifeClip::timeHalted() const {
    return [this] { return rt::getIfSet(*home.require(), "timehalted").toBool(); };
}

kit::Step KnifeClip::flourish() const { return machine.addAttacker(sfts, still); }

kit::Step KnifeClip::timeStop() const { return machine.addAttacker(shiting, here); }

kit::Step KnifeClip::lifeSteal() const {
    // Both ends of the range are the same state, so only that one state passes; the test is made
    // anew each time the step runs.
    return kit::when(fighter.targetStateBetween(kit::state::hurt, kit::state::hurt), fighter.addHp(50));
}

void KnifeClip::guardJumpAndGetUp(int from, int to) {
    // The get-up may not start before the six labels above it are placed. For 54 to 80, 80 - 19 =
    // 61 would fall inside the jump labels, which end at 62, so 63 is used.
    const int getUp = std::max(from + 9, to - 19);
    move("防御", from, M.guard()).held();
    move("防御恢复", from + 4, M.guard()).held();
    move("起跳", from + 5, M.crouch()).held();
    move("跳", from + 6, M.air()).held();
    move("跳中", from + 7, M.air()).held();
    move("落", from + 8, M.air()).held();
    move("击飞_起", getUp, M.getUp())
        .at(to, machine.idle());
}

void KnifeClip::hurtAndRise(int from, int to) {
    // Keeps the stagger's eight frames free before the fall. For 558 to 575 the rise starts at
    // 572, not 560, which puts "击飞" at 566, just after the stagger's last frame 565.
    const int rise = std::max(from + 14, to - 15);
    move("被打", from, M.hurt()).held();
    move("击飞", rise - 6, M.air()).held();
    move("击飞_落", rise - 5, M.air()).held();
    move("击飞_弹", rise - 2, M.lying()).held();
    move("击飞_倒", rise - 1, M.lying()).held();
    move("起身", rise, M.getUp())
        .at(to, machine.idle());
}

}  // namespace knifeStopFighter
