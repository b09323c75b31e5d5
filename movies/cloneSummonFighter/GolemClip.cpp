#include "GolemClip.h"

#include "SummonLook.h"

namespace cloneSummonFighter {

GolemClip::GolemClip() : CharacterClip(FRAMES, SummonLook::golem()) {
    move("站立", 1);
}

void GolemClip::time() {}
void GolemClip::steelOn() {}

}  // namespace cloneSummonFighter
