/*
 * Raises the caller's speed by 30% from frame 12 to frame 68 of a 72-frame visit, with a trail
 * over the same span and one kick in between. The added amount is kept in gain, which both frames
 * share, so frame 68 depends on frame 12 having run. Poses, marks and the kick's hit box are tied
 * together only by their frame numbers.
 */
#include "HasteRoot.h"

#include "RootMovie.h"

namespace haste {

using kit::Mark;
using kit::Pose;

HasteRoot::HasteRoot()
    : AssistRoot(72, {
          {"atm1", 10, 4, 4, -3, 1000, 0, false},
      }),
      trail(*this, ctrl.ownerEffect.shadow(250, 250, 250)) {
    // The gain taken here is what frame 68 gives back, whatever else changed the speed.
    at(12, [this] { gain = 0.3 * ctrl.owner.read("speed").toNumber(); },
       [this] { ctrl.owner.put("speed", ctrl.owner.read("speed").toNumber() + gain); }, trail.start());
    // The speed is read again instead of being restored from a copy, so other changes survive: 10
    // becomes 13, something adds 2, and 15 less 3 leaves 12. The trail is stopped before the
    // shadow is ended, so that the end comes last.
    at(68, ctrl.effect.shine(0x00FF00), [this] { ctrl.owner.put("speed", ctrl.owner.read("speed").toNumber() - gain); }, trail.stop(),
       ctrl.ownerEffect.endShadow());

    Pose sprint{.lean = 35, .head = 5, .armFront = {-40, 30}, .armBack = {60, 60}, .legFront = {70, 80}, .legBack = {-60, 30}, .cloak = 50};
    Pose point{.lean = 5, .armFront = {95, 0}, .armBack = {-20, 30}, .legFront = {20, 10}, .legBack = {-20, 10}, .glow = 1, .open = 1, .wings = 1};
    // Keyed at frame 30, when the atm1 box opens, so a change of timing must move both.
    Pose kick{.lean = -15, .armFront = {60, 40}, .armBack = {-60, 30}, .legFront = {95, 0}, .legBack = {-10, 20}, .cloak = 30, .wings = 0.8,
              .face = kit::Expression::Fierce};
    art.actor({{.body = {.height = 100, .bulk = 0.7, .head = 1.0, .legs = 1.2, .shoulders = 0.85, .hips = 0.85},
                .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Slanted},
                .hair = kit::Build::Hair::Spiky, .headgear = kit::Build::Headgear::Band,
                .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Band,
                            .scarf = true, .boots = true},
                .wings = kit::Build::Wings::Feather},
               {.skin = 0xE8C0A0, .hair = 0xF0F0F0, .main = 0x2090D0, .second = 0xF0F4F8, .trim = 0xFFE040, .eye = 0x1060A0,
                .glow = 0xE0F8FF, .leather = 0xE0E8F0}},
              {{2, sprint}, {8, Pose::stand()}, {12, point}, {24, point}, {30, kick}, {36, point}, {60, point}, {68, sprint}, {71, sprint}});
    // This wind goes with the sprint in, and the one from 62 to 70 with the sprint out.
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 10, .x = -40, .y = -50, .size = 60, .color = 0xE0F8FF});
    art.mark({.kind = Mark::Kind::Spark, .from = 12, .to = 18, .x = 60, .y = -60, .size = 50, .color = 0xFFE040});
    art.mark({.kind = Mark::Kind::Wind, .from = 62, .to = 70, .x = 0, .y = -50, .size = 80, .color = 0xE0F8FF});

    // The flying kick.
    hitBox("atm1", 30, 32, {20, -80, 80, 50});
}

}  // namespace haste

RT_MOVIE(kit::RootMovie<haste::HasteRoot>)
