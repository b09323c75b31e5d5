/*
 * Runs the raid from one timeline of 1180 frames: its steps start the gauge hold, release the
 * bombs as attackers of their own and lay the two overlays over the game, while the pose track and
 * marks only draw the marshal. Once released, a bomb falls and bursts by its own clip. The gauge
 * hold runs beside the timeline, from frame 2 until the step at `holdEnds`.
 */
#include "BombRainRoot.h"

#include "BigBombClip.h"
#include "RaidOverlays.h"
#include "RootMovie.h"
#include "ScreenTitle.h"
#include "SmallBombClip.h"
#include "TargetGlowClip.h"
#include "rt/SoundMixer.h"

namespace bombRain {

using kit::Mark;
using kit::Pose;

namespace {

// Where the n-th small bomb drops from: spread over the ground ahead, high over the view.
kit::Child smallBomb(int n) {
    // The remainders scatter the bombs without chance, so every call drops the same pattern: x
    // runs from 70 to 459 and the height from 430 to 519. Bomb 0 starts at (70, -430); bomb 5 has
    // 485 % 390 = 95 and 265 % 90 = 85, so it starts at (165, -515). As 97 and 390 share no
    // factor, no two of the thirty-nine fall in the same column.
    return kit::child<SmallBombClip>("hb").at(70 + (n * 97) % 390, -430 - (n * 53) % 90);
}

}  // namespace

// The rows of this table carry the names of the boxes in the two bomb clips, so a box renamed
// there has to be renamed here as well.
BombRainRoot::BombRainRoot()
    : AssistRoot(1180, {
          {"boomatm", 10, 7, 0, -3, 1000, 0, false},
          {"boomjcatm", 0, 10, 0, 0, 800, 0, false},
          {"bigboomatm", 80, 7, 10, -10, 2000, 1, true},
          {"bigjcatm", 10, 2, 0, 3, 500, 0, false},
          {"bigzoomatm", 30, 3, 0, 0, 1000, 0, true},
      }) {
    // Gravity stays off because each bomb sets its own steady fall on its first frame.
    const kit::Launch free{.gravity = false};
    int n = 0;
    // The bombs are numbered while the constructor runs, not when they drop, so the order of the
    // calls below decides who falls where. Eighteen are taken before frame 110, whose drop(3)
    // therefore gets bombs 18, 19 and 20, at x 256, 353 and 450.
    const auto drop = [&](int count) {
        std::vector<kit::Step> steps;
        for (int i = 0; i < count; ++i) steps.push_back(ctrl.addAttacker(smallBomb(n++), free));
        return kit::seq(std::move(steps));
    };
    at(2, cd.start(), [] { rt::SoundMixer::stopAll(); }, screen.overGame("wy", [] { return rt::make<SquadronOverlay>(); }),
       ctrl.addAttacker(kit::child<BigBombClip>("xcjx").at(240, -560), free));
    for (int f : {5, 8, 11, 29, 32, 35}) at(f, drop(1));
    at(44, ctrl.effect.shine(0x906038));
    for (int f = 57; f <= 81; f += 3) at(f, drop(1));
    for (int f : {83, 86, 89}) at(f, drop(1));
    for (int f : {110, 119}) at(f, drop(3));
    at(128, drop(4));
    for (int f : {156, 165}) at(f, drop(3));
    at(174, drop(4));
    at(208, drop(1));
    // The squadron's overlay came up on frame 2 and lasts 339 frames, so at an equal rate it is
    // still showing; this one goes in under a name of its own.
    at(274, screen.overGame("wy1", [] { return rt::make<RingingOverlay>(); }));
    // The hold ends four frames before the timeline does, while the marshal is still there.
    at(holdEnds, cd.stop());

    // The place is kept until frame 80, but the title takes itself off sooner.
    place<ScreenTitle>(2, 80, "title").at(0, -230);
    place<TargetGlowClip>(2, 300, "glow").at(250, 0);

    // She hails the squadron, lifts her spyglass, signals with the flag, salutes as the first
    // bombs fall and then stands at ease to watch, coat and scarf stirring.
    Pose look{.lean = -4, .head = -18, .armFront = {150, 150}, .armBack = {20, 20}, .legFront = {15, 10}, .legBack = {-15, 10}};
    Pose signal{.lean = 6, .head = -8, .armFront = {160, 10}, .armBack = {-30, 40}, .legFront = {30, 20}, .legBack = {-25, 10},
                .weapon = 30, .cloak = 30, .face = kit::Expression::Fierce};
    Pose sweep{.lean = 14, .armFront = {95, 5}, .armBack = {-40, 50}, .legFront = {40, 25}, .legBack = {-30, 10}, .weapon = -20,
               .cloak = 40, .face = kit::Expression::Fierce};
    Pose salute{.lean = 0, .head = 5, .armFront = {150, 160}, .armBack = {-10, 20}, .legFront = {8, 5}, .legBack = {-8, 5},
                .weapon = 0, .cloak = 15};
    Pose ease{.lean = 2, .head = 8, .armFront = {-20, 60}, .armBack = {-30, 70}, .legFront = {18, 8}, .legBack = {-18, 8},
              .weapon = 0, .cloak = 10, .face = kit::Expression::Win};
    Pose hail{.lean = -8, .head = -15, .armFront = {175, 5}, .armBack = {-60, 30}, .legFront = {35, 20}, .legBack = {-35, 15},
              .weapon = 0, .cloak = 50, .face = kit::Expression::Fierce};
    kit::PoseTrack track{{2, hail}, {8, look}, {20, look}, {26, signal}, {34, sweep}, {40, signal}, {44, salute},
                         {56, salute}, {62, sweep}, {90, sweep}, {100, signal}, {140, sweep}, {180, signal}, {214, ease}};
    for (int f = 300; f <= 1160; f += 120) track.key(f, ease).key(f + 60, Pose::stand());
    track.key(1179, ease);
    art.actor({{.body = {.height = 112, .bulk = 0.9, .head = 1.0, .legs = 1.1, .shoulders = 1.05},
                .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Slanted, .scar = true},
                .hair = kit::Build::Hair::Ponytail,
                .headgear = kit::Build::Headgear::Hat,
                .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full, .belt = kit::Costume::Belt::Band,
                            .collar = kit::Costume::Collar::High, .scarf = true, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Spear, .weaponLength = 70},
               {.skin = 0xE8C0A0, .hair = 0x8A2A18, .main = 0x4A5A34, .second = 0x2E3424, .trim = 0xC8A040, .weapon = 0xD02820,
                .eye = 0x203040, .glow = 0xFFB040, .metal = 0xC8A040, .leather = 0x3A2A1A}},
              track);
    // The gust covers the keys from 26 to 40, the signal and the sweep, and has the same red as
    // her weapon.
    art.mark({.kind = Mark::Kind::Wind, .from = 26, .to = 40, .x = 40, .y = -120, .size = 70, .color = 0xD02820});
    art.mark({.kind = Mark::Kind::Spark, .from = 44, .to = 50, .x = 20, .y = -120, .size = 30, .color = 0xFFB040});
}

void BombRainRoot::holdGauge() {
    // The watch calls this apart from the timeline's own steps, so both the assist and its caller
    // are looked up again each time before the gauge is written.
    if (!ctrl.ref().resolve() || !ctrl.owner.resolve()) return;
    ctrl.owner.put("fzqi", heldGauge);
}

}  // namespace bombRain

RT_MOVIE(kit::RootMovie<bombRain::BombRainRoot>)
