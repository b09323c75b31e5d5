/*
 * Halves the caller's super costs for part of an 82-frame visit, then writes the defaults back.
 * Frame 2 stores the caller's action machine under the name that ownerAction reads, and haggle
 * writes the halved prices through that reference from frame 16 until frame 80. The pose track and
 * the marks run beside this and change no prices.
 */
#include "HalfCostRoot.h"

#include "RootMovie.h"
#include "SuperCosts.h"

namespace halfCost {

using kit::Mark;
using kit::Pose;
using kit::SuperCosts;

HalfCostRoot::HalfCostRoot()
    : AssistRoot(82, {}), haggle(*this, [this] { SuperCosts::halved().writeTo(ownerAction); }) {
    // Must come before frame 16, since both the halving and the later reset go through the
    // reference stored here.
    at(2, [this] { set("ownerAction", ctrl.ownerMachine.action.resolve()); });
    at(15, ctrl.effect.shine(0x906038));
    at(16, ctrl.effect.bisha(false), haggle.start());
    at(38, ctrl.effect.endBisha());
    // The watch stops first so that no halved write can follow the reset. The reset writes the
    // default prices, not a copy saved at the start.
    at(80, haggle.stop(), SuperCosts::defaults().write(ownerAction));

    Pose count{.lean = 10, .head = 15, .armFront = {40, 90}, .armBack = {30, 100}, .legFront = {12, 8}, .legBack = {-12, 8}, .weapon = 60};
    Pose fanOpen{.lean = -5, .head = -5, .armFront = {120, 20}, .armBack = {-30, 40}, .legFront = {15, 8}, .legBack = {-15, 8},
                 .weapon = -30, .glow = 1, .open = 1, .face = kit::Expression::Win};
    Pose bow{.lean = 35, .head = 20, .armFront = {20, 60}, .armBack = {10, 60}, .legFront = {8, 5}, .legBack = {-8, 5}, .weapon = 80};
    // The equal keys at 16 and 38 hold the open fan for as long as the aura lasts.
    kit::PoseTrack track{{2, Pose::stand()}, {10, count}, {16, fanOpen}, {38, fanOpen}};
    for (int f = 42; f <= 74; f += 8) track.key(f, count).key(f + 4, fanOpen);
    track.key(78, bow).key(81, Pose::stand());
    art.actor({{.body = {.height = 84, .bulk = 1.4, .head = 1.25, .legs = 0.72, .shoulders = 1.0, .hips = 1.25, .belly = 1},
                .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Moustache},
                .hair = kit::Build::Hair::None, .headgear = kit::Build::Headgear::Crown,
                .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Sash,
                            .collar = kit::Costume::Collar::High},
                .weapon = kit::Build::Weapon::Fan, .weaponLength = 30},
               {.skin = 0xF0C89A, .hair = 0x302010, .main = 0xC89020, .second = 0x7A2E10, .trim = 0xFFE890, .weapon = 0xF8E0A0,
                .eye = 0x402000, .glow = 0xFFD040}},
              track);
    art.underMark({.kind = Mark::Kind::Aura, .from = 16, .to = 38, .x = 0, .y = -45, .size = 50, .color = 0xFFD040});
    // Four orbs, starting at 40, 52, 64 and 76, each crossing 60 px sideways and 50 px down in six
    // frames.
    for (int f = 40; f <= 76; f += 12)
        art.mark({.kind = Mark::Kind::Orb, .from = f, .to = f + 6, .x = 30, .y = -90, .size = 10, .color = 0xFFE060, .toX = -30, .toY = -40});
    art.mark({.kind = Mark::Kind::Spark, .from = 78, .to = 81, .x = 0, .y = -50, .size = 60, .color = 0xFFE890});
}

}  // namespace halfCost

RT_MOVIE(kit::RootMovie<halfCost::HalfCostRoot>)
