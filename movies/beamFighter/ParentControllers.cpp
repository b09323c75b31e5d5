/*
 * Looks up a clip's three controllers on its display parent, so that each lookup follows wherever
 * the clip stands at that moment.
 */
#include "ParentControllers.h"

#include "rt/DisplayObjectContainer.h"
#include "rt/Unanswered.h"

namespace beamFighter {

namespace {

// The lookup holds the clip by reference and the name by pointer, so both must outlive it.
kit::EngineRef parentField(rt::DisplayObject& clip, const char* field) {
    return kit::EngineRef(
        [&clip, field]() -> rt::ObjectPtr {
            auto up = clip.parent();
            return up ? rt::getIfSet(*up, field).toObject() : nullptr;
        },
        field);
}

}  // namespace

ParentControllers::ParentControllers(rt::DisplayObject& clip)
    : machine(parentField(clip, "$mc_ctrler"), true),
      effect(parentField(clip, "$effect_ctrler"), true),
      fighter(parentField(clip, "$fighter_ctrler"), true) {}

}  // namespace beamFighter
