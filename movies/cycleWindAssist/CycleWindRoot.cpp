/*
 * Lays three sections end to end, each with its own gust, and lets turn decide how far a call
 * gets. At 0 the call throws one gust and finishes at 53; at 1 it goes on to "s1" for a second and
 * finishes at 109; at 2 it also reaches "s2" for a third, sets turn back to 0 and finishes at 174.
 */
#include "CycleWindRoot.h"

#include "CycleWindGust.h"
#include "RootMovie.h"

namespace cycleWind {

using kit::Mark;
using kit::Pose;

// refill can be given owner because owner is declared earlier in the class and so is built first.
CycleWindRoot::CycleWindRoot()
    : AssistRoot(178, {
          {"wind1", 8, 4, 10, 0, 1000, 0, false},
          {"wind2", 12, 5, -10, 0, 1000, 0, false},
      }),
      refill(*this, owner, 0.05) {
    const kit::Child gust = kit::child<CycleWindGust>("zkb");
    // Runs on the frames it is set for, not in the constructor, so it reads turn as it stands
    // during that call.
    const auto takeCopy = [this] { copy = turn; };
    labels({{60, "s1"}, {114, "s2"}});
    at(2, refill.start(), ctrl.addAttacker(gust.at(30, 0), {.gravity = false}));
    at(4, takeCopy);
    // Has to come before frame 6: the jump skips set(1), which would turn a 2 back into 1 and keep
    // the third section from being reached.
    at(5, when([this] { return copy >= 1; }, ctrl.gotoAndPlay("s1")));
    at(6, turn.set(1));
    at(53, ctrl.finish(true));
    at(66, ctrl.addAttacker(gust.at(30, 0), {.gravity = false}));
    at(68, takeCopy);
    // With copy at 1 the call plays on to frame 70 and leaves 2 for the next one.
    at(69, when([this] { return copy == 2; }, ctrl.gotoAndPlay("s2")));
    at(70, turn.set(2));
    at(109, ctrl.finish(true));
    at(120, ctrl.addAttacker(gust.at(30, 0), {.gravity = false}));
    at(122, turn.set(0));
    at(174, ctrl.finish(true));

    Pose ride{.lift = -60, .lean = 10, .armFront = {150, 20}, .armBack = {140, 30}, .legFront = {40, 70}, .legBack = {-20, 60}, .cloak = 40,
              .open = 1, .wings = 1};
    Pose throwGust{.lift = -60, .lean = 30, .armFront = {90, 0}, .armBack = {-40, 40}, .legFront = {40, 70}, .legBack = {-20, 60}, .glow = 1,
                   .cloak = 60, .open = 1, .wings = 1, .face = kit::Expression::Fierce};
    const kit::PoseTrack track{{2, throwGust}, {10, ride}, {60, ride}, {66, throwGust}, {74, ride}, {114, ride}, {120, throwGust}, {128, ride}};
    art.actor({{.body = kit::Body::small(),
                .face = {.eyes = kit::Face::Eyes::Round, .brows = kit::Face::Brows::Plain},
                .hair = kit::Build::Hair::Ponytail, .headgear = kit::Build::Headgear::Cowl,
                .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Full, .belt = kit::Costume::Belt::Band,
                            .cape = 0.5, .boots = true, .gloves = true},
                .wings = kit::Build::Wings::Bat},
               {.skin = 0xF0D0B0, .hair = 0x3050A0, .main = 0x4070E0, .second = 0x202840, .trim = 0xF0F8FF, .eye = 0x3050A0,
                .glow = 0xB0D8FF, .leather = 0x404860}},
              track);
    // These are the frames on which the gusts are added; change them together.
    for (int f : {2, 66, 120}) art.mark({.kind = Mark::Kind::Wind, .from = f, .to = f + 8, .x = 40, .y = -60, .size = 70, .color = 0xB0D8FF});
}

}  // namespace cycleWind

RT_MOVIE(kit::RootMovie<cycleWind::CycleWindRoot>)
