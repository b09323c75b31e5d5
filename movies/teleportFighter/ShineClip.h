#pragma once
// The teleport flashes: the departure flash `shine_item1` (`shinemc`, "shinemc1") turns
// itself to a random angle and shakes the screen on frame 1; the arrival flash
// `shine_item2` (`shine2mc`, "shinemc2") only turns. Both remove themselves on frame 11.
#include "AttackClip.h"

namespace teleportFighter {

class ShineClip : public kit::AttackClip {
public:
    RT_CLASS("teleportFighter::ShineClip")
    explicit ShineClip(bool departing = true);
};

}  // namespace teleportFighter
