/*
 * Places the stand once, on frame 1; after that it only plays out its two keyed poses.
 */
#include "FlankStand.h"

#include "BloodDrainLook.h"

namespace bloodDrainFighter {

FlankStand::FlankStand() : AttackClip(totalFrames) {
    at(1, attacker.moveToTarget(-80, -20), attacker.setCrossMap(true));
    art.actor(BloodDrainLook::stand(), {{1, kit::Pose::stand()}, {12, BloodDrainLook::look().raise}});
}

}  // namespace bloodDrainFighter
