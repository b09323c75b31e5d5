/*
 * Puts the prices into the record one name at a time, at once or when a step runs.
 */
#include "SuperCosts.h"

namespace kit {

void SuperCosts::writeTo(const EngineRef& action) const {
    action.put("bishaQi", bisha);
    action.put("bishaUPQi", up);
    action.put("bishaSUPERQi", super);
    action.put("bishaAIRQi", air);
}

// The prices are copied, so a temporary set will do; the handle is held by reference and must
// outlive the step.
Step SuperCosts::write(const EngineRef& action) const {
    return [costs = *this, &action] { costs.writeTo(action); };
}

}  // namespace kit
