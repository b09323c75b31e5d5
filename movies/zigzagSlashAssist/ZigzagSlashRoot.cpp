/*
 * Plays a scripted assist on one timeline: a sword-drawing pause, a sweep forward, a sweep back, a
 * second sweep forward and a plunge onto the target. The constructor sets up everything in
 * advance: frame scripts move the figure, a pose track animates it, and marks and hit boxes supply
 * the cuts. These parts share nothing but frame numbers, so shifting one phase means shifting its
 * movement, poses, trail, slashes and boxes together.
 */
#include "ZigzagSlashRoot.h"

#include "RootMovie.h"
#include "rt/Shape.h"

namespace zigzagSlash {

using kit::Mark;
using kit::Pose;

ZigzagSlashRoot::ZigzagSlashRoot()
    : AssistRoot(179, {
          {"atm1", 10, 1, 5, -4, 2000, 0, false},
          {"atm2", 10, 1, -7, -4, 2000, 0, false},
          {"atm3", 10, 1, 7, -3, 2000, 0, false},
          {"atm31", 40, 6, 2, -10, 2000, 0, false},
          {"atm4", 10, 0, 0, -10, 2000, 1, false},
      }) {
    // The effect begun here ends on frame 21, one frame before the first sweep moves off, and the
    // draw pose is held for the same span.
    at(7, ctrl.effect.bisha(false));
    at(21, ctrl.effect.endBisha());
    at(22, ctrl.move(10, 0));
    at(44, ctrl.effect.shine(0x906038));
    at(63, ctrl.move(-15, -1));
    at(100, ctrl.move(13, -1));
    at(147, ctrl.move(0, 20), ctrl.moveToTarget(0, 50, true));
    at(178, ctrl.stop());

    Pose draw{.lean = 10, .armFront = {40, 90}, .armBack = {20, 80}, .legFront = {30, 30}, .legBack = {-25, 20}, .weapon = 140, .glow = 1, .cloak = 10};
    Pose runCut{.lean = 35, .armFront = {110, -10}, .armBack = {-60, 50}, .legFront = {70, 60}, .legBack = {-50, 20}, .weapon = 0, .cloak = 50};
    Pose backCut{.lean = -20, .armFront = {-80, 10}, .armBack = {-100, 30}, .legFront = {30, 40}, .legBack = {-60, 30}, .weapon = 0, .cloak = 10};
    Pose dive{.lift = -20, .lean = 50, .head = 20, .armFront = {20, 0}, .armBack = {-20, 30}, .legFront = {-10, 60}, .legBack = {-40, 50}, .weapon = 0, .cloak = 60};
    kit::PoseTrack track{{2, Pose::stand()}, {7, draw}, {21, draw}};
    // Each stride is a cut followed three frames later by a guard pose. Keys fall on 22, 25, 28
    // and so on to 58 and 61, which leaves them in rising order before the backward sweep starts
    // on 63.
    for (int f = 22; f <= 58; f += 6) track.key(f, runCut).key(f + 3, Pose::guard());
    for (int f = 63; f <= 95; f += 8) track.key(f, backCut).key(f + 4, Pose::guard());
    for (int f = 100; f <= 140; f += 6) track.key(f, runCut).key(f + 3, Pose::guard());
    track.key(147, dive).key(176, dive).key(178, Pose::crouch());
    art.actor({{.body = {.height = 112, .bulk = 0.85, .legs = 1.1, .hips = 1.1}, .face = {.eyes = kit::Face::Eyes::Round},
                .hair = kit::Build::Hair::Braid,
                .costume = {.lower = kit::Costume::Lower::Skirt, .sleeves = kit::Costume::Sleeves::Short, .armour = kit::Costume::Armour::Light, .boots = true},
                .weapon = kit::Build::Weapon::Greatsword, .weaponLength = 62},
               {.skin = 0xF0C8A0, .hair = 0x900818, .main = 0x901828, .second = 0x2A1418, .trim = 0xE8C050, .weapon = 0xF0F0F8,
                .eye = 0x602010, .glow = 0xFF5040, .metal = 0xC8B890}},
              track);
    // The blade's trail while it runs.
    place(22, 146, "s", [] {
        auto trail = std::make_shared<rt::Shape>();
        // The gradient box repeats the ellipse's rectangle, so the red runs from clear at x -110
        // to 45 % opaque at x -20. Change both together.
        trail->graphics.beginGradientFill(rt::GradientType::Linear, {0xFF5040, 0xFF5040}, {0, 0.45}, {0, 255},
                                          rt::Graphics::gradientBox(90, 30, 0, -110, -70));
        trail->graphics.drawEllipse(-110, -70, 90, 30);
        trail->graphics.endFill();
        return trail;
    });
    // Lays down a row of equal cuts, each a slash mark with a hit box that opens one frame after
    // the mark and lasts two frames.
    auto cuts = [this](const char* id, int from, int to, int every, double angle) {
        for (int f = from; f <= to; f += every) {
            hitBox(id, f + 1, f + 2, {0, -100, 100, 100});
            art.mark({.kind = Mark::Kind::Slash, .from = f, .to = f + 3, .x = 40, .y = -55, .size = 45, .angle = angle, .color = 0xFF8070});
        }
    };
    // Starts on 24, 30, 36, 42, 48 and 54, since 60 would pass the limit of 58. The first cut
    // therefore hits on frames 25 and 26.
    cuts("atm1", 24, 58, 6, 20);
    cuts("atm2", 64, 96, 8, 200);
    cuts("atm3", 101, 124, 6, 20);
    // Takes over from "atm3" for the end of the last sweep, with three cuts on 128, 134 and 140
    // under their own attack id.
    cuts("atm31", 128, 140, 6, -60);
    art.mark({.kind = Mark::Kind::Slash, .from = 148, .to = 175, .x = 20, .y = -40, .size = 55, .angle = 90, .color = 0xFF5040});
    art.mark({.kind = Mark::Kind::Crack, .from = 160, .to = 178, .x = 0, .y = 0, .size = 80, .color = 0x703040});
    hitBox("atm4", 150, 154, {-40, -120, 80, 120});
}

}  // namespace zigzagSlash

RT_MOVIE(kit::RootMovie<zigzagSlash::ZigzagSlashRoot>)
