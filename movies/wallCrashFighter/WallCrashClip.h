#pragma once
// The wall-crash fighter's character clip (`mc` of its root), built on the character-clip
// template: every pose and move on one timeline of 3410 frames, which the engine's action
// machine jumps between labels and steps one frame per animation tick. Its frame scripts
// steer each move through the root's controllers and the template's operations: the
// quick-tap run, the dash that turns into a back-step, the follow-up chains opened by the
// hits that land, two wall crashes, the cool-down of special 1, a counter stance, three
// supers that open with a cut-in on the fight screen and branch on a catching hit into
// long sequences with camera work, and a defence buff.
//
// The clip declares the marker `KAXO_TEEN` (no movie reads it) and tests `QURO_TEEN` on
// the opponent's clip (no movie declares it). It keeps the quick-tap counter `run` on the
// root (0 when the fighter enters the fight) and the cut-ins it made last in its fields
// `ULT` and `ULT2`.
#include "FightScreenCalls.h"
#include "NumberField.h"
#include "ScreenCalls.h"
#include "TemplateClip.h"

namespace wallCrashFighter {

class WallCrashClip : public kit::TemplateClip {
public:
    RT_CLASS("wallCrashFighter::WallCrashClip")
    WallCrashClip();

private:
    // The child joins the fight without gravity where it stands in the clip, or at the
    // opponent's position.
    kit::Step add(const kit::Child& c) const;
    kit::Step addAtTarget(const kit::Child& c) const;
    // Two adds of one child in one frame: the second finds no child and is retried by the
    // engine until the clip shows that child again.
    kit::Step addTwice(const kit::Child& c) const;
    // The opponent held at a follow point of the clip.
    kit::Step carry(const char* point) const;
    // The engine's walking mode, at the speed last set.
    kit::Step walking() const;
    // The opponent's character clip carries a true `QURO_TEEN`.
    kit::Test quroTeen() const;
    // Half the neutral resets play the alternative stand.
    static bool coin();

    const kit::ScreenCalls screen{*this, machine};
    const kit::FightScreenCalls view{*this, fighter};
    kit::NumberField run{home, "run"};
};

}  // namespace wallCrashFighter
