/*
 * Builds a 158-frame assist in three stretches: a held pose behind the super screen from frame 14
 * to 70, six repeated pairs of cuts from 72, and a finishing blow from 150. Scripts, poses, marks
 * and hit boxes are registered separately and meet only through frame numbers.
 */
#include "BlinkStrikeRoot.h"

#include "RootMovie.h"

namespace blinkStrike {

using kit::Mark;
using kit::Pose;

BlinkStrikeRoot::BlinkStrikeRoot()
    : AssistRoot(158, {
          {"s", 15, 2, 1, 0, 2000, 0, true},
          {"s1", 30, 5, 0, 0, 2500, 0, true},
          {"s2", 30, 5, 3, 0, 2500, 1, true},
      }) {
    at(14, ctrl.effect.bisha(false));
    // Ends the super screen opened at 14, and turns to the target only after the move, since the
    // move can change which side it stands on.
    at(70, ctrl.effect.endBisha(), ctrl.moveToTarget(-15, 0, true), ctrl.setDirectToTarget());
    at(153, ctrl.effect.shine(0x906038));
    at(155, ctrl.endAct());

    Pose sheathed{.lean = 10, .armFront = {60, 90}, .armBack = {20, 60}, .legFront = {30, 40}, .legBack = {-20, 20}, .weapon = 150, .glow = 1};
    Pose cutHigh{.lean = 25, .armFront = {140, -20}, .armBack = {-50, 40}, .legFront = {50, 40}, .legBack = {-35, 10}, .weapon = 10, .cloak = 30};
    Pose cutLow{.lean = 30, .armFront = {60, 10}, .armBack = {-70, 30}, .legFront = {60, 60}, .legBack = {-30, 10}, .weapon = 0, .cloak = 20};
    Pose finale{.lean = 45, .head = 10, .armFront = {95, 0}, .armBack = {-90, 10}, .legFront = {80, 90}, .legBack = {-50, 0}, .weapon = 0, .cloak = 45};
    kit::PoseTrack track{{2, Pose::stand()}, {14, sheathed}, {70, sheathed}};
    // Starts at 72, 84, 96, 108, 120 and 132; the last low cut falls on 138, leaving six frames to
    // return to the sheathed pose at 144.
    for (int f = 72; f <= 134; f += 12) track.key(f, cutHigh).key(f + 6, cutLow);
    track.key(144, sheathed).key(150, sheathed).key(153, finale).key(157, finale);
    art.actor({{.body = {.height = 96, .bulk = 0.85, .legs = 1.05}, .face = {.eyes = kit::Face::Eyes::Sharp, .cover = kit::Face::Cover::Mask},
                .hair = kit::Build::Hair::Short, .headgear = kit::Build::Headgear::Hood,
                .costume = {.belt = kit::Costume::Belt::Sash, .scarf = true, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Blade, .weaponLength = 46},
               {.skin = 0xE8C8B0, .hair = 0x101014, .main = 0x1E1E26, .second = 0x2A1A20, .trim = 0xD02030, .weapon = 0xE0E8F0,
                .eye = 0x701018, .glow = 0xFF4050, .leather = 0x18141A}},
              track);
    // Must step through the same frames as the pose loop above, so that slash and box fall on the
    // high cut: for f = 72 the slash shows on 72 to 76 and the box is open on 73 and 74.
    for (int f = 72; f <= 134; f += 12) {
        art.mark({.kind = Mark::Kind::Slash, .from = f, .to = f + 4, .x = 40, .y = -55, .size = 48, .angle = (f / 6) % 2 ? 200.0 : 20.0,
                  .color = 0xFF6070});
        hitBox("s", f + 1, f + 2, {0, -110, 100, 110});
    }
    art.mark({.kind = Mark::Kind::Slash, .from = 150, .to = 156, .x = 60, .y = -50, .size = 80, .angle = 0, .color = 0xFFFFFF});
    art.mark({.kind = Mark::Kind::Blast, .from = 153, .to = 157, .x = 70, .y = -50, .size = 50, .color = 0xFF4050});
    art.underMark({.kind = Mark::Kind::Shadow, .from = 2, .to = 14, .x = 0, .y = 0, .size = 70, .color = 0x401018});
    // Closes at 153, two frames before the act is ended.
    hitBox("s2", 150, 153, {0, -120, 140, 120});
}

}  // namespace blinkStrike

RT_MOVIE(kit::RootMovie<blinkStrike::BlinkStrikeRoot>)
