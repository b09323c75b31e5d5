/*
 * Runs the double as a small state machine over its own timeline. It enters with a blow, then
 * loops on its standing label, reading which move the fighter's clip shows and jumping to the
 * matching answer. The two attack answers return to the loop, and the vanishing one removes the
 * clip. While standing, it also changes the owner's health, energy and speed.
 */
#include "TwinClip.h"

#include "PinningLook.h"
#include "PoseTrack.h"

namespace pinningFighter {

using K = kit::Mark::Kind;
using L = PinningLook;

TwinClip::TwinClip() : AttackClip(totalFrames) {
    labels({{11, "分身站立"}, {40, "分身用招2"}, {55, "分身消失"}, {60, "分身用招3"}});
    // Frames | Script
    at({11, 12}, stand());
    // Reached only when stand finds no owner: no jump is made, so playback runs on past 12 and the
    // double leaves the fight.
    at(14, attacker.removeSelf());
    at(54, attacker.gotoAndPlay("分身站立"));
    // Puts back the normal speed that stand raised to 18; it must equal the speed in the root's
    // statistics.
    at(59, ownerSpeed(12), attacker.endAct(), attacker.removeSelf());
    // The owner was sent to "招3改" as this span began, and its frame 1760 opens the slot for the
    // held form. The label shown now decides: held moves by 80, otherwise by -80.
    at(63, kit::either(attacker.ownerFighter.selfShows({"招3改长按"}), attacker.move(80, 0), attacker.move(-80, 0)));
    at(64, attacker.damping(40, 0));
    at(69, attacker.effect.shine(L::sparkColor));
    at(77, attacker.gotoAndPlay("分身站立"));

    const kit::SketchLook look = L::look();
    const kit::Figure twin(look.figure.build(), look.figure.palette().tinted(L::doubleColor, 0.55));
    kit::PoseTrack poses{{2, look.air}, {6, look.strike}, {10, look.stance}, {39, look.stance}, {41, look.windup},
                         {44, look.strike}, {50, look.strike}, {54, look.stance}, {59, look.raise},
                         {60, look.windup}, {64, look.thrust}, {74, look.thrust}, {77, look.stance}};
    // The track covers all the spans on one timeline, so its key frames must follow the labels
    // above.
    art.actor(twin, poses);
    strike("zh1atm", 4, 7, 110, 120);
    strike("zh22atm", 43, 46, 120, 120);
    // The answer to "招2" and "跳招" plays again while the fighter still shows the move.
    repeats("zh22atm", 2);
    strike("zh33atm", 65, 68, 140, 130);
    strike("zh332atm", 70, 73, 140, 130, kit::Figure::Joint::HandFront, 0, 0, 40);
    art.mark({.kind = K::Aura, .from = 2, .to = 58, .y = -64, .size = 62, .color = L::doubleColor});
    art.mark({.kind = K::Smoke, .from = 55, .to = 59, .y = -60, .size = 90, .color = L::doubleColor});
    art.mark({.kind = K::Slash, .from = 43, .to = 50, .x = 50, .y = -70, .size = 110, .angle = 20, .color = L::sealColor});
    art.mark({.kind = K::Shadow, .from = 63, .to = 72, .y = -60, .size = 90, .color = L::doubleColor});
    art.mark({.kind = K::Blast, .from = 69, .to = 75, .x = 40, .y = -40, .size = 120, .color = L::sparkColor});
}

kit::Step TwinClip::ownerSpeed(double v) const { return attacker.ownerFighter.speed(v); }

// Runs on both standing frames, so the owner's label is tested on each. Health and energy change
// before the answer: 100 runs come to -30 health and 10 energy. With no match, the last branch
// returns to the standing label, which keeps the loop going.
kit::Step TwinClip::stand() const {
    const kit::Test ownerThere = [this] { return attacker.ownerFighter.ref().resolve() != nullptr; };
    const auto shows = [this](std::vector<std::string> labels) { return attacker.ownerFighter.selfShows(std::move(labels)); };
    // The fighter's clip sent on (a label of its own timeline, not of this clip's).
    const kit::Step ownerCutShort = [this] { attacker.ownerMachine.gotoAndPlay("招3改")(); };
    // The fighter's label decides, first match wins.
    const kit::Step answer = kit::either(
        shows({"收回分身"}), attacker.gotoAndPlay("分身消失"),
        kit::either(shows({"招2", "跳招"}), attacker.gotoAndPlay("分身用招2"),
                    kit::either(shows({"招3"}), kit::seq(ownerCutShort, attacker.gotoAndPlay("分身用招3")),
                                attacker.gotoAndPlay("分身站立"))));
    return kit::when(ownerThere, attacker.ownerFighter.addHp(-0.3), attacker.ownerMachine.addQi(0.1), ownerSpeed(18), answer,
                     attacker.endAct());
}

}  // namespace pinningFighter
