#pragma once
// The cinematic fighter's time stop (`stopEnemy`), launched without gravity by five
// moves: from frame 1 to the release on frame 29 the opponent is held on its frame (a
// guarding one first back to neutral; no gravity in any label, hurt ones too) and the
// owner cannot be hit; the root flags `timeHalted` and `fd` are true to frame 29,
// `shiting` to frame 30. The release opens the owner's ultimate when the opponent stands
// or guards. A cold ring spreads where it was launched.
#include "TimeStopClip.h"

namespace cinematicFighter {

class CinematicTimeStop : public kit::TimeStopClip {
public:
    RT_CLASS("cinematicFighter::stopTime")
    CinematicTimeStop();
};

}  // namespace cinematicFighter
