/*
 * Moves the assist around the opponent three times and strikes after each move, then adds two more
 * blows from where it stands. The moves, hit boxes, poses and slash marks are separate schedules
 * tied together only by frame numbers, so shifting one blow means shifting its entries in all of
 * them. In time the boxes run atm1, atm3, atm5, atm4, atm2, which differs from the order of the
 * attack table.
 */
#include "FlankingStrikeRoot.h"

#include "RootMovie.h"
#include "rt/Shape.h"

namespace flankingStrike {

using kit::Mark;
using kit::Pose;

FlankingStrikeRoot::FlankingStrikeRoot()
    : AssistRoot(118, {
          {"atm1", 10, 2, 1, 0, 50000, 0, false},
          {"atm2", 100, 3, -20, 5, 5000, 0, false},
          {"atm5", 10, 7, 2, 5, 5000, 0, false},
          {"atm3", 20, 2, 0, -2, 5000, 0, false},
          {"atm4", 50, 3, 5, -10, 5000, 0, false},
      }) {
    // Each move comes one frame before its box opens: 65 before 66, 83 before 84 and 91 before 92.
    // Opened earlier, the box would stand at the old place.
    at(65, ctrl.moveToTarget(55, std::nullopt, false));
    at(83, ctrl.moveToTarget(-55, std::nullopt, false));
    at(91, ctrl.moveToTarget(55, std::nullopt, false));

    Pose crouched{.lean = 30, .armFront = {70, 80}, .armBack = {-30, 90}, .legFront = {70, 110}, .legBack = {-10, 100}, .weapon = 90};
    Pose stabBack{.lean = -10, .armFront = {-60, 10}, .armBack = {-100, 0}, .legFront = {30, 20}, .legBack = {-40, 10}, .weapon = 0, .cloak = 10};
    Pose stabFront{.lean = 25, .armFront = {100, 0}, .armBack = {80, 20}, .legFront = {55, 40}, .legBack = {-35, 10}, .weapon = 0, .cloak = 25};
    Pose rising{.lean = -5, .head = -15, .armFront = {170, 0}, .armBack = {-120, 20}, .legFront = {60, 90}, .legBack = {-10, 30}, .weapon = 0, .cloak = 40};
    // Two keys with the same pose hold it between them, so the crouch lasts from frame 20 to 64,
    // right up to the first move.
    art.actor({{.body = {.height = 98, .bulk = 0.85, .head = 1.15, .legs = 1.05},
                .face = {.eyes = kit::Face::Eyes::Round, .fangs = true, .paint = true}, .hair = kit::Build::Hair::Ponytail,
                .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Short, .belt = kit::Costume::Belt::Sash, .boots = true},
                .ears = kit::Build::Ears::Cat, .tail = kit::Build::Tail::Bushy, .weapon = kit::Build::Weapon::Daggers,
                .weaponLength = 26},
               {.skin = 0xF0C8A0, .hair = 0xD86A20, .main = 0x4E7A34, .second = 0x2C3A22, .trim = 0xE8D890, .weapon = 0xD8E0E8,
                .eye = 0x2A6A18, .glow = 0xB0FF70}},
              {{2, Pose::stand()}, {20, crouched}, {64, crouched}, {66, stabBack}, {72, stabBack}, {84, stabFront}, {88, stabFront},
               {92, stabBack}, {100, rising}, {106, stabFront}, {112, stabFront}, {117, Pose::stand()}});
    // The after-images it leaves where it stood.
    for (int i = 0; i < 4; ++i)
        place(64 + 9 * i, 72 + 9 * i, "ying" + std::to_string(i + 1), [] {
            // A new shape is made for each placement, because a display object can have only one
            // parent and one position. The four follow each other without overlap: the first
            // stands on frames 64 to 72 at x 0, the last on 91 to 99 at x -60.
            auto s = std::make_shared<rt::Shape>();
            s->graphics.beginFill(0xB0FF70, 0.25);
            // The rectangle's corner is given, not the centre, so the ellipse is centred on x 0
            // with its foot on the ground line.
            s->graphics.drawEllipse(-14, -100, 28, 100);
            s->graphics.endFill();
            return s;
        }).at(-20.0 * i, 0);
    art.mark({.kind = Mark::Kind::Slash, .from = 66, .to = 70, .x = -30, .y = -50, .size = 40, .angle = 180, .color = 0xC0FF90});
    art.mark({.kind = Mark::Kind::Slash, .from = 84, .to = 88, .x = 40, .y = -50, .size = 40, .angle = 0, .color = 0xC0FF90});
    art.mark({.kind = Mark::Kind::Flame, .from = 92, .to = 97, .x = -40, .y = 0, .size = 40, .color = 0xFF8030});
    art.mark({.kind = Mark::Kind::Slash, .from = 100, .to = 105, .x = 20, .y = -90, .size = 50, .angle = -90, .color = 0xC0FF90});
    art.mark({.kind = Mark::Kind::Blast, .from = 108, .to = 113, .x = 50, .y = -50, .size = 50, .color = 0xB0FF70});

    // After a move to 55 the box lies on the negative side, and after the move to -55 on the
    // positive side, so each strike reaches back across the opponent.
    hitBox("atm1", 66, 68, {-80, -100, 80, 100});
    hitBox("atm3", 84, 86, {0, -100, 80, 100});
    hitBox("atm5", 92, 95, {-90, -90, 90, 90});
    hitBox("atm4", 100, 102, {-40, -140, 100, 140});
    hitBox("atm2", 108, 110, {0, -110, 100, 110});
}

}  // namespace flankingStrike

RT_MOVIE(kit::RootMovie<flankingStrike::FlankingStrikeRoot>)
