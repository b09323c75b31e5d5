/*
 * Runs an archer through a 76-frame timeline: a buff and a gauge drain on frame 3, light arrows on
 * 22 and 35, a heavy bolt on 43, and her exit on 72. For each shot, arrow() gives the flight and
 * shaft() the clip that flies, and the constructor ties them together by frame number and attack
 * id.
 */
#include "PowerShotRoot.h"

#include "BulletClip.h"
#include "RootMovie.h"
#include "rt/ScriptError.h"

namespace powerShot {

using kit::Mark;
using kit::Pose;

namespace {

// Both axes stop at the hit, and the shot lasts two seconds or one hit. Positive y is downward, so
// a shot starts falling at 8 and gains 1 per step, while startX and addX set how flat its path is.
kit::Shot arrow(double startX, double addX) {
    return {.x = kit::Speed{.start = startX, .add = addX, .hit = 0}, .y = kit::Speed{.start = 8, .add = 1, .hit = 0}, .hold = 2, .hits = 1, .hp = 100};
}

// Returns a factory rather than a clip, so each call builds a fresh one. Everything scales with
// size: for 40, the bolt is drawn from x -40 to 20 and the hit area covers x -20 to 20 and y -10
// to 10, leaving the tail harmless.
std::function<rt::DisplayObjectPtr()> shaft(double size, uint32_t color) {
    // Captured by value because the factory outlives this call and its parameters.
    return [size, color] {
        return std::make_shared<kit::BulletClip>(
            4,
            std::vector<Mark>{{.kind = Mark::Kind::Bolt, .from = 1, .to = 4, .x = -size, .y = 0, .size = size / 4, .color = color, .toX = size / 2, .toY = 0},
                              {.kind = Mark::Kind::Spark, .from = 1, .to = 4, .x = size / 2, .y = 0, .size = size / 2, .color = 0xFFF0C0}},
            rt::Rectangle{-size / 2, -size / 4, size, size / 2}, Mark{.kind = Mark::Kind::Blast, .size = size, .color = color});
    };
}

}  // namespace

PowerShotRoot::PowerShotRoot()
    : AssistRoot(76, {
          {"zh1atm", 60, 4, 0, 0, 500, 0, false},
          {"zh12atm", 100, 5, 0, -5, 800, 0, true},
      }) {
    keepDefineAction();
    // Runs when frame 3 plays, not during construction, so it takes the gauge as it stands then: a
    // reading of 100 is written back as 75.
    at(3, ctrl.ownerBuff("attackUp", 0.3, 5), [this] { target.put("qi", target.read("qi").toNumber() - 25); });
    at(7, ctrl.effect.bisha(false));
    at(21, ctrl.effect.endBisha());
    at(22, ctrl.fire("zh1atm", arrow(18, 1)));
    at(35, ctrl.fire("zh1atm", arrow(22, 1)));
    // The effect controller has no playSoundHit2: the call fails and the frame does nothing.
    at(37, [this] {
        // Only rt::ScriptError is swallowed; an exception of another type still leaves the frame
        // action.
        try {
            ctrl.effect.ref().call("playSoundHit2");
        } catch (const rt::ScriptError&) {
        }
    });
    // The heavy shot has its own attack id, starts faster than the arrows and gains speed twice as
    // quickly.
    at(43, ctrl.effect.shine(0xFF0000), ctrl.fire("zh12atm", arrow(25, 2)));
    at(65, ctrl.endAct(), ctrl.effect.shine(0xFF0000));
    // Frame 72 is also the last pose key, so she is standing upright when she goes.
    at(72, ctrl.removeSelf());

    Pose nock{.lean = 5, .head = 5, .armFront = {90, 0}, .armBack = {80, 120}, .legFront = {30, 15}, .legBack = {-30, 10}, .weapon = 0};
    Pose draw{.lean = 10, .head = 10, .armFront = {80, 0}, .armBack = {90, 150}, .legFront = {35, 20}, .legBack = {-35, 10}, .weapon = -10,
              .glow = 0.5, .face = kit::Expression::Fierce};
    Pose loose{.lean = 15, .head = 10, .armFront = {75, 0}, .armBack = {-40, 30}, .legFront = {35, 20}, .legBack = {-35, 10}, .weapon = -15};
    Pose salute{.lean = 0, .armFront = {150, 60}, .armBack = {-10, 20}, .legFront = {10, 5}, .legBack = {-10, 5}, .weapon = 40};
    art.actor({{.body = kit::Body::athletic(),
                .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Slanted, .cover = kit::Face::Cover::Visor},
                .hair = kit::Build::Hair::Ponytail, .headgear = kit::Build::Headgear::Helmet,
                .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Short, .armour = kit::Costume::Armour::Light,
                            .belt = kit::Costume::Belt::Band, .cape = 0.4, .boots = true, .gloves = true},
                .weapon = kit::Build::Weapon::Bow, .weaponLength = 60},
               {.skin = 0xD8B090, .hair = 0x202020, .main = 0xA81818, .second = 0x2A2A30, .trim = 0xE8C060, .weapon = 0x8A5A30,
                .eye = 0xFF3020, .glow = 0xFF4040, .metal = 0xB0B0B8, .leather = 0x5A3A20}},
              {{2, Pose::stand()}, {3, salute}, {7, nock}, {18, draw}, {22, loose}, {28, nock}, {33, draw}, {35, loose}, {40, draw},
               {43, loose}, {55, loose}, {65, salute}, {72, Pose::stand()}});
    art.underMark({.kind = Mark::Kind::Aura, .from = 3, .to = 12, .x = 0, .y = -55, .size = 50, .color = 0xFF4040});
    art.mark({.kind = Mark::Kind::Spark, .from = 40, .to = 43, .x = 40, .y = -70, .size = 40, .color = 0xFF4040});

    // Each shot its own nocked arrow, the last a heavy bolt.
    place(22, 22, "zh1atm", shaft(40, 0xE8C060)).at(50, -70);
    place(35, 35, "zh1atm", shaft(40, 0xE8C060)).at(50, -70);
    // The name and frame agree with the fire call on 43, as they do for the two arrows; move a
    // shot and its clip together.
    place(43, 43, "zh12atm", shaft(64, 0xFF4040)).at(55, -70);
}

}  // namespace powerShot

RT_MOVIE(kit::RootMovie<powerShot::PowerShotRoot>)
