/*
 * Scripts a 74-frame assist in which the timeline, the pose keys and the drawn marks are tied
 * together by frame number alone. The super screen covers 20 to 36, the step forward comes on 37
 * and the shot on 38, and the act ends on 69. The name "atm1" links the hit row, the bolt placed
 * in the hand and the fire step, so it has to change in all three together.
 */
#include "PiercingShotRoot.h"

#include "BulletClip.h"
#include "RootMovie.h"

namespace piercingShot {

using kit::Mark;
using kit::Pose;

PiercingShotRoot::PiercingShotRoot()
    : AssistRoot(74, {
          {"atm1", 10, 4, 0.5, -1, 300, 0, false},
      }) {
    at(20, ctrl.effect.bisha(false));
    at(36, ctrl.effect.endBisha());
    // Falls between the end of the super screen and the shot, so he is already stepping in when
    // the bolt leaves.
    at(37, ctrl.move(5, 0), ctrl.damping(1, 0));
    // No hit limit and no time limit: it pierces on, at a crawl once it has struck.
    at(38, ctrl.fire("atm1", {.x = kit::Speed{.start = 20, .hit = 1}, .hits = -1}));
    at(39, ctrl.effect.shine(0x906068));
    at(69, ctrl.endAct());

    Pose aim{.lean = 4, .head = 4, .armFront = {90, 0}, .armBack = {80, 20}, .legFront = {30, 15}, .legBack = {-25, 10}, .glow = 0.8};
    Pose recoil{.lean = -8, .head = -4, .armFront = {110, 20}, .armBack = {60, 40}, .legFront = {35, 20}, .legBack = {-30, 15}, .cloak = 25};
    // The aim is keyed on both 12 and 36 to hold it still through the super screen. The recoil is
    // keyed on 38, the frame of the shot, and he is back in the aim by 46.
    art.actor({{.body = kit::Body::athletic(),
                .face = {.eyes = kit::Face::Eyes::Narrow, .beard = kit::Face::Beard::Stubble, .scar = true},
                .hair = kit::Build::Hair::Short, .headgear = kit::Build::Headgear::Band,
                .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full, .armour = kit::Costume::Armour::Light, .belt = kit::Costume::Belt::Band, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Bow, .weaponLength = 46},
               {.skin = 0xE0B08C, .hair = 0x1C1C24, .main = 0x4A5A3A, .second = 0x2A3024, .trim = 0xB89868, .weapon = 0x8A6A48,
                .glow = 0xE090A0}},
              {{2, Pose::stand()}, {12, aim}, {36, aim}, {38, recoil}, {46, aim}, {66, aim}, {73, Pose::stand()}});
    // Uses the same frames as the super screen steps above, so moving one means moving the other.
    art.mark({.kind = Mark::Kind::Aura, .from = 20, .to = 36, .x = 0, .y = -50, .size = 50, .color = 0xE090A0});
    // Begins on the frame of the shot and sits at (60, -62), just ahead of the bolt's place in the
    // hand at (55, -62).
    art.mark({.kind = Mark::Kind::Blast, .from = 38, .to = 42, .x = 60, .y = -62, .size = 30, .color = 0xFFC0C8});

    // The bolt, charged in the hand while the shot is aimed.
    place(30, 38, "atm1", [] {
        return std::make_shared<kit::BulletClip>(
            4,
            std::vector<Mark>{{.kind = Mark::Kind::Bolt, .from = 1, .to = 4, .x = -40, .y = 0, .size = 16, .color = 0xE090A0, .toX = 14, .toY = 0},
                              {.kind = Mark::Kind::Orb, .from = 1, .to = 4, .x = 8, .y = 0, .size = 14, .color = 0xFFB0C0, .toX = 14, .toY = 0}},
            rt::Rectangle{-30, -10, 48, 20}, Mark{.kind = Mark::Kind::Blast, .size = 30, .color = 0xE090A0});
    }).at(55, -62);
}

}  // namespace piercingShot

RT_MOVIE(kit::RootMovie<piercingShot::PiercingShotRoot>)
