#pragma once
// The shield fighter's character clip (`mc` of its root), built on the character-clip
// template: every pose and move on one timeline of 3700 frames, which the engine's action
// machine jumps between labels and steps one frame per animation tick. Its frame scripts
// steer each move through the root's controllers and the template's operations: the
// quick-tap run, the dash that turns into a back-step, the air and ground chains opened by
// the hits that land, two wall crashes, armoured barrages, the shield that turns every hit
// into the guard "Boundless" while it lives, the cool-down of special 1, a defence buff, a
// heal, and six supers that open with a cut-in on the fight screen, several branching on a
// decisive hit into long finishers with camera work.
//
// Listeners: the shield watch (`moto`) from the first neutral on, and the speed listener
// (`SpeedFigtherMove`), which holds the speed at 8 from every neutral until a run or a dash
// starts. The clip tests `MORVAK` on the opponent's clip (no movie declares it). It keeps the
// quick-tap counter `run` and the mark `korvan` on the root, the cut-ins it made last in its
// fields `ULT1` to `ULT3` and the HUD mark in `curse`.
#include "FightScreenCalls.h"
#include "NumberField.h"
#include "ScreenCalls.h"
#include "TemplateClip.h"

namespace shieldFighter {

class ShieldClip : public kit::TemplateClip {
public:
    RT_CLASS("shieldFighter::ShieldClip")
    ShieldClip();

private:
    // The child joins the fight without gravity where it stands in the clip; `times` adds of
    // it in one frame, one child each.
    kit::Step add(const kit::Child& c, int times = 1) const;
    // The opponent held at a follow point of the clip.
    kit::Step carry(const char* point) const;
    // The forward step of a blow: `speed` times the speed, damped by a tenth of it.
    kit::Step forward(double speed) const;
    // The opponent's character clip carries a true `MORVAK`.
    kit::Test morvak() const;
    // Draws `stand`, 1 or 2 half the time each, and whether it drew 1.
    kit::Step drawStand();
    kit::Test drewOne() const;
    // Armour without its white glow (`Lacrima`).
    kit::Step lacrima() const;
    // The opponent's character clip turned to `degrees`.
    kit::Step turnTarget(double degrees) const;
    // The cut-in super's opening (two frames apart) and closing (one frame apart).
    kit::Step dimmed() const;
    kit::Step cutIn(int which) const;
    kit::Step cutInEnds(int which) const;
    kit::Step undimmed() const;

    const kit::ScreenCalls screen{*this, machine};
    const kit::FightScreenCalls view{*this, fighter};
    kit::NumberField run{home, "run"};
    kit::NumberField korvan{home, "korvan"};
    int stand_ = 0;
    // `moto`: while an attack clip "IMMORTAL" of the fighter's team is in the fight, every
    // hit plays "Boundless" (the hurt action, state 16) instead of hurting.
    kit::Watch shieldWatch;
    // `SpeedFigtherMove`: the fighter's speed is 8.
    kit::Watch speedWatch;
};

}  // namespace shieldFighter
