#pragma once
// The teleport mark `掣星印标记mc_37` (`warpmarkmc`), planted on the opponent by the second
// throw: never mirrored (frame 1 turns a sprite facing left to face right), it rides 30 px
// above the opponent on every stage frame and leaves the fight at once when its owner is
// dead or has won. It enters on frames 1 to 40 (its catch "adu2" on the way), then loops on
// "循环" (ready: a teleport may go through it) until a teleport plays "cd循环"; the
// cool-down loops `time` passes (15, set on frame 15; 0 when sent there earlier) and
// "cd结束" removes it on frame 95.
#include "OwnedClip.h"
#include "Watch.h"

namespace teleportFighter {

class WarpMarkClip : public OwnedClip {
public:
    RT_CLASS("teleportFighter::WarpMarkClip")
    WarpMarkClip();

    static constexpr int FRAMES = 97;
    int time = 0;

private:
    void fllowtarget();

    kit::Watch follow_{*this, [this] { fllowtarget(); }};
};

}  // namespace teleportFighter
