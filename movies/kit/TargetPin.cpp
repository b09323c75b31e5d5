/*
 * Moves the owner's target to the clip's own sprite, looking both up on every run, so a changed
 * target is followed.
 */
#include "TargetPin.h"

#include "GameSprites.h"

namespace kit {

// The clip and the owner are held by reference and must outlive the step.
Step pinTarget(const rt::DisplayObject& clip, const FighterCalls& owner, double below) {
    return [&clip, &owner, below] {
        auto own = sprites::own(clip);
        auto target = sprites::of(owner.targetSprite);
        if (!own || !target) return;
        target->x(own->x());
        target->y(own->y() + below);
    };
}

}  // namespace kit
