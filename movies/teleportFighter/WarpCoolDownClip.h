#pragma once
// The teleport cool-down `markwarpCD`: a faint ring at the fighter's feet with no script;
// while it is in the fight the character clip's watcher keeps the 招1 slot closed, and the
// engine ends it at its second-to-last frame, three seconds on.
#include "AttackClip.h"

namespace teleportFighter {

class WarpCoolDownClip : public kit::AttackClip {
public:
    RT_CLASS("teleportFighter::WarpCoolDownClip")
    WarpCoolDownClip();

    static constexpr int FRAMES = 92;
};

}  // namespace teleportFighter
