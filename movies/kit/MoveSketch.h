#pragma once
// A fighter's move art sketched from a few key poses: a look (the figure, its stance,
// wind-up, blow, thrust, raised and airborne poses, and its build's stock poses) and an
// effect colour give the stock poses of the engine's labels and the blows, thrusts,
// gatherings and leaps of its own moves, each with the hit boxes the move carries (struck
// from a hand, the weapon's tip or the hip) and a slash of the colour over each box's span.
// Frames count from the move's first.
//
//   const kit::MoveSketch M{look, 0x7FB8D8};
//   move("砍1", 162, M.blow(14, {kit::MoveSketch::tip("k1atm", 4, 7)}));
#include <cstdint>
#include <vector>

#include "CharacterClip.h"
#include "PoseSet.h"

namespace kit {

// The key poses a sketch is drawn from.
struct SketchLook {
    Figure figure;
    Pose stance;
    Pose windup;
    Pose strike;
    Pose thrust;
    Pose raise;
    Pose air;
    PoseSet stock;
};

class MoveSketch {
public:
    MoveSketch(SketchLook look, uint32_t color) : look_(std::move(look)), color_(color) {}

    // A box on the front hand, on the weapon's tip, or about the hip.
    static Strike hand(const char* id, int from, int to, double w = 70, double h = 60);
    static Strike tip(const char* id, int from, int to, double w = 80, double h = 60);
    static Strike body(const char* id, int from, int to, double w = 140, double h = 120);

    MoveArt stand() const;
    MoveArt walk() const;
    MoveArt guard() const;
    MoveArt crouch() const;
    MoveArt air() const;
    MoveArt hurt() const;
    MoveArt lying() const;
    MoveArt getUp() const;
    MoveArt dash() const;
    MoveArt intro() const;
    MoveArt win() const;
    MoveArt lose() const;
    // Wind-up, the blow when the first box comes, and back to the stance at `length`.
    MoveArt blow(int length, std::vector<Strike> strikes = {}) const;
    MoveArt thrust(int length, std::vector<Strike> strikes = {}) const;
    // Gathering with an aura, then the release.
    MoveArt gather(int length, std::vector<Strike> strikes = {}) const;
    // Up in the air, striking down.
    MoveArt leap(int length, std::vector<Strike> strikes = {}) const;

private:
    MoveArt struck(std::vector<std::pair<int, Pose>> poses, std::vector<Strike> strikes) const;

    SketchLook look_;
    uint32_t color_;
};

}  // namespace kit
