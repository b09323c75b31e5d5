/*
 * Runs one assist attack on a single timeline: a braced wind-up, a charge that carries a contact
 * sensor, and three blows at close range. Contact during the charge jumps to the label on frame
 * 45, where the first blow's pose, mark and hit box all begin. The poses, marks, boxes and speeds
 * are separate lists tied together by nothing but their frame numbers.
 */
#include "CometRamRoot.h"

#include "RootMovie.h"

namespace cometRam {

using kit::Mark;
using kit::Pose;

CometRamRoot::CometRamRoot()
    : AssistRoot(58, {
          {"lxwatm", 20, 4, 6, 0, 600, 0, false},
          {"lxw1atm", 15, 4, 0, 0, 600, 0, false},
          {"lxw2atm", 40, 5, 3, 0, 1000, 0, false},
      }) {
    // The label must stay on the first frame of the butt, since the charge's contact names it as
    // its destination.
    labels({{45, "碰到"}});
    at(2, ctrl.effect.bisha(false));
    // The super screen ends on the same frame as the charge starts, so the rammer is not moving
    // behind it.
    at(38, ctrl.effect.endBisha(), ctrl.move(32, 0), ctrl.setHitTarget("atm1", "碰到"));
    // The step forward lasts from 51 until the stop on 54, the same frames on which the last box
    // is live.
    at(51, ctrl.effect.shine(0x906038), ctrl.move(12, 0));
    at(54, ctrl.move(0, 0));

    Pose brace{.lean = 20, .head = 25, .armFront = {-30, 60}, .armBack = {-50, 60}, .legFront = {40, 60}, .legBack = {-40, 30}, .glow = 1};
    Pose ram{.lean = 60, .head = 30, .armFront = {-60, 20}, .armBack = {-70, 20}, .legFront = {70, 50}, .legBack = {-70, 10}, .cloak = 60};
    Pose butt{.lean = 45, .head = 45, .armFront = {20, 40}, .armBack = {-40, 40}, .legFront = {50, 40}, .legBack = {-50, 20}, .cloak = 30};
    Pose rake{.lean = 15, .armFront = {120, 10}, .armBack = {-30, 70}, .legFront = {40, 30}, .legBack = {-30, 15}, .cloak = 15};
    // This recoil leans to -25 on frame 50 and the blow leans to 55 on frame 51, a swing of 80
    // within one frame, which makes the hit look sudden.
    Pose rear{.lift = -12, .lean = -25, .head = -20, .armFront = {160, 30}, .armBack = {150, 30}, .legFront = {60, 80}, .legBack = {-10, 20}, .glow = 0.7};
    Pose blow{.lean = 55, .head = 40, .armFront = {60, 10}, .armBack = {50, 10}, .legFront = {60, 30}, .legBack = {-50, 20}, .cloak = 40};
    art.actor({{.body = {.height = 134, .bulk = 1.4, .head = 1.05, .legs = 0.92, .shoulders = 1.35},
                .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Thick}, .hair = kit::Build::Hair::Mane,
                .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::Fur, .cape = 0.5, .boots = true},
                .horns = kit::Build::Horns::Curved},
               {.skin = 0xB07850, .hair = 0xF0E0C0, .main = 0x384868, .second = 0x1C2030, .trim = 0xF0A030, .glow = 0xFFC860,
                .leather = 0x281810}},
              {{2, Pose::stand()}, {10, brace}, {37, brace}, {39, ram}, {44, ram}, {45, butt}, {47, butt}, {48, rake},
               {50, rear}, {51, blow}, {54, blow}, {57, Pose::stand()}});
    // The aura ends on 37 and the flame starts on 38, so the change of mark falls on the first
    // frame of the charge. The flame lies at x = -40, behind him.
    art.mark({.kind = Mark::Kind::Aura, .from = 6, .to = 37, .x = 0, .y = -60, .size = 70, .color = 0xFFC860});
    art.mark({.kind = Mark::Kind::Flame, .from = 38, .to = 44, .x = -40, .y = -55, .size = 60, .angle = 180, .color = 0xFF9030});
    art.mark({.kind = Mark::Kind::Blast, .from = 45, .to = 47, .x = 55, .y = -70, .size = 40, .color = 0xFFD070});
    art.mark({.kind = Mark::Kind::Slash, .from = 48, .to = 50, .x = 55, .y = -60, .size = 45, .angle = 30, .color = 0xFFB050});
    art.mark({.kind = Mark::Kind::Blast, .from = 51, .to = 55, .x = 60, .y = -50, .size = 65, .color = 0xFF8030});

    // The checker goes with the charge only: on the touched frames it would call them again.
    hitBox("atm1", 38, 44, {0, -110, 70, 110});
    // These three ids match the rows passed to the base class; "atm1" has no row there and serves
    // to detect contact.
    hitBox("lxwatm", 45, 46, {10, -110, 80, 90});
    hitBox("lxw1atm", 48, 49, {10, -110, 90, 100});
    hitBox("lxw2atm", 51, 53, {10, -120, 100, 120});
}

}  // namespace cometRam

RT_MOVIE(kit::RootMovie<cometRam::CometRamRoot>)
