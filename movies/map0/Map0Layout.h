#pragma once
// Where things are on the first stage, in the movie's own coordinates. The scenery and
// the root's markers both read these, so that the drawn floor and ledge match what the
// fight uses.
#include "StageRoot.h"

namespace map0 {

constexpr double kWidth = 1600;
constexpr double kBottom = 560;        // line_bottom
constexpr double kFloor = 480;         // line_player_bottom: the fighters' feet
constexpr double kFrontSink = kit::StageLayout::kFrontSink;

// The wooden ledge over the middle of the stage.
constexpr double kLedgeX = 700;
constexpr double kLedgeY = 340;
constexpr double kLedgeWidth = 200;

inline const kit::StageLayout kLayout{.width = kWidth, .bottom = kBottom, .floor = kFloor, .left = 20,
                                      .right = kWidth - 20, .p1x = 600, .p2x = 1000,
                                      .platforms = {{kLedgeX, kLedgeY, kLedgeWidth}}};

}  // namespace map0
