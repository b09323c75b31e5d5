#pragma once
// The clips the clock-hold fighter's moves send into the fight, each a child of the
// character clip under its instance name: six attack clips of four kinds of effect that
// cross the stage's bounds from frame 1 and remove themselves, two of them striking (the
// rush's sand comet "z111" and the rock "z32"), and the ultimate's screen overlay.
//
//   kind (symbol)    children          removes itself on
//   heavy dust       z17, sbs10        69
//   sand comet       z111              34 (shakes the screen on 11)
//   launch flash     ql                26 (not attacking from 1)
//   air wave         qb                16 (not attacking from 1)
//   step dust        h                 35 (not attacking from 1)
//   rock             z31               38
#include "Child.h"
#include "OverlayClip.h"

namespace clockHoldFighter {

struct ClockHoldEffects {
    static const kit::Child stepDust;    // h
    static const kit::Child airWave;     // qb
    static const kit::Child flash;       // ql
    static const kit::Child heavyDust;   // z17
    static const kit::Child superDust;   // sbs10
    static const kit::Child comet;       // z111
    static const kit::Child rock;        // z31
};

// The ultimate's overlay (`qp1`): no game sprite; it plays by itself at the stage rate on
// top of the fight screen, a dim veil with the hourglass ring, and at its frame 154 takes
// itself off its parent.
class HourOverlay : public kit::OverlayClip {
public:
    RT_CLASS("clockHoldFighter::qp1")
    HourOverlay();
};

}  // namespace clockHoldFighter
