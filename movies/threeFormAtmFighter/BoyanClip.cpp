/*
 * Builds the moves and launch steps that Boyan's forms have in common. The constructor sets the
 * range boxes and the move sketch `M`; a form's constructor then calls the helpers, which write
 * labels and frame scripts into the clip, and puts the returned steps into its own moves.
 */
#include "BoyanClip.h"

#include "BoyanChildren.h"

namespace threeFormAtmFighter {

using kit::Slot;

BoyanClip::BoyanClip(int totalFrames, const kit::SketchLook& look, uint32_t color)
    : CharacterClip(totalFrames, look.figure), M(look, color) {
    // The boxes start at x 0, so they cover only what is ahead, and "zh1mian" reaches farthest,
    // 360. "tkanmian" also covers the space below the origin: -60 + 200 = 140.
    rangeBoxes({{"kanmian", {0, -120, 130, 120}}, {"tkanmian", {0, -60, 140, 200}}, {"kj1mian", {0, -120, 160, 120}},
                {"zh1mian", {0, -120, 360, 120}}, {"bsmian", {0, -130, 220, 130}}, {"cbsmian", {0, -130, 260, 130}}});
}

void BoyanClip::standWalkDash(bool footsteps, int r, int g, int b, kit::Step onStand) {
    move("站立", 1, M.stand()).held().at(1, std::move(onStand));
    auto& walk = move("走", 14, M.walk());
    if (footsteps) walk.at({14, 22}, effect.walk());
    // Jumping from 25 back to the label on 14 makes a cycle of twelve frames.
    walk.at(25, machine.loop("走"));
    move("瞬步", 26, M.dash())
        .at(40, machine.dash(1.5), machine.opens(Slot::bisha), machine.opens(Slot::bishaUP), machine.opens(Slot::bishaSUPER),
            effect.shadow(r, g, b), effect.dash())
        .at(49, machine.dashStop())
        .at(54, machine.idle());
}

void BoyanClip::jumpAttack(int endActOn, int idleOn, bool airSuper) {
    // Both ends count: an `idleOn` of 122 gives 122 - 93 + 1 = 30 frames, so the next move can
    // start on 123.
    move("跳砍", 93, M.leap(idleOn - 93 + 1, {kit::MoveSketch::hand("tkatm", 15, 18, 90, 80)}))
        .at(104, machine.setAirMove(true))
        .at(107, machine.move(0, -5), machine.damping(0, 0.3))
        .at(113, machine.opens(Slot::skillAIR), opensAirSuper(airSuper))
        .at(endActOn, machine.endAct())
        .at(idleOn, machine.idle());
}

kit::Step BoyanClip::opensAirSuper(bool airSuper) const {
    const kit::Step open = machine.opens(Slot::bishaAIR);
    if (airSuper) return open;
    // The same call, kept from the check, which would report the label the clip lacks.
    return [open] { open(); };
}

kit::Step BoyanClip::launch(const kit::Child& child) const { return machine.addAttacker(child, {.gravity = false}); }

kit::Step BoyanClip::shoot() const {
    // The horizontal speed starts at 15 and gains 3 up to the limit, so 15, 18, 21, 24, 25.
    return machine.fire(BoyanChildren::zh1atm,
                        {.x = kit::Speed{.start = 15, .add = 3, .max = 25, .hit = 0}, .y = kit::Speed{.start = 0}, .hold = 2, .hits = 1});
}

}  // namespace threeFormAtmFighter
