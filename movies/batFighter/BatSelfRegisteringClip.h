#pragma once
// A burst the art places straight on the character clip: frame 1 hands it to the fight
// under its own instance name (gravity off), puts it behind its siblings and lets it leave
// the map; frame 2 keeps it free of the map; it plays to its engine end.
#include "AttackClip.h"

namespace batFighter {

struct BatSelfRegisteringClip : kit::AttackClip {
    RT_CLASS("batFighter::batSelfRegisteringClip")
    BatSelfRegisteringClip();
};

}  // namespace batFighter
