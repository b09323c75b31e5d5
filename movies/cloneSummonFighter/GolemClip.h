#pragma once
// The golem form's character clip (`mc` of root frame 3): a timed form in lasting super
// armour. From its frame 1 its listener `steel` puts the fighter back into super armour
// (without the glow) on every stage frame, and `time` spends 0.12 energy a stage frame
// until the energy is 5 or less, when it plays "end": the listeners go, 300 qi is paid and
// the root returns to the first form (frame 2). Frame 1 also turns the hit-stop, flash,
// spark rotation and tint of armoured hits off, for every fighter of the run.
#include "CharacterClip.h"
#include "Watch.h"

namespace cloneSummonFighter {

class GolemClip : public kit::CharacterClip {
public:
    RT_CLASS("cloneSummonFighter::GolemClip")
    GolemClip();

    static constexpr int FRAMES = 316;
    // Energy spent on every stage frame, and the level at which the form ends.
    static constexpr double DRAIN = 0.12;
    static constexpr double END_AT = 5;
    static constexpr int FIRST_FORM = 2;

private:
    void time();
    void steelOn();
    bool leftItsRoot();

    kit::Watch steel{*this, [this] { steelOn(); }};
    kit::Watch timeWatch{*this, [this] { time(); }};
};

}  // namespace cloneSummonFighter
