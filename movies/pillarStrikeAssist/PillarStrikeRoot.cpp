/*
 * Scripts two pillars from one child clip, told apart by how they are placed. The first goes up on
 * frame 2 and follows the opponent, and the second is added on 69, one frame before the super
 * screen opens. Both strike through the "atm1" box inside the pillar clip, which takes its numbers
 * from the single row here. Poses and ground marks are keyed to the same frames as the steps.
 */
#include "PillarStrikeRoot.h"

#include "RootMovie.h"
#include "StonePillarClip.h"

namespace pillarStrike {

using kit::Mark;
using kit::Pose;

PillarStrikeRoot::PillarStrikeRoot()
    : AssistRoot(110, {
          {"atm1", 200, 3, 0, -6, 2000, 0, true},
      }) {
    const kit::Child pillar = kit::child<StonePillarClip>("bsmc");
    // Only x follows; y is a plain offset and gravity is off, so the pillar slides along under the
    // opponent without falling.
    at(2, ctrl.addAttacker(pillar, {.x = kit::following(0), .y = kit::offset(0), .gravity = false}));
    // With an offset in place of the following x, this pillar comes up at his own feet and stays
    // there.
    at(69, ctrl.addAttacker(pillar, {.x = kit::offset(0), .y = kit::offset(0), .gravity = false}));
    at(70, ctrl.effect.bisha(false));
    at(83, ctrl.effect.endBisha());
    at(96, ctrl.effect.shake(20, 20));

    Pose stamp{.lean = 5, .armFront = {60, 90}, .armBack = {-60, 90}, .legFront = {70, 80}, .legBack = {-30, 20}, .glow = 0.4};
    Pose planted{.lift = 10, .lean = 10, .armFront = {40, 100}, .armBack = {-40, 100}, .legFront = {50, 60}, .legBack = {-50, 60}};
    Pose pray{.lean = -5, .head = -10, .armFront = {60, 110}, .armBack = {60, 110}, .legFront = {25, 15}, .legBack = {-25, 15}, .weapon = -80, .glow = 1};
    Pose lift{.lean = -15, .head = -25, .armFront = {170, 10}, .armBack = {160, 20}, .legFront = {40, 30}, .legBack = {-40, 30}, .glow = 1, .face = kit::Expression::Fierce};
    // The stamp is keyed on 2 and 69, the frames that add the pillars. The raised arms of 90 come
    // down to the planted pose of 98, around the shake on 96.
    art.actor({{.body = kit::Body::brawny(),
                .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Long, .scar = true},
                .hair = kit::Build::Hair::None,
                .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Sash, .collar = kit::Costume::Collar::Fur, .barefoot = true},
                .weapon = kit::Build::Weapon::Staff, .weaponLength = 120},
               {.skin = 0x8A6A58, .hair = 0xD8D0C8, .main = 0x5A4A48, .second = 0x2A2628, .trim = 0xE06020, .weapon = 0x4A3A30,
                .eye = 0xFF8030, .glow = 0xFF8030}},
              {{2, stamp}, {6, planted}, {40, planted}, {60, pray}, {69, stamp}, {72, planted}, {76, pray}, {90, lift}, {98, planted}, {108, Pose::stand()}});
    art.underMark({.kind = Mark::Kind::Ring, .from = 2, .to = 10, .x = 20, .y = 0, .size = 70, .color = 0xE06020});
    art.underMark({.kind = Mark::Kind::Ring, .from = 69, .to = 78, .x = 20, .y = 0, .size = 80, .color = 0xE06020});
    // Outlasts the super screen, which ends on 83, and runs up to the shake on 96, where the crack
    // takes over.
    art.mark({.kind = Mark::Kind::Aura, .from = 70, .to = 96, .x = 0, .y = -60, .size = 70, .color = 0xFF8030});
    art.mark({.kind = Mark::Kind::Crack, .from = 96, .to = 106, .x = 0, .y = 0, .size = 160, .color = 0x5A4030});
}

}  // namespace pillarStrike

RT_MOVIE(kit::RootMovie<pillarStrike::PillarStrikeRoot>)
