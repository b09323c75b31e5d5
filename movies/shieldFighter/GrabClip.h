#pragma once
// The grabbing wave clips: from frame 3 they travel at `speed` along their facing (the
// backward one against it) and watch their checker box; touching an opponent's body sends
// them to "hit" (frame 28), where they brake (frame 30, with a shake when `shakesOnBrake`), shake the screen on every frame
// up to `shakeTo`, hard once at `shakeTo + 2`, and leave the fight at `removeOn`. Without
// contact they leave at frame 27. The boxes over "hit" deliver the owner's attacks.
//
//   kit::child<GrabClip>("bbbb17", Grab{.speed = -15, .checker = "zh30atm", .hits = {"zh11atm", "zh12atm"}, ...})
#include <string>
#include <vector>

#include "AttackClip.h"

namespace shieldFighter {

struct Grab {
    double speed = 25;
    std::string checker{};
    std::vector<std::string> hits{};
    int shakeTo = 36;
    int removeOn = 54;
    // The brake's frame shakes too.
    bool shakesOnBrake = false;
};

class GrabClip : public kit::AttackClip {
public:
    RT_CLASS("shieldFighter::GrabClip")
    GrabClip() : GrabClip(Grab{}) {}
    explicit GrabClip(Grab options);
};

}  // namespace shieldFighter
