#pragma once
// Where things are on the harbour pier, in the movie's own coordinates; the art and the
// root's markers read the same values.
#include "StageRoot.h"

namespace harbour {

constexpr double kWidth = 1600;
constexpr double kBottom = 560;  // line_bottom
constexpr double kFloor = 480;   // the deck: the fighters' feet
constexpr double kDeckEdge = 500;  // the planks' front edge; the water below it

// The stack of crates by the warehouse, four crates of kCrate, two high.
constexpr double kCratesX = 1060;
constexpr double kCrate = 65;
constexpr double kCratesWidth = 180;
constexpr double kCratesTop = kFloor - 2 * kCrate;

inline const kit::StageLayout kLayout{.width = kWidth, .bottom = kBottom, .floor = kFloor, .left = 20,
                                      .right = kWidth - 20, .p1x = 600, .p2x = 1000,
                                      .platforms = {{kCratesX, kCratesTop, kCratesWidth}}};

// Night colours shared by the layers.
constexpr uint32_t kWood = 0x6B4A2C;
constexpr uint32_t kWoodLight = 0x8C6640;
constexpr uint32_t kWoodDark = 0x3E2A1A;
constexpr uint32_t kWater = 0x0E2140;
constexpr uint32_t kLantern = 0xC8402E;
constexpr uint32_t kLamplight = 0xFFB45A;

}  // namespace harbour
