/*
 * Builds one timeline holding two knife twirls, with a random draw on frame 1 choosing between
 * them.
 */
#include "FlourishClip.h"

#include <cmath>

#include "KnifeLook.h"
#include "rt/Random.h"

namespace knifeStopFighter {

using kit::Mark;

// Rounding splits the draw at one half: 0.49 rounds to 0 and gives 1, 0.5 rounds to 1 and gives 2.
// A fraction below 1 cannot give 3.
int FlourishClip::variant(double fraction) { return static_cast<int>(std::lround(fraction)) + 1; }

FlourishClip::FlourishClip() : AttackClip(26) {
    label(11, "2");
    at(1, kit::when([] { return variant(rt::random()) == 1; }, attacker.gotoAndPlay("2")));
    // Ends the short variant before play can run on into label "2".
    at(10, attacker.removeSelf());
    at(25, attacker.removeSelf());
    art.mark({.kind = Mark::Kind::Slash, .from = 2, .to = 9, .x = 20, .y = -70, .size = 90, .angle = -30,
              .color = KnifeLook::steelColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 11, .to = 24, .x = 0, .y = -70, .size = 110, .color = KnifeLook::steelColor});
    art.mark({.kind = Mark::Kind::Spark, .from = 14, .to = 22, .x = 40, .y = -90, .size = 40, .color = 0xFFFFFF});
}

}  // namespace knifeStopFighter
