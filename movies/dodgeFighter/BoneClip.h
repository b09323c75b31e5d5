#pragma once
// One bone spike (`gtgt1`): it stabs up where it is placed and deals the bone hit `gt`
// (its child `gtatm`) while it stands.
#include "AttackClip.h"

namespace dodgeFighter {

struct BoneClip : kit::AttackClip {
    RT_CLASS("dodgeFighter::boneClip")
    BoneClip();
};

}  // namespace dodgeFighter
