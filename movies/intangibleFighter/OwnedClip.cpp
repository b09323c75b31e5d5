/*
 * Builds a step that writes one owner field, testing for launch whenever it runs.
 */
#include "OwnedClip.h"

namespace intangibleFighter {

kit::Step OwnedClip::setOwnerField(std::string field, rt::Value v) const {
    // The name and the value move into the step because it runs after this call has returned.
    return [this, field = std::move(field), v = std::move(v)] {
        if (launched()) attacker.ownerFighter.self.put(field, v);
    };
}

}  // namespace intangibleFighter
