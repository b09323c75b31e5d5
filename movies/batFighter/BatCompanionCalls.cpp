/*
 * Turns commands to the companion into frame steps. Each step looks the companion up when it runs,
 * not when it is built.
 */
#include "BatCompanionCalls.h"

#include "fighter/ctrler/FighterMcCtrler.h"

namespace batFighter {

rt::Ref<qarn::FighterAttackerCtrler> BatCompanionCalls::find() const {
    auto machine = std::dynamic_pointer_cast<qarn::FighterMcCtrler>(machine_.ref().resolve());
    // A machine reference that resolves to nothing, or to another type, counts as no companion.
    return machine ? machine->getAttacker(NAME) : nullptr;
}

kit::Step BatCompanionCalls::plays(std::string label) const {
    return [this, label = std::move(label)] {
        if (auto bat = find()) bat->gotoAndPlay(rt::Value(label));
    };
}

kit::Step BatCompanionCalls::leaves() const {
    return [this] {
        if (auto bat = find()) bat->removeSelf();
    };
}

}  // namespace batFighter
