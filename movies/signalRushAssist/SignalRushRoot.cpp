/*
 * Runs one 110-frame timeline with two outcomes, chosen by a handshake through two number fields
 * on the caller's root. An answer within frames 3 to 24 jumps to "go" at frame 100; otherwise play
 * runs on through the super screen, the rush and the strikes, and finishes at 99. Script, poses,
 * marks and hit boxes are separate lists tied together only by frame numbers, so moving one beat
 * means moving it in each list.
 */
#include "SignalRushRoot.h"

#include "RootMovie.h"

namespace signalRush {

using kit::Mark;
using kit::Pose;

SignalRushRoot::SignalRushRoot()
    : AssistRoot(110, {
          {"atmlxw", 20, 4, 0, 0, 2000, 0, false},
          {"atmlxw2", 20, 5, 0, 0, 2000, 1, true},
      }) {
    labels({{88, "hit"}, {100, "go"}});
    at(2, lsay.set(1));
    // The window closes before frame 25 withdraws the request, so an answer counts only while lsay
    // is still 1.
    during(3, 24, when(kqay.is(1), ctrl.gotoAndPlay("go")));
    at(25, lsay.set(0));
    at(26, ctrl.effect.bisha(false));
    at(57, ctrl.effect.endBisha());
    // The target is set on the frame where the "ccatm" box opens, and "hit" names frame 88, where
    // the thrust's box begins. The hit row "atmlxw" and its box must keep the same name.
    at(69, ctrl.setHitTarget("ccatm", "hit"), ctrl.move(40, 0));
    at(73, ctrl.damping(60, 0));
    at(85, ctrl.effect.shine(9461816));
    // This is the last frame before "go", so the unanswered run finishes here and the answered one
    // at 107.
    at(99, ctrl.finish(true));
    // Clears the answer on the caller's root; left at 1, it would send the next call to "go" as
    // early as frame 3.
    at(100, kqay.set(0));
    // The jump from the waiting window skips frame 25, so the request has to be withdrawn on this
    // path too.
    at(101, lsay.set(0));
    at(107, ctrl.finish(true));

    Pose flag{.lean = -5, .armFront = {170, 10}, .armBack = {150, 20}, .legFront = {10, 5}, .legBack = {-10, 5}, .weapon = 0, .open = 1};
    Pose set{.lean = 30, .head = 10, .armFront = {20, 60}, .armBack = {-30, 60}, .legFront = {60, 90}, .legBack = {-40, 30}, .glow = 1};
    Pose dart{.lean = 50, .head = 5, .armFront = {80, 0}, .armBack = {-70, 20}, .legFront = {80, 60}, .legBack = {-70, 20}, .weapon = 0, .cloak = 70,
              .face = kit::Expression::Fierce};
    Pose thrust{.lean = 25, .armFront = {95, 0}, .armBack = {-50, 40}, .legFront = {55, 35}, .legBack = {-50, 10}, .weapon = 0, .cloak = 30,
                .face = kit::Expression::Fierce};
    Pose sweep{.lean = 35, .armFront = {20, 10}, .armBack = {-80, 30}, .legFront = {60, 60}, .legBack = {-60, 20}, .weapon = 40, .cloak = 40};
    art.actor({{.body = kit::Body::slender(),
                .face = {.eyes = kit::Face::Eyes::Round, .brows = kit::Face::Brows::Thick, .paint = true},
                .hair = kit::Build::Hair::Short, .headgear = kit::Build::Headgear::Helmet,
                .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full, .armour = kit::Costume::Armour::Light,
                            .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .boots = true},
                .weapon = kit::Build::Weapon::Spear, .weaponLength = 80},
               {.skin = 0xE0B890, .hair = 0x503010, .main = 0x2A6A30, .second = 0xD8C890, .trim = 0xF08020, .weapon = 0xC0C8D0,
                .eye = 0x402010, .glow = 0xF08020, .metal = 0x808890}},
              {{2, flag}, {24, flag}, {26, set}, {57, set}, {69, dart}, {84, dart}, {88, thrust}, {92, sweep}, {98, Pose::guard()},
               {100, dart}, {109, dart}});
    art.underMark({.kind = Mark::Kind::Aura, .from = 26, .to = 57, .x = 0, .y = -55, .size = 55, .color = 0xF08020});
    art.mark({.kind = Mark::Kind::Wind, .from = 69, .to = 84, .x = -40, .y = -50, .size = 70, .color = 0xF8E0B0});
    art.mark({.kind = Mark::Kind::Slash, .from = 88, .to = 91, .x = 60, .y = -60, .size = 60, .angle = 0, .color = 0xF08020});
    art.mark({.kind = Mark::Kind::Slash, .from = 92, .to = 95, .x = 50, .y = -30, .size = 70, .angle = 160, .color = 0xF8E0B0});
    art.mark({.kind = Mark::Kind::Smoke, .from = 100, .to = 106, .x = -30, .y = -20, .size = 60, .color = 0xD8C890});

    // The check box ahead of the rush, then the thrust and the sweep once it touched.
    hitBox("ccatm", 69, 84, {10, -110, 70, 110});
    hitBox("atmlxw", 88, 90, {10, -110, 110, 100});
    hitBox("atmlxw2", 92, 94, {0, -80, 120, 80});
}

}  // namespace signalRush

RT_MOVIE(kit::RootMovie<signalRush::SignalRushRoot>)
