#pragma once
// The countdown over the stop (`VIII_29`, child "daojishi"): five seconds, or ten once
// blood is drained, each read the right way for the owner's facing (labels "A",
// "10seconds", "10secondsB"); every stretch removes itself at its end.
#include "AttackClip.h"

namespace bloodDrainFighter {

class DrainCountdown : public kit::AttackClip {
public:
    RT_CLASS("bloodDrainFighter::DrainCountdown")
    DrainCountdown();

    static constexpr int totalFrames = 1021;

private:
    // The own sprite faces left.
    kit::Test facesLeft() const;
};

}  // namespace bloodDrainFighter
