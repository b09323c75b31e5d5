#include "ParentControllers.h"

#include "BeamLook.h"
#include "rt/Unanswered.h"

namespace beamFighter {

namespace {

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

kit::Step ParentControllers::flashes(int count) const {
    std::vector<kit::Step> burst(count, effect.shine(BeamLook::lightColor));
    return kit::seq(std::move(burst));
}

}  // namespace beamFighter
