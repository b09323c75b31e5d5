#pragma once
// The guard crush (`CrashDefenceVFX`, "Crash1"): laid on the opponent on each of its
// frames 1 to 15. Frame 1 lowers the owner root's `fyyunx` and `fyjcCZ`, shakes the screen
// (5, 3), starts half a second of slow motion and flashes it red six times; frame 2 stops
// the fight logic (no pause menu) and steps the clip on by itself once a stage frame
// (`dd`), so that the logic stands still over its frames 3 to 13, 11 stage frames; frame
// 13 starts the logic again and leaves the clip to the engine's stepping. Should the clip
// be taken out of its parent while it holds the logic, the logic is started again at
// once, so that no crush can leave the fight stopped.
#include "AttackClip.h"
#include "FlagField.h"
#include "Watch.h"
#include "rt/Listener.h"

namespace guardCrushFighter {

class GuardCrashClip : public kit::AttackClip {
public:
    RT_CLASS("guardCrushFighter::CrashDefenceVFX")
    GuardCrashClip();

    static constexpr int pauseFrom = 2;
    static constexpr int resumeOn = 13;

private:
    void selfStep();
    void hold(bool on);

    kit::FlagField watching{attacker.ownerFighter.self, "fyjcCZ"};
    kit::FlagField crushable{attacker.ownerFighter.self, "fyyunx"};
    kit::Watch dd;
    rt::Listener taken_;
    bool holding_ = false;
};

}  // namespace guardCrushFighter
