#include "DrainCountdown.h"

#include "BloodDrainLook.h"
#include "GameSprites.h"

namespace bloodDrainFighter {

using kit::when;

DrainCountdown::DrainCountdown() : AttackClip(totalFrames) {
    labels({{182, "A"}, {362, "10seconds"}, {691, "10secondsB"}});
    const kit::Test drained = attacker.ownerFlag("xidaole");
    // Frame | What happens (one line a row)
    at(1, kit::either(drained, kit::either(facesLeft(), attacker.gotoAndPlay("10secondsB"), attacker.gotoAndPlay("10seconds")),
                      when(facesLeft(), attacker.gotoAndPlay("A"))));
    at({181, 361, 690, 1019}, attacker.removeSelf());

    // A dial that empties: five or ten marks of a second, mirrored for the left-facing forms.
    const auto dial = [this](int from, int seconds, double side) {
        for (int s = 0; s < seconds; ++s)
            art.mark({.kind = kit::Mark::Kind::Orb, .from = from, .to = from + (seconds - s) * 30 - 1, .x = side * (s * 14.0 - 60),
                      .y = -230, .size = 10, .color = s % 2 ? BloodDrainLook::goldColor : BloodDrainLook::crimsonColor});
    };
    dial(2, 5, 1);
    dial(182, 5, -1);
    dial(362, 10, 1);
    dial(691, 10, -1);
}

kit::Test DrainCountdown::facesLeft() const {
    return [this] {
        auto own = kit::sprites::targetOf(kit::sprites::of(attacker.ownerFighter.targetSprite));
        return own && own->direct() == -1;
    };
}

}  // namespace bloodDrainFighter
