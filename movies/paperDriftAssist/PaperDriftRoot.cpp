/*
 * Launches one talisman from a 50-frame timeline and otherwise only acts out the gesture around
 * it. The table gives the numbers for `k1` and `k2`, but both boxes are opened by the talisman's
 * clip, so their names must match there. After frame 11 nothing is left to script here but the
 * bow.
 */
#include "PaperDriftRoot.h"

#include "PaperTalismanClip.h"
#include "RootMovie.h"

namespace paperDrift {

using kit::Mark;
using kit::Pose;

PaperDriftRoot::PaperDriftRoot()
    : AssistRoot(50, {
          {"k1", 10, 2, 4, 0, 5000, 0, false},
          {"k2", 50, 7, 3, 0, 1000, 0, false},
      }) {
    const kit::Child talisman = kit::child<PaperTalismanClip>("纸片").at(45, -60);
    // Without gravity the talisman moves only as its own clip tells it, straight across. Frame 11
    // falls inside the fan pose, held from 10 to 14, so a change to either should move both.
    at(11, ctrl.addAttacker(talisman, {.gravity = false}));

    Pose raise{.lean = -5, .head = -5, .armFront = {120, 60}, .armBack = {40, 90}, .legFront = {15, 10}, .legBack = {-15, 10}, .weapon = 20, .open = 1};
    Pose fan{.lean = 12, .armFront = {90, 10}, .armBack = {40, 90}, .legFront = {25, 15}, .legBack = {-20, 10}, .weapon = -20, .cloak = 20, .open = 1};
    Pose bow{.lean = 30, .head = 15, .armFront = {40, 90}, .armBack = {30, 100}, .legFront = {15, 10}, .legBack = {-15, 10}, .face = kit::Expression::Win};
    art.actor({{.body = {.height = 72, .bulk = 0.8, .head = 1.5, .legs = 0.7, .shoulders = 0.85, .arms = 0.9},
                .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Long},
                .hair = kit::Build::Hair::None,
                .headgear = kit::Build::Headgear::Hat,
                .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Sash, .scarf = true},
                .tail = kit::Build::Tail::Bushy, .weapon = kit::Build::Weapon::Staff, .weaponLength = 105},
               {.skin = 0xE8C8A8, .hair = 0xE8E8E0, .main = 0xB03030, .second = 0x4A2020, .trim = 0xF4ECD0, .weapon = 0xF4ECD0,
                .eye = 0x201010, .glow = 0xFF6A20}},
              {{2, bow}, {6, raise}, {10, fan}, {14, fan}, {24, bow}, {40, bow}, {48, Pose::stand()}});
    // The petals at the fan end on frame 11, as the talisman leaves, so they seem to turn into it.
    art.mark({.kind = Mark::Kind::Petals, .from = 4, .to = 11, .x = 35, .y = -60, .size = 30, .color = 0xF4ECD0});
}

}  // namespace paperDrift

RT_MOVIE(kit::RootMovie<paperDrift::PaperDriftRoot>)
