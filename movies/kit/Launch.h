#pragma once
// The typed options of the engine's launches, turned into the plain objects the engine
// reads. An attack clip launched with `addAttacker` takes a `Launch` (where it starts, on
// each axis, and whether gravity acts on it); a bullet launched with `fire` a `Shot` (its
// speed on each axis, its time, hits and HP). A field left out keeps the engine's default.
//
//   {.gravity = false}                                              // where it sits in the clip
//   {.x = atTarget(60), .y = atTarget(-60), .gravity = false}      // at the opponent, 60 ahead, 60 up
//   {.x = following(30), .y = following(-30), .gravity = false}    // kept on the opponent
//   {.x = {.start = 15, .add = 2, .max = 30, .hit = 3}, .hold = 7, .hits = 1, .hp = 100}   // a Shot
#include <array>
#include <optional>

#include "rt/Value.h"

namespace kit {

// One axis of a launch: the engine's number (added to where the child stands; the engine
// ignores it on y) or its object {moveToTarget, followTarget, offset, range}.
struct Axis {
    std::optional<double> shift{};
    bool moveToTarget = false;
    bool followTarget = false;
    // Replaces the child's own offset on this axis (along the facing on x, downward on y).
    std::optional<double> offset{};
    // With moveToTarget: the distance from the owner is held within [low, high].
    std::optional<std::array<double, 2>> range{};

    Axis within(double low, double high) const {
        Axis a = *this;
        a.range = std::array<double, 2>{low, high};
        return a;
    }
    rt::Value value() const;
};

// Placed at the owner's target, `by` along the facing (x) or downward (y).
Axis atTarget(double by = 0);
// Kept on the owner's target every logic tick, at `by`.
Axis following(double by = 0);
// At `by` from the owner, not at the target.
Axis offset(double by);
// `px` added to where the child stands in the clip.
Axis shift(double px);

struct Launch {
    std::optional<Axis> x{};
    std::optional<Axis> y{};
    // applyG: the engine's default is on.
    std::optional<bool> gravity{};

    rt::Value options() const;
};

// A bullet's speed on one axis, in pixels per 30 Hz frame (x along the facing, y down):
// `start`, the acceleration `add` per frame, the limits `max` and `min`, and the speed
// `hit` after it strikes.
struct Speed {
    double start = 0;
    std::optional<double> add{};
    std::optional<double> max{};
    std::optional<double> min{};
    std::optional<double> hit{};
};

struct Shot {
    std::optional<Speed> x{};
    std::optional<Speed> y{};
    // Seconds before it times out; 0 for no limit.
    double hold = 0;
    // Hits before its "hit" burst; 0 for no limit.
    int hits = 0;
    // 0 keeps the engine's 100.
    int hp = 0;

    rt::Value options() const;
};

}  // namespace kit
