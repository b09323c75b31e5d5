/*
 * Runs the assist on an 80-frame timeline that either attacks or leaves early. Frame 2 raises
 * `yecha`, and while frames 3 to 15 play, `yewang` at 1 sends the clip straight to the vanishing
 * at 62. Otherwise it goes through the super screen and throws the blades, whose hit boxes use the
 * two attack ids given to the base here.
 */
#include "VanishOnCueRoot.h"

#include "RootMovie.h"
#include "VanishOnCueBlades.h"

namespace vanishOnCue {

using kit::Mark;
using kit::Pose;

VanishOnCueRoot::VanishOnCueRoot()
    : AssistRoot(80, {
          {"bs1atm", 50, 5, 7, 0, 2000, 1, false},
          {"bsatm", 30, 4, 3, 0, 2000, 0, false},
      }) {
    labels({{62, "消失"}});
    at(2, yecha.set(1));
    // The window closes just before frame 16 opens the super screen, so this jump cannot leave
    // that screen open behind it.
    during(3, 15, when(yewang.is(1), ctrl.gotoAndPlay("消失")));
    at(16, ctrl.effect.bisha(false), yecha.set(0));
    at(30, ctrl.effect.endBisha(), yecha.set(0));
    // The blades come one frame after the screen ends, on the frame where the hurl pose begins.
    at(31, ctrl.addAttacker(kit::child<VanishOnCueBlades>("san"), {.gravity = false}), yecha.set(0));
    at({42, 58, 59}, yecha.set(0));

    Pose signal{.lean = -5, .head = -10, .armFront = {170, 20}, .armBack = {-20, 30}, .legFront = {10, 5}, .legBack = {-10, 5}, .open = 1};
    Pose crouch{.lean = 35, .head = 10, .armFront = {40, 80}, .armBack = {30, 90}, .legFront = {60, 110}, .legBack = {-20, 120}, .glow = 1};
    Pose hurl{.lean = 20, .armFront = {100, 0}, .armBack = {-60, 30}, .legFront = {50, 30}, .legBack = {-45, 10}, .cloak = 50,
              .face = kit::Expression::Fierce};
    // A pose keyed on two frames is held between them, as the crouch is from 16 to 30. The keys
    // follow the scripts, so moving a script frame means moving its pose too.
    art.actor({{.body = {.height = 106, .bulk = 0.8, .head = 0.95, .legs = 1.05, .shoulders = 0.9, .hips = 1.0},
                .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Slanted, .cover = kit::Face::Cover::Mask},
                .hair = kit::Build::Hair::Long, .headgear = kit::Build::Headgear::Hood,
                .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Full, .belt = kit::Costume::Belt::Sash,
                            .scarf = true, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Daggers, .weaponLength = 22},
               {.skin = 0xC8B8D0, .hair = 0x181020, .main = 0x28183A, .second = 0x101018, .trim = 0x8040C0, .weapon = 0x303040,
                .eye = 0xC060FF, .glow = 0x8040C0, .leather = 0x201828}},
              {{2, signal}, {15, signal}, {16, crouch}, {30, crouch}, {31, hurl}, {40, hurl}, {50, Pose::guard()}, {60, Pose::stand()},
               {62, crouch}, {79, crouch}});
    art.mark({.kind = Mark::Kind::Spark, .from = 2, .to = 14, .x = 30, .y = -120, .size = 24, .color = 0xC060FF});
    // Smoke and shadow start on the label's frame, so they also show after the early jump.
    art.mark({.kind = Mark::Kind::Smoke, .from = 62, .to = 79, .x = 0, .y = -50, .size = 100, .color = 0x504060});
    art.mark({.kind = Mark::Kind::Shadow, .from = 62, .to = 79, .x = 0, .y = 0, .size = 70, .color = 0x201828});
}

}  // namespace vanishOnCue

RT_MOVIE(kit::RootMovie<vanishOnCue::VanishOnCueRoot>)
