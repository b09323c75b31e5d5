#pragma once
// The shell the dodge leaves behind (`miss`): a pale after-image of the fighter that flies
// off backwards at 50 while the fighter itself slides out of the hit. It hits nothing.
#include "AttackClip.h"

namespace dodgeFighter {

struct ReverseMoverClip : kit::AttackClip {
    RT_CLASS("dodgeFighter::reverseMoverClip")
    ReverseMoverClip();
};

}  // namespace dodgeFighter
