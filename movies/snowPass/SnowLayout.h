#pragma once
// Where things are on the mountain pass, in the movie's own coordinates; the art and the
// root's markers read the same values.
#include "StageRoot.h"

namespace snowPass {

constexpr double kWidth = 1600;
constexpr double kBottom = 560;  // line_bottom
constexpr double kFloor = 480;   // the snow's surface: the fighters' feet

// The rock ledge left of the middle.
constexpr double kLedgeX = 420;
constexpr double kLedgeY = 330;
constexpr double kLedgeWidth = 200;

inline const kit::StageLayout kLayout{.width = kWidth, .bottom = kBottom, .floor = kFloor, .left = 20,
                                      .right = kWidth - 20, .p1x = 600, .p2x = 1000,
                                      .platforms = {{kLedgeX, kLedgeY, kLedgeWidth}}};

// Cold colours shared by the layers.
constexpr uint32_t kSnow = 0xF2F6FF;
constexpr uint32_t kSnowShade = 0xC6D2EC;
constexpr uint32_t kRock = 0x5A6478;
constexpr uint32_t kRockDark = 0x3A4154;
constexpr uint32_t kPine = 0x1F4A3E;
constexpr uint32_t kPineDark = 0x15342C;

}  // namespace snowPass
