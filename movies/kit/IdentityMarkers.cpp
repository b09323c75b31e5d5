#include "IdentityMarkers.h"

#include "rt/Unanswered.h"

namespace kit {

Test opponentMarked(const FighterCalls& fighter, std::string marker) {
    return [&fighter, marker = std::move(marker)] {
        const rt::ObjectPtr clip = fighter.targetClip.resolve();
        if (!clip) return false;
        // An opponent without the marker is the usual case, not a missing member.
        const rt::Value mark = rt::getIfSet(*clip, marker);
        return mark.isBool() && mark.toBool();
    };
}

}  // namespace kit
