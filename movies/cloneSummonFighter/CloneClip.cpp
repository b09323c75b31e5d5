#include "CloneClip.h"

#include "SummonLook.h"

namespace cloneSummonFighter {

CloneClip::CloneClip() : CharacterClip(FRAMES, SummonLook::puppet()) {
    move("站立", 1);
}

void CloneClip::dis() {}

}  // namespace cloneSummonFighter
