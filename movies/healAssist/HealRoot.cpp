/*
 * Plays a healing helper as one 72-frame timeline built in the constructor: timed steps, a drawn
 * figure with key poses, marks and one hit box. Frame 2 stores the owner's maximum health in
 * `ownerHpMax`, and frame 30 reads it back to raise the owner's health, so those two steps must
 * keep their order. The poses and marks are timed to the same frames as the steps but change no
 * state.
 */
#include "HealRoot.h"

#include "RootMovie.h"

namespace heal {

using kit::Mark;
using kit::Pose;

HealRoot::HealRoot()
    : AssistRoot(72, {
          {"atm1", 10, 5, 3, -8, 1500, 0, false},
      }) {
    // The read waits for frame 2 instead of running in the constructor. `ownerHpMax` starts at 0,
    // so a heal placed before it would add nothing. With a maximum of 1000, frame 30 adds 150:
    // health 400 becomes 550.
    at(2, [this] { ownerHpMax = ctrl.owner.read("hpMax").toNumber(); });
    // Written directly: the fighter clamps it to its maximum on its next tick.
    at(30, ctrl.effect.shine(0x00FF00), [this] { ctrl.owner.put("hp", ctrl.owner.read("hp").toNumber() + 0.15 * ownerHpMax); });
    // This flash is show alone; the health changes at frame 30.
    at(68, ctrl.effect.shine(0x00FF00));

    Pose plant{.lean = 15, .head = 10, .armFront = {60, 30}, .armBack = {50, 40}, .legFront = {25, 20}, .legBack = {-25, 10}, .weapon = -60};
    Pose bless{.lean = -8, .head = -10, .armFront = {165, 10}, .armBack = {120, 30}, .legFront = {15, 10}, .legBack = {-15, 10},
               .weapon = 0, .glow = 1, .open = 1, .face = kit::Expression::Win};
    Pose swat{.lean = 25, .armFront = {100, 0}, .armBack = {-20, 40}, .legFront = {40, 30}, .legBack = {-35, 10}, .weapon = 30,
              .face = kit::Expression::Fierce};
    // The keys follow the steps: `bless` is held from 26 to 40 around the heal, and `swat` is
    // reached at 46, where the hit box opens.
    art.actor({{.body = {.height = 104, .bulk = 0.85, .head = 1.05, .legs = 1.0, .shoulders = 0.9, .hips = 1.05},
                .face = {.eyes = kit::Face::Eyes::Round, .brows = kit::Face::Brows::Plain, .paint = true},
                .hair = kit::Build::Hair::Braid, .headgear = kit::Build::Headgear::Hood,
                .costume = {.lower = kit::Costume::Lower::Skirt, .sleeves = kit::Costume::Sleeves::Short, .belt = kit::Costume::Belt::Rope,
                            .cape = 0.3, .barefoot = true},
                .ears = kit::Build::Ears::Pointed, .weapon = kit::Build::Weapon::Staff, .weaponLength = 75},
               {.skin = 0xF0D8B8, .hair = 0x6A9A30, .main = 0x3E8A48, .second = 0xE8E0C0, .trim = 0xA0E070, .weapon = 0x8A6A40,
                .eye = 0x206020, .glow = 0x60FF80}},
              {{2, Pose::stand()}, {10, plant}, {26, bless}, {40, bless}, {46, swat}, {52, plant}, {64, bless}, {71, Pose::stand()}});
    art.underMark({.kind = Mark::Kind::Aura, .from = 26, .to = 40, .x = 0, .y = -55, .size = 55, .color = 0x60FF80});
    art.mark({.kind = Mark::Kind::Petals, .from = 28, .to = 44, .x = -30, .y = -80, .size = 90, .color = 0xA0E070});
    art.mark({.kind = Mark::Kind::Ring, .from = 64, .to = 70, .x = 0, .y = -60, .size = 80, .color = 0x60FF80});

    // The staff's swat.
    hitBox("atm1", 46, 48, {10, -90, 80, 70});
}

}  // namespace heal

RT_MOVIE(kit::RootMovie<heal::HealRoot>)
