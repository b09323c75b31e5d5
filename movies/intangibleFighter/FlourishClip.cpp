/*
 * Draws one of four short effects, picked by the constructor's argument, as marks on a 24-frame
 * clip; it sets no hit boxes and no steps.
 */
#include "FlourishClip.h"

#include "IntangibleInk.h"
#include "IntangibleLook.h"

namespace intangibleFighter {

using kit::Mark;

FlourishClip::FlourishClip(Flourish kind) : AttackClip(24) {
    switch (kind) {
        case Flourish::Dust:
            art.underMark({.kind = Mark::Kind::Smoke, .from = 2, .to = 20, .x = 0, .y = 0, .size = 90, .color = IntangibleLook::warpColor});
            art.underMark({.kind = Mark::Kind::Crack, .from = 2, .to = 22, .x = 0, .y = 0, .size = 80, .color = Ink::ink});
            break;
        case Flourish::Vines:
        // Both heights share this branch. The braces keep `top` local, since a jump to a later
        // case may not cross its initialisation.
        case Flourish::HighVines: {
            // The petals sit at `top` and the rock at half of it: -45 for `Vines`, -85 for
            // `HighVines`.
            const double top = kind == Flourish::Vines ? -90 : -170;
            art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 22, .x = 40, .y = top / 2, .size = 60, .color = Ink::bark});
            art.mark({.kind = Mark::Kind::Petals, .from = 4, .to = 22, .x = 40, .y = top, .size = 70, .color = IntangibleLook::woodColor});
            break;
        }
        case Flourish::LeafGust:
            art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 20, .x = 50, .y = -70, .size = 120, .color = IntangibleLook::woodColor});
            art.mark({.kind = Mark::Kind::Petals, .from = 2, .to = 22, .x = 60, .y = -80, .size = 100, .color = IntangibleLook::woodColor});
            break;
    }
}

}  // namespace intangibleFighter
