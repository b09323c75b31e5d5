/*
 * Builds a 68-frame assist that hovers, burns the opponent with one burst of flame and then drifts
 * off. The constructor sets everything up front: steps tied to frames, the poses the drawn figure
 * takes, the flame marks and one hit box. They all count on the same timeline, so moving the
 * strike means moving its step, pose key, marks and box together.
 */
#include "PhantomFlameRoot.h"

#include "RootMovie.h"

namespace phantomFlame {

using kit::Mark;
using kit::Pose;

PhantomFlameRoot::PhantomFlameRoot()
    : AssistRoot(68, {
          {"atm1", 100, 7, 5, 5, 700, 0, false},
      }) {
    at(13, ctrl.effect.bisha(false));
    at(28, ctrl.effect.endBisha());
    // The jump to the target comes one frame before the box starts on 40, so the strike meets the
    // opponent and not the spot where the spirit hovered.
    at(39, ctrl.moveToTarget(30, -20, true), ctrl.move(-1, -1));
    at(46, ctrl.move(-5, -5), ctrl.damping(0.1, 0.1));
    at(64, ctrl.endAct());

    Pose hover{.lift = -10, .lean = 5, .armFront = {60, 60}, .armBack = {-40, 60}, .legFront = {20, 60}, .legBack = {-10, 70}, .glow = 1, .cloak = 30};
    Pose cast{.lift = -20, .lean = 25, .head = 15, .armFront = {60, 0}, .armBack = {40, 10}, .legFront = {10, 80}, .legBack = {-20, 90}, .glow = 1, .cloak = 50};
    Pose rise{.lift = -30, .lean = -15, .head = -10, .armFront = {140, 30}, .armBack = {-140, 20}, .legFront = {0, 40}, .legBack = {-10, 40}, .glow = 0.5, .cloak = 60};
    art.actor({{.body = {.height = 114, .bulk = 0.85, .legs = 1.05},
                .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::None, .fangs = true},
                .hair = kit::Build::Hair::None, .headgear = kit::Build::Headgear::Hood,
                .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::None, .cape = 0.62},
                .horns = kit::Build::Horns::Long, .weapon = kit::Build::Weapon::Orb},
               {.skin = 0x3A2020, .hair = 0x100808, .main = 0x602010, .second = 0x201010, .trim = 0xFF9020, .eye = 0xFFD040,
                .glow = 0xFF7020}},
              {{2, Pose::stand()}, {12, hover}, {28, hover}, {39, cast}, {46, cast}, {56, rise}, {67, rise}});
    // The marks follow the strike: flame from the cast on 39, the blast from 40 to 46, and smoke
    // from 46, when the faster drift begins.
    art.mark({.kind = Mark::Kind::Flame, .from = 39, .to = 60, .x = 20, .y = 20, .size = 60, .color = 0xFF6010});
    art.mark({.kind = Mark::Kind::Blast, .from = 40, .to = 46, .x = 25, .y = 0, .size = 50, .color = 0xFFA040});
    art.mark({.kind = Mark::Kind::Smoke, .from = 46, .to = 66, .x = 20, .y = 0, .size = 50, .color = 0x603028});

    // Carries the same name as the "atm1" row handed to the base class above.
    hitBox("atm1", 40, 43, {-30, -30, 100, 80});
}

}  // namespace phantomFlame

RT_MOVIE(kit::RootMovie<phantomFlame::PhantomFlameRoot>)
