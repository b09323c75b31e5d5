/*
 * Runs the fox's timeline and a small state machine in marker that links one call to the next. A
 * call blows the gust, arms marker at frame 21 and skips over the spring; the watch, started at
 * frame 3, can then send the timeline to "s". The call after a spring finds marker at 2 and ends
 * at frame 20 with marker at 0, so a later call can arm it again.
 */
#include "CounterWindRoot.h"

#include "CounterWindGust.h"
#include "FighterNumbers.h"
#include "RootMovie.h"

namespace counterWind {

using kit::Mark;
using kit::Pose;

CounterWindRoot::CounterWindRoot()
    : AssistRoot(60, {
          {"fengatm", 30, 10, 14, -2, 1000, 1, false},
      }),
      refill(*this, owner, 0.05, 0.4), watch(*this, [this] { watchOwner(); }) {
    labels({{30, "s"}, {44, "ed"}});
    at(3, refill.start(), watch.start());
    at(4, ctrl.addAttacker(kit::child<CounterWindGust>("wind"), {.gravity = false}));
    // Has to come before frame 21, which would otherwise turn a sprung 2 back into 1. On the first
    // call marker is empty, and an empty optional does not equal 2, so the call goes on.
    at(20, when([this] { return marker == 2; }, [this] { marker = 0; }, watch.stop(), ctrl.finish(true)));
    at(21, [this] { marker = 1; });
    // Jumps from 29 to 44, so frames 30 to 43 play only when the watch sends the timeline to "s".
    at(29, ctrl.gotoAndPlay("ed"));

    Pose crouch{.lean = 30, .head = -10, .armFront = {40, 60}, .armBack = {30, 60}, .legFront = {30, 40}, .legBack = {-20, 40}};
    Pose blow{.lean = -10, .head = -15, .armFront = {110, 10}, .armBack = {100, 20}, .legFront = {40, 20}, .legBack = {-30, 20}, .glow = 1,
              .open = 1, .face = kit::Expression::Fierce};
    Pose spring{.lift = -40, .lean = 20, .armFront = {150, 30}, .armBack = {-60, 40}, .legFront = {60, 90}, .legBack = {-30, 60}, .cloak = 60};
    art.actor({{.body = kit::Body::beast(),
                .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::None, .muzzle = true, .fangs = true},
                .hair = kit::Build::Hair::None,
                .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare, .belt = kit::Costume::Belt::Sash,
                            .scarf = true, .barefoot = true},
                .ears = kit::Build::Ears::Cat, .tail = kit::Build::Tail::Bushy},
               {.skin = 0xE09040, .hair = 0xF8F0E0, .main = 0x208870, .second = 0xF8F0E0, .trim = 0x90E0C0, .eye = 0x20A080,
                .glow = 0x90E0C0}},
              {{2, Pose::stand()}, {3, blow}, {12, blow}, {20, crouch}, {29, Pose::stand()}, {30, spring}, {36, blow}, {43, crouch},
               {44, crouch}, {52, Pose::stand()}, {59, Pose::stand()}});
    art.mark({.kind = Mark::Kind::Wind, .from = 30, .to = 40, .x = 0, .y = -40, .size = 80, .color = 0x90E0C0});
    art.mark({.kind = Mark::Kind::Smoke, .from = 52, .to = 58, .x = 0, .y = -30, .size = 60, .color = 0xC8F0E0});
}

// Hurt with a full gauge after an armed call: the fox springs back by itself.
void CounterWindRoot::watchOwner() {
    // Asking for marker 1 keeps the jump from repeating: after it marker is 2, and later checks
    // fail even while the owner is still hurt with a full gauge.
    if (owner.read("fzqi").toNumber() >= kit::gauge::assistFull && marker == 1 &&
        owner.read("actionState").toInt() == kit::state::hurt) {
        // gotoAndPlay returns an action, which at() would keep for a frame; the second pair of
        // brackets runs it at once.
        ctrl.gotoAndPlay("s")();
        marker = 2;
    }
}

}  // namespace counterWind

RT_MOVIE(kit::RootMovie<counterWind::CounterWindRoot>)
