/*
 * Drives a 60-frame assist that buffs its caller, then launches the gale column as an attacker of
 * its own. The column runs on its own frames from its launch at 32. The hit row "atm1" is declared
 * in this root, while the boxes that use that name are in SkyDropClip, so the two must agree.
 */
#include "SpeedBoostStrikeRoot.h"

#include "RootMovie.h"
#include "SkyDropClip.h"

namespace speedBoostStrike {

using kit::Mark;
using kit::Pose;

SpeedBoostStrikeRoot::SpeedBoostStrikeRoot()
    : AssistRoot(60, {
          {"atm1", 10, 4, 0, -5, 800, 0, false},
      }) {
    const kit::Child gale = kit::child<SkyDropClip>("atmmc");
    // The caller gets its buff as the super screen opens, well before the column appears, so the
    // buff does not depend on a hit.
    at(15, ctrl.effect.bisha(false), ctrl.ownerBuff("speedUp", 2.5, 6));
    at(30, ctrl.effect.endBisha());
    // The column starts at the opponent's position with no offset, and without gravity nothing
    // pulls it from that height.
    at(32, ctrl.addAttacker(gale, {.x = kit::atTarget(0), .gravity = false}));
    at(33, ctrl.effect.shine(0));
    at(54, ctrl.endAct());

    Pose twirl{.lean = -8, .head = -10, .armFront = {160, 30}, .armBack = {-60, 30}, .legFront = {20, 10}, .legBack = {-30, 40}, .weapon = 60, .cloak = 30, .open = 1};
    Pose twirlB{.lean = -8, .head = -10, .armFront = {120, 10}, .armBack = {-80, 20}, .legFront = {30, 20}, .legBack = {-20, 30}, .weapon = -60, .cloak = 40, .open = 1};
    Pose call{.lean = 10, .head = -20, .armFront = {175, 0}, .armBack = {-30, 40}, .legFront = {30, 15}, .legBack = {-35, 20}, .weapon = 0, .glow = 1, .cloak = 20};
    Pose point{.lean = 20, .armFront = {100, 0}, .armBack = {-50, 40}, .legFront = {50, 30}, .legBack = {-40, 10}, .weapon = 20, .cloak = 35, .face = kit::Expression::Fierce};
    kit::PoseTrack track{{2, Pose::stand()}, {10, Pose::guard()}};
    // Alternates the two twirls every 2 frames: twirl on 14, 18, 22 and 26, twirlB on 16, 20, 24
    // and 28. The last key has to stay before the call on 30 to keep the track in order.
    for (int f = 14; f <= 26; f += 4) track.key(f, twirl).key(f + 2, twirlB);
    track.key(30, call).key(34, point).key(48, point).key(56, Pose::stand());
    art.actor({{.body = kit::Body::slender(),
                .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Slanted, .paint = true},
                .hair = kit::Build::Hair::Ponytail,
                .headgear = kit::Build::Headgear::Band,
                .costume = {.lower = kit::Costume::Lower::Skirt, .sleeves = kit::Costume::Sleeves::Short, .belt = kit::Costume::Belt::Sash, .scarf = true, .boots = true},
                .weapon = kit::Build::Weapon::Fan, .weaponLength = 30},
               {.skin = 0xF0C8A0, .hair = 0x2A6A5A, .main = 0x38B090, .second = 0xF0F0E0, .trim = 0xF8E070, .weapon = 0xE8FFF8,
                .eye = 0x104030, .glow = 0x90F0D8, .leather = 0x6A4A30}},
              track);
    art.mark({.kind = Mark::Kind::Wind, .from = 14, .to = 29, .x = 0, .y = -60, .size = 80, .color = 0x90F0D8});
    art.mark({.kind = Mark::Kind::Petals, .from = 16, .to = 30, .x = 0, .y = -90, .size = 60, .color = 0xF8E070});
}

}  // namespace speedBoostStrike

RT_MOVIE(kit::RootMovie<speedBoostStrike::SpeedBoostStrikeRoot>)
