#pragma once
// The straight kunai of "招1" (`苦无mc复制_29`, `ukunaimc`, hit "u"): it may leave the
// stage, sets its landing "touchFloor", shakes the screen, trails orange and slides 35 px
// per 30 Hz frame with damping 0.8. Unreached, it removes itself on frame 23; landed, it
// stops and falls (frame 25) where it lies until a teleport or the next throw plays "end",
// from where frames 28 and 29 end its trail and remove it.
#include "AttackClip.h"

namespace teleportFighter {

class SkillKunaiClip : public kit::AttackClip {
public:
    RT_CLASS("teleportFighter::SkillKunaiClip")
    SkillKunaiClip();
};

}  // namespace teleportFighter
