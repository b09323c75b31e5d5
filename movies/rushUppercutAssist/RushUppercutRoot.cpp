/*
 * Drives a 108-frame boxing combination in three stages: jabs during a dash, a long flurry on the
 * spot, and a leaping uppercut. Movement, poses and hit boxes are scheduled apart and must agree
 * by frame number, and the two jab loops each appear once for the poses and once for the boxes.
 */
#include "RushUppercutRoot.h"

#include "RootMovie.h"

namespace rushUppercut {

using kit::Mark;
using kit::Pose;

// The jabs come in pairs with opposite hitx, 3 then -3, so a full pair has no net sideways push.
// The uppercut's 10 and -12 equal the leap on frame 84, sending the opponent along the boxer's own
// path.
RushUppercutRoot::RushUppercutRoot()
    : AssistRoot(108, {
          {"k1", 3, 1, 3, 3, 500, 0, false},
          {"k2", 3, 1, -3, 3, 500, 0, false},
          {"k3", 40, 3, 10, -12, 2000, 1, true},
          {"k4", 3, 1, 3, -3, 500, 0, false},
          {"k5", 3, 1, -3, -3, 500, 0, false},
      }) {
    at(5, ctrl.move(15, 0), ctrl.damping(0.5, 0));
    // Stops the dash one frame after its last jab, on 22, so the flurry from 26 is thrown standing
    // still.
    at(23, ctrl.move(0, 0));
    // Negative y is upward; the leap lasts until the stop on 90.
    at(84, ctrl.move(10, -12), ctrl.damping(1, 1));
    at(90, ctrl.move(0, 0));
    at(104, ctrl.finish(true));

    Pose dash{.lean = 35, .armFront = {60, 100}, .armBack = {30, 110}, .legFront = {70, 40}, .legBack = {-60, 20}, .cloak = 40};
    Pose jabL{.lean = 12, .armFront = {90, 0}, .armBack = {40, 110}, .legFront = {35, 30}, .legBack = {-25, 15}};
    Pose jabR{.lean = 18, .armFront = {50, 100}, .armBack = {95, 0}, .legFront = {40, 35}, .legBack = {-25, 10}};
    Pose low{.lean = 25, .armFront = {40, 110}, .armBack = {20, 120}, .legFront = {75, 110}, .legBack = {-10, 110}, .glow = 0.8};
    Pose upper{.lift = -10, .lean = -10, .head = -15, .armFront = {175, 10}, .armBack = {-40, 60}, .legFront = {80, 90}, .legBack = {-20, 20}, .cloak = 50};
    kit::PoseTrack track{{2, Pose::stand()}, {5, dash}, {18, dash}};
    for (int f = 8; f <= 20; f += 4) track.key(f, jabL).key(f + 2, jabR);
    // Must keep the same bounds and step as the box loop for k4 and k5 below. The last jab falls
    // on 80, just ahead of the crouch on 82.
    for (int f = 26; f <= 78; f += 4) track.key(f, jabL).key(f + 2, jabR);
    track.key(82, low).key(86, upper).key(96, upper).key(106, Pose::stand());
    art.actor({{.body = {.height = 108, .bulk = 1.15, .shoulders = 1.15, .hips = 0.9},
                .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Slanted, .paint = true},
                .hair = kit::Build::Hair::Spiky, .headgear = kit::Build::Headgear::Band,
                .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Band, .gloves = true, .stripes = true},
                .wings = kit::Build::Wings::Feather},
               {.skin = 0xE0A878, .hair = 0x141414, .main = 0xE8B820, .second = 0x202020, .trim = 0xE03020, .glow = 0xFFE040,
                .leather = 0xC02818}},
              track);
    // Four pairs, starting on 8, 12, 16 and 20, with the second fist two frames after the first.
    for (int f = 8; f <= 20; f += 4) {
        hitBox("k1", f, f, {20, -90, 80, 50});
        hitBox("k2", f + 2, f + 2, {20, -90, 80, 50});
        art.mark({.kind = Mark::Kind::Blast, .from = f, .to = f + 2, .x = 75, .y = -68, .size = 16, .color = 0xFFE040});
    }
    // Fourteen pairs make 28 jabs of power 3, or 84 in all if each one lands, against 40 for the
    // uppercut.
    for (int f = 26; f <= 78; f += 4) {
        hitBox("k4", f, f, {20, -90, 80, 50});
        hitBox("k5", f + 2, f + 2, {20, -90, 80, 50});
        art.mark({.kind = Mark::Kind::Blast, .from = f, .to = f + 2, .x = 75, .y = -68, .size = 14, .color = 0xFFB030});
    }
    art.mark({.kind = Mark::Kind::Slash, .from = 84, .to = 92, .x = 40, .y = -110, .size = 60, .angle = -90, .color = 0xFFE040});
    // Active from 84 to 88, inside the leap.
    strike("k3", 84, 88, 80, 120);
}

}  // namespace rushUppercut

RT_MOVIE(kit::RootMovie<rushUppercut::RushUppercutRoot>)
