#pragma once
// The teleport trail `掣星印轨迹mc_20` (`gjmc`): a golden streak from the fighter to the
// kunai it is about to teleport onto. The character clip writes the kunai's instance name
// into `target_attacker` before it adds the trail; frame 1 puts the trail behind every
// sprite; frame 2 looks the kunai up (the owner's character clip's `getAttacker`), keeps
// its sprite in `target_attacker` and stretches the streak over the way with 50 px to
// spare, turned toward it (`distance`, `angle`). A kunai no longer there leaves the streak
// its drawn length and turn.
#include "AttackClip.h"

namespace teleportFighter {

class TrailClip : public kit::AttackClip {
public:
    RT_CLASS("teleportFighter::TrailClip")
    TrailClip();

    // The streak's drawn length, which frame 2 scales to the way.
    static constexpr double LENGTH = 100;

    double distance = 0;
    double angle = 0;

private:
    kit::Step aim();
};

}  // namespace teleportFighter
