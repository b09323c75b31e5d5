#pragma once
// The clone's exit marker: a small clip inside the clone's character clip, shown on its
// hurt and knock-down frames. Started while the clone's counter (the clone root's `hp`,
// its grandparent) is above 0 it loops on frames 4 to 42 and never acts; started once the
// counter is spent it plays its exit frames from 45 and on frame 75 takes the clone's
// sprite (the root's `main`) out of the fight, without destroying it.
#include "KitClip.h"

namespace cloneSummonFighter {

class CloneExitMarker : public kit::KitClip {
public:
    RT_CLASS("cloneSummonFighter::CloneExitMarker")
    CloneExitMarker();

    static constexpr int FRAMES = 80;
    static constexpr int EXIT = 45;
    static constexpr int REMOVE = 75;

private:
    bool spent() const;
};

}  // namespace cloneSummonFighter
