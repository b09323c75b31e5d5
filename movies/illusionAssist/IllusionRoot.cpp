/*
 * Runs a 204-frame dance that branches on one touch. A hit of "atm0" leads to frame 50, which sets
 * `illusion` and launches the clip on the target; a miss jumps past it to frame 51. Frame 69 reads
 * the flag: without it the dance goes to the bow at 189, with it the owner fades out, stays unseen
 * and fades in again. Both ways meet at "end" and the helper removes itself at frame 199.
 */
#include "IllusionRoot.h"

#include "IllusionClip.h"
#include "RootMovie.h"
#include "rt/ScriptError.h"

namespace illusion {

using kit::Mark;
using kit::Pose;

IllusionRoot::IllusionRoot()
    : AssistRoot(204, {
          {"atm1", 0, 0, 0, 0, 0, 0, false},
      }),
      noTrail(*this, ctrl.ownerEffect.endShadow()) {
    labels({{50, "Illusion_success"}, {51, "Illusion_failure"}, {189, "failure"}, {196, "end"}});
    at(20, ctrl.effect.bisha(false));
    at(38, ctrl.effect.endBisha());
    // The flag is cleared before the test, so that frame 69 judges this touch and not an older
    // one.
    at(48, [this] { illusion = false; }, ctrl.setHitTarget("atm0", "Illusion_success"));
    // Reached when no hit has moved the timeline; it skips frame 50, which would otherwise count
    // the miss as a success.
    at(49, ctrl.gotoAndPlay("Illusion_failure"));
    at(50, ctrl.effect.shine(0xFF0000), [this] { illusion = true; },
       ctrl.addAttacker(kit::child<IllusionClip>("Illusion_mc"), {.x = kit::following(0), .y = kit::following(-30), .gravity = false}));
    at(69, unless([this] { return illusion; }, ctrl.gotoAndPlay("failure")));
    // Sets the alpha outright, so the fade starts from 0.9 whatever it was. Nine steps of 0.1 on
    // frames 71 to 79 then bring it to about 0.
    at(70, [this] { ownerDisplay().alpha = 0.9; }, noTrail.start());
    during(71, 79, [this] { ownerDisplay().alpha -= 0.1; });
    // Ten steps of 0.1 lead from 0 back to 1. The two fades must stay matched, or the owner would
    // be left partly transparent.
    during(178, 187, [this] { ownerDisplay().alpha += 0.1; });
    // Jumps over the bow at 189, which belongs to the failed dance.
    at(188, noTrail.stop(), ctrl.gotoAndPlay("end"));
    at(199, ctrl.removeSelf());

    Pose twirl{.lean = -5, .head = -10, .armFront = {160, 40}, .armBack = {-150, 30}, .legFront = {30, 60}, .legBack = {-5, 10}, .cloak = 60,
               .open = 1, .spin = 0};
    Pose reach{.lean = 25, .head = 5, .armFront = {90, 0}, .armBack = {-40, 40}, .legFront = {45, 30}, .legBack = {-45, 10}, .cloak = 40, .open = 1};
    Pose veil{.lean = 0, .head = 10, .armFront = {130, 120}, .armBack = {120, 120}, .legFront = {10, 5}, .legBack = {-10, 5}, .glow = 1, .cloak = 20,
              .open = 1, .face = kit::Expression::Win};
    Pose bow{.lean = 45, .head = 20, .armFront = {-30, 20}, .armBack = {-40, 20}, .legFront = {10, 5}, .legBack = {-15, 10}, .cloak = 10};
    kit::PoseTrack track{{2, twirl}, {12, Pose::stand()}, {20, veil}, {38, veil}, {42, twirl}, {46, reach}, {49, reach}, {50, veil}};
    for (int f = 60; f <= 180; f += 20) track.key(f, twirl).key(f + 10, veil);
    track.key(188, Pose::stand()).key(189, bow).key(195, bow).key(196, veil).key(203, Pose::stand());
    art.actor({{.body = {.height = 112, .bulk = 0.75, .head = 0.95, .legs = 1.15, .shoulders = 0.85, .hips = 1.1},
                .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Slanted, .cover = kit::Face::Cover::Mask},
                .hair = kit::Build::Hair::Buns,
                .costume = {.lower = kit::Costume::Lower::Skirt, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Sash,
                            .cape = 0.7, .scarf = true},
                .weapon = kit::Build::Weapon::Fan, .weaponLength = 28},
               {.skin = 0xF8E0E8, .hair = 0x301848, .main = 0xB03890, .second = 0x40205A, .trim = 0xF8C8F0, .weapon = 0xE8B0FF,
                .eye = 0x8020A0, .glow = 0xF080D0}},
              track);
    art.underMark({.kind = Mark::Kind::Aura, .from = 20, .to = 38, .x = 0, .y = -55, .size = 55, .color = 0xF080D0});
    art.mark({.kind = Mark::Kind::Petals, .from = 40, .to = 49, .x = 40, .y = -60, .size = 70, .color = 0xC0A0FF});
    art.mark({.kind = Mark::Kind::Smoke, .from = 196, .to = 203, .x = 0, .y = -50, .size = 80, .color = 0xE0C0F0});

    // The touch that sets the illusion, held out on the frames of the test only.
    hitBox("atm0", 48, 49, {0, -110, 90, 110});
}

// Looks the owner up anew at each call and throws if it is gone or is no display object. The
// reference does not keep the object alive, so use it within the step and do not store it.
rt::DisplayObject& IllusionRoot::ownerDisplay() const {
    auto self = std::dynamic_pointer_cast<rt::DisplayObject>(ctrl.ownerFighter.self.resolve());
    if (!self) throw rt::ScriptError("call on none: owner_fighter_ctrler.self");
    return *self;
}

}  // namespace illusion

RT_MOVIE(kit::RootMovie<illusion::IllusionRoot>)
