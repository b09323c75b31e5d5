#include "RootControllers.h"

#include "GameSprites.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Unanswered.h"

namespace beamFighter {

namespace {

// The field on the clip's display parent, or, for a launched clip that stands anywhere
// else, on the display of the fighter it was launched for.
kit::EngineRef rootField(rt::DisplayObject& clip, bool launched, const char* field) {
    return kit::EngineRef(
        [&clip, launched, field]() -> rt::ObjectPtr {
            if (auto up = clip.parent())
                if (auto found = rt::getIfSet(*up, field).toObject()) return found;
            if (!launched) return nullptr;
            auto owner = kit::sprites::ownerOf(kit::sprites::of(clip));
            auto root = owner ? owner->getDisplay() : nullptr;
            return root ? rt::getIfSet(*root, field).toObject() : nullptr;
        },
        field);
}

}  // namespace

RootControllers::RootControllers(rt::DisplayObject& clip, bool launched)
    : machine(rootField(clip, launched, "$mc_ctrler"), true),
      effect(rootField(clip, launched, "$effect_ctrler"), true),
      fighter(rootField(clip, launched, "$fighter_ctrler"), true) {}

}  // namespace beamFighter
