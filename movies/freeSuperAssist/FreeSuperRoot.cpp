/*
 * Plays an 86-frame assist that keeps its caller's supers free for 60000 ms. Frame 2 resets the
 * state and looks up the owner's action object, and frame 16 starts the clock and the watch that
 * runs holdFrame. While `holding` is true, frame 84 sends the playhead back to "hold" on frame 40.
 * holdFrame clears the flag when the time is up, and the timeline then plays out to its end.
 */
#include "FreeSuperRoot.h"

#include "RootMovie.h"
#include "SuperCosts.h"
#include "rt/Runtime.h"

namespace freeSuper {

using kit::Mark;
using kit::Pose;
using kit::SuperCosts;

FreeSuperRoot::FreeSuperRoot() : AssistRoot(86, {}), hold(*this, [this] { holdFrame(); }) {
    labels({{40, "hold"}});
    // `ownerAction` must be set before the watch starts on frame 16, because holdFrame writes the
    // prices through it.
    at(2, [this] { holding = false; }, holdTime.set(2000), startTime.set(0),
       [this] { set("ownerAction", ctrl.ownerMachine.action.resolve()); });
    at(15, ctrl.effect.shine(0x906038));
    // The duration and the start time are set before the watch starts. With `startTime` still 0
    // the elapsed time would be the whole timer reading, and the hold could end on its first
    // check.
    at(16, ctrl.effect.bisha(false), holdTime.set(60000), [this] { startTime = rt::getTimer(); }, hold.start(),
       [this] { holding = true; });
    at(38, ctrl.effect.endBisha());
    // The root's own go-to, not the controller's: the engine's stepping goes on from there.
    at(84, kit::when([this] { return holding; }, [this] { gotoAndPlay(rt::Value("hold")); }));
    jumpsTo("hold");

    Pose lotus{.lift = -30, .lean = 0, .head = 5, .armFront = {30, 110}, .armBack = {25, 110}, .legFront = {90, 150}, .legBack = {70, 150},
               .glow = 0.6, .open = 1};
    Pose raise{.lift = -30, .lean = -5, .head = -10, .armFront = {170, 10}, .armBack = {160, 15}, .legFront = {90, 150}, .legBack = {70, 150},
               .weapon = 0, .glow = 1, .open = 1, .face = kit::Expression::Win};
    kit::PoseTrack track{{2, Pose::stand()}, {12, raise}, {38, raise}, {44, lotus}, {62, lotus}, {66, raise}, {78, lotus}, {85, Pose::stand()}};
    art.actor({{.body = {.height = 132, .bulk = 0.72, .head = 0.9, .legs = 1.15, .shoulders = 0.85, .hips = 0.9, .arms = 1.15},
                .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::None, .beard = kit::Face::Beard::Long},
                .hair = kit::Build::Hair::Long, .headgear = kit::Build::Headgear::Hat,
                .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Rope,
                            .scarf = true, .barefoot = true},
                .weapon = kit::Build::Weapon::Orb, .weaponLength = 16},
               {.skin = 0xE8DCEC, .hair = 0xF4F4FF, .main = 0x5A3A8E, .second = 0xE0D8F0, .trim = 0xB0F0FF, .weapon = 0x90E8FF,
                .eye = 0x80F0FF, .glow = 0xB8A0FF}},
              track);
    art.underMark({.kind = Mark::Kind::Aura, .from = 12, .to = 84, .x = 0, .y = -60, .size = 60, .color = 0xB8A0FF});
    art.mark({.kind = Mark::Kind::Ring, .from = 16, .to = 24, .x = 0, .y = -70, .size = 90, .color = 0x90E8FF});
    art.mark({.kind = Mark::Kind::Petals, .from = 44, .to = 80, .x = 0, .y = -80, .size = 70, .color = 0xD8C8FF});
}

// Supers stay free while the hold lasts; once its time has passed the prices return.
void FreeSuperRoot::holdFrame() {
    // The free prices are written again on each run, so a price changed in between lasts only
    // until the next one. At exactly 60000 ms they still hold, as the test is strict. The run that
    // passes the limit overwrites them with the defaults, not with prices remembered from before.
    SuperCosts::free().writeTo(ownerAction);
    if (rt::getTimer() - startTime > holdTime) {
        SuperCosts::defaults().writeTo(ownerAction);
        hold.on(false);
        holding = false;
    }
}

}  // namespace freeSuper

RT_MOVIE(kit::RootMovie<freeSuper::FreeSuperRoot>)
