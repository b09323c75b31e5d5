#pragma once
// A waiting knife (`feidao`, class `Timeline_21`; `feidao2`, class `Timeline_22`): placed
// during the time stop, it hangs where it was launched, its frames "loop" to 7 over and
// over, while a stage-frame check watches the owner root's `fd`; once `fd` reads false (not
// while it is unset) it plays "B" (frame 8), which fires its knife as a thrown one flies,
// and the engine takes the clip away at its end.
#include "AttackClip.h"
#include "Launch.h"
#include "Watch.h"

namespace knifeStopFighter {

class WaitingKnifeClip : public kit::AttackClip {
public:
    WaitingKnifeClip(const char* knife, const kit::Shot& shot);

private:
    // The owner root's `fd` is set and false.
    bool released() const;

    kit::Watch fdfx_;
};

struct WaitingKnife : WaitingKnifeClip {
    RT_CLASS("knifeStopFighter::Timeline_21")
    WaitingKnife();
};

struct SecondWaitingKnife : WaitingKnifeClip {
    RT_CLASS("knifeStopFighter::Timeline_22")
    SecondWaitingKnife();
};

}  // namespace knifeStopFighter
