/*
 * Plays a 114-frame assist that armours its caller and strikes twice, with a shoulder charge and a
 * ground slam. Two clocks run side by side: the timeline drives the poses, the hits and the final
 * release of the armour, while a real-time timer started on frame 15 decides when the armour
 * handler stops.
 */
#include "SuperArmourRoot.h"

#include "RootMovie.h"
#include "rt/TimerEvent.h"

namespace superArmour {

using kit::Mark;
using kit::Pose;

SuperArmourRoot::SuperArmourRoot()
    : AssistRoot(114, {
          {"atm1", 100, 3, 5, 0, 2300, 0, true},
          {"atm2", 50, 3, 4, 0, 0, 1, true},
      }),
      armour(*this, ctrl.ownerMachine.setSteelBody(true, true)) {
    at(2, ctrl.effect.bisha(false));
    at(14, ctrl.effect.endBisha());
    // The timer and the handler start on the same frame, so the 15 * 120 = 1800 ms are counted
    // from the moment the armour begins.
    at(15, [this] { startTimer(); }, armour.start());
    // The timer's end switches the handler, while the steel body is taken back here by frame. The
    // two moments are not linked, so a change of frame rate moves this one but not the timer's.
    at(110, ctrl.ownerMachine.setSteelBody(false));

    Pose brace{.lean = 10, .head = 5, .armFront = {100, 90}, .armBack = {80, 100}, .legFront = {40, 40}, .legBack = {-40, 20}, .glow = 1,
               .face = kit::Expression::Fierce};
    Pose shoulder{.lean = 40, .head = 10, .armFront = {-20, 60}, .armBack = {40, 80}, .legFront = {65, 50}, .legBack = {-55, 15}};
    Pose slam{.lean = 20, .armFront = {150, 30}, .armBack = {140, 40}, .legFront = {45, 40}, .legBack = {-45, 20}, .face = kit::Expression::Fierce};
    art.actor({{.body = kit::Body::giant(),
                .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Thick, .cover = kit::Face::Cover::Visor},
                .hair = kit::Build::Hair::None, .headgear = kit::Build::Headgear::Helmet,
                .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Full, .armour = kit::Costume::Armour::Plate,
                            .belt = kit::Costume::Belt::Band, .boots = true, .gloves = true},
                .shield = true},
               {.skin = 0x9A7050, .hair = 0x201810, .main = 0xB07830, .second = 0x4A3420, .trim = 0xFFD060, .eye = 0xFFE070,
                .glow = 0xFFE040, .metal = 0xC89040, .leather = 0x3A2818}},
              {{2, brace}, {14, brace}, {20, Pose::guard()}, {40, shoulder}, {48, shoulder}, {60, Pose::guard()}, {76, slam}, {84, slam},
               {100, Pose::guard()}, {113, Pose::stand()}});
    art.underMark({.kind = Mark::Kind::Aura, .from = 2, .to = 14, .x = 0, .y = -90, .size = 90, .color = 0xFFE040});
    art.mark({.kind = Mark::Kind::Ring, .from = 15, .to = 22, .x = 0, .y = -90, .size = 110, .color = 0xFFD060});
    art.mark({.kind = Mark::Kind::Crack, .from = 78, .to = 90, .x = 60, .y = 0, .size = 90, .color = 0x806040});

    // The shoulder charge and the ground slam.
    hitBox("atm1", 40, 44, {20, -170, 110, 170});
    // The slam's box runs from -40 to 160, so it also reaches a little behind the giant; the
    // charge covers only 20 to 130 in front.
    hitBox("atm2", 78, 80, {-40, -60, 200, 60});
}

// Fifteen beats of 120 ms; the last stops the armour handler and resets the root's timer,
// which a later call may have replaced by its own.
void SuperArmourRoot::startTimer() {
    timer = std::make_shared<rt::Timer>(120, 15);
    // The listener goes on before the start, so it is in place for the last beat. It captures the
    // root and not the timer, which keeps the timer from owning itself through its own listener.
    timer->addEventListener(rt::TimerEvent::TIMER_COMPLETE, rt::Listener([this] {
                                armour.on(false);
                                if (timer) timer->reset();
                            }));
    timer->start();
}

}  // namespace superArmour

RT_MOVIE(kit::RootMovie<superArmour::SuperArmourRoot>)
