#pragma once
// The side of the screen the fighter stood on when a finisher's full-screen scene was
// shown: each scene comes in two symbols, one drawn for either side, so that its blow
// travels from the fighter toward the opponent.
namespace cinematicFighter {

enum class SceneSide { Left, Right };

// x across the 800 px screen as drawn for the fighter on the left, mirrored for the right.
constexpr double across(SceneSide side, double x) { return side == SceneSide::Left ? x : 800 - x; }
// An angle in degrees (0 along +x, 90 down), mirrored for the right.
constexpr double heading(SceneSide side, double degrees) { return side == SceneSide::Left ? degrees : 180 - degrees; }

}  // namespace cinematicFighter
