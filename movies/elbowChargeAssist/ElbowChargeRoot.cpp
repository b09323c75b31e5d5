/*
 * Builds the assist's whole move as a 56-frame timeline: control steps, actor poses, marks and hit
 * boxes all share the same frame numbers. A pose-up under the super-move screen leads to a dash
 * with a checker box, then the elbow, then the finish. Shifting one phase means shifting its
 * steps, poses, marks and boxes together.
 */
#include "ElbowChargeRoot.h"

#include "RootMovie.h"

namespace elbowCharge {

using kit::Mark;
using kit::Pose;

ElbowChargeRoot::ElbowChargeRoot()
    : AssistRoot(56, {
          {"肘击", 150, 3, 8, 0, 1000, 0, true},
      }) {
    labels({{37, "hit"}});
    at(11, ctrl.effect.bisha(false));
    at(23, ctrl.effect.endBisha());
    // The checker's name must match the hit box "空气" below, and "hit" must match the label on
    // frame 37. Contact leads there past the turn of frames 31 to 36.
    at(26, ctrl.move(30, 0), ctrl.effect.dash(), ctrl.effect.shadow(97, 48, 255), ctrl.setHitTarget("空气", "hit"));
    at(28, ctrl.effect.walk());
    at(31, ctrl.move(0, 0), ctrl.moveToTarget(20, 0, true), ctrl.setApplyG(false));
    // Only a miss plays this step: it stops the dash, places the assist by its target and switches
    // gravity off.
    at({33, 35}, ctrl.effect.walk());
    // Both routes pass through here, so the after-image started on frame 26 ends either way.
    at(37, ctrl.move(10, 0), ctrl.damping(1, 0), ctrl.effect.endShadow());
    // Gives back the gravity that the miss route switched off.
    at(41, ctrl.setApplyG(true));
    at(53, ctrl.finish());

    Pose flex{.lean = -5, .head = -10, .armFront = {100, 120}, .armBack = {-100, 120}, .legFront = {30, 20}, .legBack = {-30, 20}, .glow = 1};
    Pose dash{.lean = 45, .head = 15, .armFront = {-40, 60}, .armBack = {-60, 60}, .legFront = {80, 70}, .legBack = {-60, 10}};
    Pose turn{.lean = 5, .armFront = {40, 100}, .armBack = {30, 100}, .legFront = {35, 25}, .legBack = {-35, 25}};
    Pose cock{.lean = -10, .armFront = {150, 150}, .armBack = {-30, 60}, .legFront = {40, 30}, .legBack = {-30, 15}};
    Pose elbow{.lean = 30, .head = 10, .armFront = {95, 150}, .armBack = {-50, 60}, .legFront = {65, 40}, .legBack = {-55, 10}, .glow = 0.6};
    // Flex, dash, turn and elbow are keyed at both ends of their hold, while cock is a single key
    // on the way into the elbow.
    art.actor({{.body = {.height = 132, .bulk = 1.7, .head = 0.85, .legs = 0.85, .shoulders = 1.5, .hips = 1.1, .arms = 1.1, .belly = 0.3},
                .face = {.brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Short},
                .hair = kit::Build::Hair::Short,
                .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Band, .boots = true},
                .ears = kit::Build::Ears::Round, .horns = kit::Build::Horns::Short, .tail = kit::Build::Tail::Lizard},
               {.skin = 0xB8805A, .hair = 0x202020, .main = 0x6130F0, .second = 0x201850, .trim = 0xF0F0F0, .glow = 0x9070FF,
                .leather = 0x201020}},
              {{2, Pose::stand()}, {11, flex}, {23, flex}, {26, dash}, {30, dash}, {31, turn}, {36, turn}, {37, cock},
               {39, elbow}, {46, elbow}, {52, Pose::guard()}, {55, Pose::stand()}});
    art.mark({.kind = Mark::Kind::Aura, .from = 11, .to = 23, .x = 0, .y = -60, .size = 70, .color = 0x9070FF});
    // Centred on the elbow's box: 15 + 80 / 2 = 55 and -110 + 70 / 2 = -75.
    art.mark({.kind = Mark::Kind::Blast, .from = 39, .to = 43, .x = 55, .y = -75, .size = 55, .color = 0xC0A0FF});
    art.mark({.kind = Mark::Kind::Ring, .from = 39, .to = 45, .x = 40, .y = 0, .size = 70, .color = 0x9070FF});

    // The air before the dash is the checker; the elbow hits only on the step that follows.
    hitBox("空气", 26, 30, {0, -110, 70, 110});
    hitBox("肘击", 39, 41, {15, -110, 80, 70});
}

}  // namespace elbowCharge

RT_MOVIE(kit::RootMovie<elbowCharge::ElbowChargeRoot>)
