/*
 * Sets up a 52-frame assist in its constructor: a table of three attacks, one scripted move to the
 * target, a pose track for the drawn figure, and the marks and hit boxes laid over it. These meet
 * only through frame numbers and attack names, so shifting one strike means shifting its pose
 * keys, mark and box together.
 */
#include "BehindStrikeRoot.h"

#include "RootMovie.h"

namespace behindStrike {

using kit::Mark;
using kit::Pose;

BehindStrikeRoot::BehindStrikeRoot()
    : AssistRoot(52, {
          {"atm1", 10, 1, 0, 0, 1000, 0, false},
          {"atm2", 50, 5, 0, 0, 2000, 0, false},
          {"atm3", 25, 5, 10, 0, 0, 1, false},
      }) {
    // Runs while the vanish pose is held (18 to 24) and the aura shows (18 to 25), two frames
    // before the draw pose and the first slash at 26.
    at(24, ctrl.moveToTarget(40, 0, true));

    Pose vanish{.lean = 15, .armFront = {20, 60}, .armBack = {-20, 40}, .legFront = {20, 30}, .legBack = {-20, 30}, .weapon = 160, .cloak = 50};
    Pose draw{.lean = 20, .armFront = {120, -10}, .armBack = {-60, 40}, .legFront = {45, 40}, .legBack = {-30, 10}, .weapon = 0, .cloak = 30};
    Pose thrust{.lean = 30, .armFront = {95, 0}, .armBack = {-80, 20}, .legFront = {65, 50}, .legBack = {-45, 0}, .weapon = 0, .glow = 0.6, .cloak = 20};
    Pose upcut{.lean = -10, .head = -10, .armFront = {175, 0}, .armBack = {-100, 20}, .legFront = {30, 20}, .legBack = {-30, 10}, .weapon = 0, .cloak = 45};
    art.actor({{.body = {.height = 120, .bulk = 0.85, .legs = 1.1, .shoulders = 1.0},
                .face = {.eyes = kit::Face::Eyes::Narrow, .scar = true}, .hair = kit::Build::Hair::Long,
                .costume = {.lower = kit::Costume::Lower::Coat, .collar = kit::Costume::Collar::High, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Blade, .weaponLength = 58},
               {.skin = 0xF2D4BC, .hair = 0xC8D8F0, .main = 0x3050A0, .second = 0x182440, .trim = 0xC8D0E0, .weapon = 0xE8F0FF,
                .eye = 0x4080E0, .glow = 0x70A0FF, .leather = 0x141C30}},
              {{2, Pose::stand()}, {18, vanish}, {24, vanish}, {26, draw}, {29, draw}, {32, thrust}, {37, thrust}, {40, upcut},
               {46, upcut}, {51, Pose::stand()}});
    art.underMark({.kind = Mark::Kind::Aura, .from = 18, .to = 25, .x = 0, .y = -50, .size = 34, .color = 0x70A0FF});
    art.mark({.kind = Mark::Kind::Slash, .from = 26, .to = 29, .x = 40, .y = -60, .size = 45, .angle = 30, .color = 0xC0D8FF});
    art.mark({.kind = Mark::Kind::Blast, .from = 32, .to = 37, .x = 90, .y = -55, .size = 40, .color = 0x70A0FF});
    art.mark({.kind = Mark::Kind::Slash, .from = 40, .to = 45, .x = 30, .y = -80, .size = 55, .angle = -80, .color = 0xC0D8FF});

    // The names must match the rows of the attack table above. Each box opens with its mark and
    // closes before it: atm1 strikes on 26 to 28 while its slash shows to 29.
    hitBox("atm1", 26, 28, {10, -100, 90, 80});
    hitBox("atm2", 32, 35, {20, -80, 110, 50});
    hitBox("atm3", 40, 43, {0, -150, 90, 150});
}

}  // namespace behindStrike

RT_MOVIE(kit::RootMovie<behindStrike::BehindStrikeRoot>)
