#pragma once
// The throw flash `imc_item2` (`qlmc` of the character clip and of the super's throw): a
// short burst ahead of the hand that removes itself on frame 9.
#include "AttackClip.h"

namespace teleportFighter {

class ThrowFlashClip : public kit::AttackClip {
public:
    RT_CLASS("teleportFighter::ThrowFlashClip")
    ThrowFlashClip();
};

}  // namespace teleportFighter
