#include "BatPoseClip.h"

#include "BatCompanionLook.h"

namespace batFighter {

BatPoseClip::BatPoseClip(bool flying) : DrawnClip(1) {
    art.actor(BatCompanionLook::figure(), {{1, flying ? BatCompanionLook::flying() : BatCompanionLook::still()}}, 1);
}

}  // namespace batFighter
