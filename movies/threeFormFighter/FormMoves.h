#pragma once
// The art of the three-form fighter's moves, made from one form's look: the stock poses of
// the engine's labels, and the blows, thrusts, gatherings and leaps of its own moves, each
// with the hit boxes the move carries (struck from a hand, the blade's tip or the hip) and
// a mark of the form's colour over each box's span. Frames count from the move's first.
#include <cstdint>
#include <vector>

#include "CharacterClip.h"
#include "ThreeFormLook.h"

namespace threeFormFighter {

class FormMoves {
public:
    FormMoves(FormLook look, uint32_t color) : look_(std::move(look)), color_(color) {}

    // A box on the front hand, on the weapon's tip, or about the hip.
    static kit::Strike hand(const char* id, int from, int to, double w = 70, double h = 60);
    static kit::Strike tip(const char* id, int from, int to, double w = 80, double h = 60);
    static kit::Strike body(const char* id, int from, int to, double w = 140, double h = 120);

    kit::MoveArt stand() const;
    kit::MoveArt walk() const;
    kit::MoveArt guard() const;
    kit::MoveArt crouch() const;
    kit::MoveArt air() const;
    kit::MoveArt hurt() const;
    kit::MoveArt lying() const;
    kit::MoveArt getUp() const;
    kit::MoveArt dash() const;
    kit::MoveArt intro() const;
    kit::MoveArt win() const;
    kit::MoveArt lose() const;
    // Wind-up, the blow when the first box comes, and back to the stance at `length`.
    kit::MoveArt blow(int length, std::vector<kit::Strike> strikes = {}) const;
    kit::MoveArt thrust(int length, std::vector<kit::Strike> strikes = {}) const;
    // Gathering with an aura, then the release.
    kit::MoveArt gather(int length, std::vector<kit::Strike> strikes = {}) const;
    // Up in the air, striking down.
    kit::MoveArt leap(int length, std::vector<kit::Strike> strikes = {}) const;

private:
    kit::MoveArt struck(std::vector<std::pair<int, kit::Pose>> poses, std::vector<kit::Strike> strikes) const;

    FormLook look_;
    uint32_t color_;
};

}  // namespace threeFormFighter
