/*
 * Throws nine slow seeds, one every third frame from 33 to 57, all driven by the kShots table. For
 * each row the constructor adds the throwing pose, places a clip in the hand and fires it with the
 * speeds that seed() derives, so a change to one row moves all of these together.
 */
#include "ScatterShotRoot.h"

#include <optional>

#include "BulletClip.h"
#include "RootMovie.h"

namespace scatterShot {

using kit::Mark;
using kit::Pose;

namespace {

// One throw as the table gives it; seed() turns it into the engine's kit::Shot.
struct Shot {
    int frame;
    double x;  // start speed along the facing
    double y;  // start speed downwards; 0 is a plain 0
};

// Rows need at least three frames between them, because each one also sets a gather pose two
// frames before its throw.
constexpr Shot kShots[] = {{33, 2, 0}, {36, 1, 0}, {39, 3, 1},  {42, 1, 0}, {45, 2, -1},
                           {48, 1, 0}, {51, 3, 1}, {54, 1, -1}, {57, 3, 0}};

// One seed: 7 seconds, one hit, and it stops where it strikes.
kit::Shot seed(const Shot& s) {
    // Stays empty for a y of 0, so that shot is given no vertical speed setting at all instead of
    // a speed of zero.
    std::optional<kit::Speed> y;
    if (s.y != 0) y = kit::Speed{.start = s.y, .hit = 0};
    // No add is set, so a seed gets only its starting speed, 1 to 3 ahead.
    return {.x = kit::Speed{.start = s.x, .hit = 0}, .y = y, .hold = 7, .hits = 1, .hp = 100};
}

}  // namespace

ScatterShotRoot::ScatterShotRoot()
    : AssistRoot(64, {
          {"zh1atm", 5, 0, 0, 0, 100, 0, false},
      }) {
    at(21, ctrl.effect.bisha(false));
    at(30, ctrl.effect.endBisha());

    Pose sow{.lean = 12, .armFront = {100, 10}, .armBack = {-60, 30}, .legFront = {25, 15}, .legBack = {-20, 10}, .cloak = 15};
    Pose gather{.lean = -6, .head = -10, .armFront = {140, 60}, .armBack = {-140, -40}, .legFront = {15, 5}, .legBack = {-15, 5}, .glow = 1, .cloak = 10};
    kit::PoseTrack track{{2, Pose::stand()}, {14, gather}, {30, gather}};
    // For the row {39, 3, 1} this gives gather on 37, then sow, clip and shot on 39.
    for (const Shot& s : kShots) {
        track.key(s.frame - 2, gather).key(s.frame, sow);
        // Each seed its own clip, shown in the hand on the frame it flies.
        place(s.frame, s.frame, "zh1atm", [] {
            return std::make_shared<kit::BulletClip>(
                6,
                std::vector<Mark>{{.kind = Mark::Kind::Orb, .from = 1, .to = 6, .x = 0, .y = 0, .size = 11, .color = 0x60D0A0, .toX = 6, .toY = 0},
                                  {.kind = Mark::Kind::Ring, .from = 1, .to = 6, .x = 3, .y = 0, .size = 16, .color = 0xB0FFD0}},
                rt::Rectangle{-10, -10, 20, 20}, Mark{.kind = Mark::Kind::Ring, .size = 24, .color = 0x60D0A0});
        }).at(50, -70 + 12 * s.y);
        // Comes on the single frame the clip is shown. Its height follows the row too: -70 + 12 *
        // y puts a falling seed at -58 and a rising one at -82.
        at(s.frame, ctrl.fire("zh1atm", seed(s)));
    }
    track.key(62, Pose::stand());
    art.actor({{.body = kit::Body::small(), .face = {.eyes = kit::Face::Eyes::Round, .paint = true}, .hair = kit::Build::Hair::Buns,
                .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Sash, .collar = kit::Costume::Collar::High},
                .weapon = kit::Build::Weapon::Fan, .weaponLength = 40},
               {.skin = 0xF0D0B0, .hair = 0x6A8A30, .main = 0x2E7A5A, .second = 0x1C4032, .trim = 0xE8E0A0, .weapon = 0xF0F8F0,
                .glow = 0x80FFC0}},
              track);
    // The aura spans exactly the super effect, 21 to 30, and is over before the first seed on 33.
    art.mark({.kind = Mark::Kind::Aura, .from = 21, .to = 30, .x = 0, .y = -45, .size = 55, .color = 0x80FFC0});
    art.mark({.kind = Mark::Kind::Shards, .from = 26, .to = 33, .x = 30, .y = -55, .size = 45, .color = 0xC0F0FF});
}

}  // namespace scatterShot

RT_MOVIE(kit::RootMovie<scatterShot::ScatterShotRoot>)
